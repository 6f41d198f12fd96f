#include "platform/prefs/Prefs.h"

#include <sqlite3.h>

#include <chrono>
#include <fmt/chrono.h>

#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

namespace fs {
namespace {

enum Kind { kInt = 0, kFloat = 1, kString = 2 };

bool Exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    Log::Tracef("prefs: {} failed: {}", sql, error ? error : "?");
    sqlite3_free(error);
    return false;
  }
  return true;
}

}  // namespace

PrefsStore::PrefsStore(const std::filesystem::path& file) {
  if (file.empty()) return;
  if (Open(file) && LoadAll()) return;
  // Not a store we can read: keep the file for inspection and start from defaults.
  Close();
  values_.clear();
  const auto stamp = fmt::format("{:%Y%m%d-%H%M%S}", fmt::localtime(std::time(nullptr)));
  auto aside = std::filesystem::path(file).concat(".corrupt-" + stamp);
  std::error_code ec;
  std::filesystem::rename(file, aside, ec);
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::remove(std::filesystem::path(file).concat(suffix), ec);
  }
  movedAside_ = aside;
  Log::Tracef("prefs: {} is not a valid preference store; moved it to {} and started from defaults",
              file.string(), aside.string());
  if (!Open(file) || !LoadAll()) {
    Log::Tracef("prefs: cannot create {}; preferences are kept in memory only", file.string());
    Close();
  }
}

PrefsStore::~PrefsStore() {
  Flush();
  Close();
}

bool PrefsStore::Open(const std::filesystem::path& file) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) return false;
  sqlite3_busy_timeout(db_, 2000);
  if (!Exec(db_, "PRAGMA journal_mode=WAL") || !Exec(db_, "PRAGMA synchronous=NORMAL") ||
      !Exec(db_, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
                 "kind INTEGER NOT NULL, ival INTEGER, fval REAL, sval TEXT)")) {
    return false;
  }
  return sqlite3_prepare_v2(db_,
                            "INSERT INTO prefs(key, kind, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5) "
                            "ON CONFLICT(key) DO UPDATE SET kind=?2, ival=?3, fval=?4, sval=?5",
                            -1, &upsert_, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key=?1", -1, &remove_, nullptr) == SQLITE_OK;
}

void PrefsStore::Close() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(remove_);
  upsert_ = remove_ = nullptr;
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool PrefsStore::LoadAll() {
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, kind, ival, fval, sval FROM prefs", -1, &select, nullptr) !=
      SQLITE_OK) {
    return false;
  }
  int rc;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    if (!key) continue;
    switch (sqlite3_column_int(select, 1)) {
      case kInt: values_[key] = sqlite3_column_int(select, 2); break;
      case kFloat: values_[key] = static_cast<float>(sqlite3_column_double(select, 3)); break;
      default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 4));
        values_[key] = std::string(text ? text : "");
      }
    }
  }
  sqlite3_finalize(select);
  return rc == SQLITE_DONE;
}

void PrefsStore::Write(std::string_view key, const Value& value) {
  values_[std::string(key)] = value;
  if (!db_) return;
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(upsert_, 2, static_cast<int>(value.index()));
  if (auto* i = std::get_if<int>(&value)) sqlite3_bind_int(upsert_, 3, *i);
  if (auto* f = std::get_if<float>(&value)) sqlite3_bind_double(upsert_, 4, *f);
  if (auto* s = std::get_if<std::string>(&value)) {
    sqlite3_bind_text(upsert_, 5, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
  }
  if (sqlite3_step(upsert_) != SQLITE_DONE) {
    Log::Tracef("prefs: writing {} failed: {}", key, sqlite3_errmsg(db_));
  }
  sqlite3_reset(upsert_);
}

const PrefsStore::Value* PrefsStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
  const Value* v = Find(key);
  return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  const Value* v = Find(key);
  return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const Value* v = Find(key);
  return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v)
                                                      : std::string(defaultValue);
}

void PrefsStore::SetInt(std::string_view key, int value) { Write(key, value); }
void PrefsStore::SetFloat(std::string_view key, float value) { Write(key, value); }
void PrefsStore::SetString(std::string_view key, std::string_view value) {
  Write(key, std::string(value));
}
bool PrefsStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void PrefsStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  if (!db_) return;
  sqlite3_reset(remove_);
  sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_step(remove_);
  sqlite3_reset(remove_);
}

void PrefsStore::DeleteAll() {
  values_.clear();
  if (db_) Exec(db_, "DELETE FROM prefs");
}

void PrefsStore::Flush() {
  if (db_) sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
}

namespace {
PrefsStore& store() { return Runtime::Get().prefs(); }
}  // namespace

int Prefs::GetInt(std::string_view key, int d) { return store().GetInt(key, d); }
float Prefs::GetFloat(std::string_view key, float d) { return store().GetFloat(key, d); }
std::string Prefs::GetString(std::string_view key, std::string_view d) { return store().GetString(key, d); }
void Prefs::SetInt(std::string_view key, int v) { store().SetInt(key, v); }
void Prefs::SetFloat(std::string_view key, float v) { store().SetFloat(key, v); }
void Prefs::SetString(std::string_view key, std::string_view v) { store().SetString(key, v); }
bool Prefs::HasKey(std::string_view key) { return store().HasKey(key); }
void Prefs::DeleteKey(std::string_view key) { store().DeleteKey(key); }
void Prefs::DeleteAll() { store().DeleteAll(); }
void Prefs::Flush() { store().Flush(); }

}  // namespace fs
