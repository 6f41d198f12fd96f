/*
 * Keeps key/value rows in one SQLite table and turns SQLite result codes into PrefsStatus.
 * OpenWritable sets the connection up, creates the table, then prepares the statements that Commit
 * later steps through in one transaction; OpenReadOnly prepares none of these, while Load and
 * Check make their own for each call. WriteFresh goes through the same Prepare and Commit on a
 * temporary connection. MoveAside works on files alone and needs no connection. Error messages
 * live on the connection and are overwritten by later calls, so each status is built right after
 * the call it describes.
 */
#include "platform/prefs/PrefsDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <ctime>

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace fs {
namespace {

// These codes are stored in the kind column and equal the PrefsValue variant's index, which Commit
// writes. Reordering either one would make existing rows load as the wrong type.
enum Kind { kInt = 0, kFloat = 1, kString = 2 };

// Appends to the file name without a separator, so "prefs.db" and "-wal" give "prefs.db-wal", the
// name SQLite itself uses. Works on a copy because concat changes its object.
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
  return std::filesystem::path(file).concat(suffix);
}

// SQLite reads a "file:" name as a URI: '%', '?' and '#' in the path must be escaped.
std::string FileUri(const std::filesystem::path& file) {
  std::string uri = "file:";
  // One pass over the original characters, so the '%' of an escape is not escaped again: "a#b.db"
  // becomes "file:a%23b.db".
  for (char c : file.string()) {
    if (c == '%' || c == '?' || c == '#') uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    else uri += c;
  }
  return uri;
}

// The result of one step of a statement that returns no rows; the statement is ready again
// afterwards, and a failure's message stays on the connection.
int Run(sqlite3_stmt* statement) {
  const int rc = sqlite3_step(statement);
  // A statement must be reset before it can take new bindings. The reset returns the step's error
  // once more, so its result is dropped in favour of rc.
  sqlite3_reset(statement);
  return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

}  // namespace

PrefsStatus::Fault PrefsStatus::fault() const {
  // Extended codes keep the primary code in the low byte: 779 (SQLITE_CORRUPT_INDEX) & 0xff is 11,
  // SQLITE_CORRUPT.
  switch (code & 0xff) {
    case SQLITE_OK: return Fault::None;
    case SQLITE_NOTADB: return Fault::NotADatabase;
    case SQLITE_CORRUPT: return Fault::Damaged;
    default: return Fault::Unavailable;
  }
}

bool PrefsStatus::busy() const {
  const int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

PrefsDatabase::~PrefsDatabase() {
  // Statements go first, since sqlite3_close refuses to close a connection that still has some.
  // Finalizing a null pointer does nothing, which covers read-only connections and a Prepare that
  // stopped halfway.
  for (sqlite3_stmt* s : {begin_, commit_, upsert_, remove_, clear_}) sqlite3_finalize(s);
  if (db_) sqlite3_close(db_);
}

PrefsStatus PrefsDatabase::Status(int code) const {
  if (code == SQLITE_OK) return {};
  // Without a connection there is no message to ask for, so the generic text for the code is used.
  return {code, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code)};
}

PrefsStatus PrefsDatabase::Exec(const char* sql) const {
  char* error = nullptr;
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &error);
  // The message is copied into the status before SQLite's buffer is freed; SQLite may fail without
  // setting one.
  PrefsStatus status{rc, error ? error : (rc == SQLITE_OK ? "" : sqlite3_errstr(rc))};
  sqlite3_free(error);
  return status;
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::OpenWritable(const std::filesystem::path& file, PrefsStatus& status) {
  std::error_code ec;
  // The error is not reported from here: if the directory is still missing, the open below fails
  // and gives the reason.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::unique_ptr<PrefsDatabase> d(new PrefsDatabase);
  // The open runs before the body of Status, so db_ is already set when the message is read.
  // SQLite usually hands out a connection even on failure, and the destructor closes it.
  status = d->Status(sqlite3_open_v2(file.c_str(), &d->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr));
  if (!status.ok()) return nullptr;
  sqlite3_extended_result_codes(d->db_, 1);
  sqlite3_busy_timeout(d->db_, kBusyTimeoutMs);
  // SQLite quietly opens a file it may not write for reading only.
  if (sqlite3_db_readonly(d->db_, "main") == 1) {
    // No SQLite call has failed here, so the status is filled by hand; fault() maps it to
    // Unavailable.
    status = {SQLITE_READONLY, "the file is read-only"};
    return nullptr;
  }
  // The journal mode cannot change inside a transaction, so it is set first. With WAL,
  // synchronous=NORMAL can lose the latest commits on a power cut but keeps the database
  // consistent.
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
                          "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
                          "kind INTEGER NOT NULL, ival INTEGER, fval REAL, sval TEXT)"}) {
    status = d->Exec(sql);
    if (!status.ok()) return nullptr;
  }
  // The table must exist by now, because preparing a statement against a missing table fails.
  status = d->Prepare();
  if (!status.ok()) return nullptr;
  d->writable_ = true;
  return d;
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::OpenReadOnly(const std::filesystem::path& file, bool immutable,
                                                            PrefsStatus& status) {
  std::unique_ptr<PrefsDatabase> d(new PrefsDatabase);
  // The immutable option can only be passed as a URI parameter, hence the escaped name.
  const std::string name = immutable ? FileUri(file) + "?immutable=1" : file.string();
  status = d->Status(sqlite3_open_v2(name.c_str(), &d->db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr));
  if (!status.ok()) return nullptr;
  sqlite3_extended_result_codes(d->db_, 1);
  sqlite3_busy_timeout(d->db_, kBusyTimeoutMs);
  return d;
}

PrefsStatus PrefsDatabase::Prepare() {
  // BEGIN IMMEDIATE takes the write lock at once, so a wait for another writer happens before any
  // row is changed.
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&upsert_, "INSERT INTO prefs(key, kind, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5) "
                 "ON CONFLICT(key) DO UPDATE SET kind=?2, ival=?3, fval=?4, sval=?5"},
      {&remove_, "DELETE FROM prefs WHERE key=?1"},
      {&clear_, "DELETE FROM prefs"},
  };
  for (const auto& [statement, sql] : statements) {
    const PrefsStatus status = Status(sqlite3_prepare_v2(db_, sql, -1, statement, nullptr));
    if (!status.ok()) return status;
  }
  return {};
}

// Since try_emplace keeps what is already there, two calls can fill the same map from both ends.
// With rows 1 to 10 and 5 to 6 on an unreadable page, forwards gives 1 to 4 and backwards then
// adds 10 down to 7.
PrefsStatus PrefsDatabase::Load(PrefsValues& values, bool backwards) const {
  // NOT INDEXED: the rows come from the table's own pages, so a damaged key index does not
  // hide them.
  const char* sql = backwards ? "SELECT key, kind, ival, fval, sval FROM prefs NOT INDEXED ORDER BY rowid DESC"
                              : "SELECT key, kind, ival, fval, sval FROM prefs NOT INDEXED ORDER BY rowid";
  sqlite3_stmt* select = nullptr;
  int rc = sqlite3_prepare_v2(db_, sql, -1, &select, nullptr);
  if (rc != SQLITE_OK) return Status(rc);
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    if (!key) continue;
    switch (sqlite3_column_int(select, 1)) {
      case kInt: values.try_emplace(key, sqlite3_column_int(select, 2)); break;
      case kFloat: values.try_emplace(key, static_cast<float>(sqlite3_column_double(select, 3))); break;
      // An unknown kind is read as a string, and a NULL text becomes an empty one.
      default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 4));
        values.try_emplace(key, std::string(text ? text : ""));
      }
    }
  }
  // Taken before the finalize so that the message is the one left by the last step.
  const PrefsStatus status = Status(rc == SQLITE_DONE ? SQLITE_OK : rc);
  sqlite3_finalize(select);
  return status;
}

PrefsStatus PrefsDatabase::Check() const {
  sqlite3_stmt* check = nullptr;
  int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check(1)", -1, &check, nullptr);
  if (rc != SQLITE_OK) return Status(rc);
  PrefsStatus status;
  // Damage can show up in two ways: as a row with text other than "ok", which gets SQLITE_CORRUPT
  // by hand, or as a failure of the step itself.
  rc = sqlite3_step(check);
  if (rc == SQLITE_ROW) {
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    if (!verdict || std::string_view(verdict) != "ok") {
      std::string found = verdict ? verdict : "?";
      std::replace(found.begin(), found.end(), '\n', ' ');  // one log line
      status = {SQLITE_CORRUPT, "integrity check: " + found};
    }
  } else {
    status = Status(rc);
  }
  sqlite3_finalize(check);
  return status;
}

PrefsStatus PrefsDatabase::Commit(const PrefsValues& values, const std::unordered_set<std::string>& keys,
                                  bool clearFirst) {
  // Each later step runs only while rc is still SQLITE_OK, so the first failure skips straight to
  // the status and the rollback.
  int rc = Run(begin_);
  if (rc == SQLITE_OK && clearFirst) rc = Run(clear_);
  for (auto it = keys.begin(); rc == SQLITE_OK && it != keys.end(); ++it) {
    const std::string& key = *it;
    const auto found = values.find(key);
    sqlite3_stmt* statement = found == values.end() ? remove_ : upsert_;
    // A reset keeps old bindings. Without this, a float written after the int 7 would also store 7
    // in ival; cleared parameters are stored as NULL.
    sqlite3_clear_bindings(statement);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (found != values.end()) {
      const PrefsValue& value = found->second;
      sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
      if (auto* i = std::get_if<int>(&value)) sqlite3_bind_int(statement, 3, *i);
      if (auto* f = std::get_if<float>(&value)) sqlite3_bind_double(statement, 4, *f);
      if (auto* s = std::get_if<std::string>(&value)) {
        sqlite3_bind_text(statement, 5, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
      }
    }
    rc = Run(statement);
  }
  if (rc == SQLITE_OK) rc = Run(commit_);
  // The message belongs to the failed step; read it before the rollback replaces it.
  const PrefsStatus status = Status(rc);
  // Autocommit is off only while a transaction is open. A failed BEGIN opened none, and some
  // errors make SQLite roll back by itself, so a rollback is not always due.
  if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
  return status;
}

PrefsStatus PrefsDatabase::Checkpoint() {
  return Status(sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr));
}

PrefsStatus PrefsDatabase::WriteFresh(const std::filesystem::path& file, const PrefsValues& values) {
  std::error_code ec;
  // The empty suffix removes the store itself. Old journals must go too, or SQLite could apply
  // them to the new file.
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(WithSuffix(file, suffix), ec);
  PrefsDatabase d;
  PrefsStatus status = d.Status(sqlite3_open_v2(file.c_str(), &d.db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr));
  if (status.ok()) {
    sqlite3_extended_result_codes(d.db_, 1);
    // Without IF NOT EXISTS, an old store that could not be removed makes this fail instead of
    // being mixed with the new values.
    status = d.Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ival INTEGER, "
                    "fval REAL, sval TEXT)");
  }
  if (status.ok()) status = d.Prepare();
  if (status.ok()) {
    std::unordered_set<std::string> keys;
    for (const auto& entry : values) keys.insert(entry.first);
    status = d.Commit(values, keys, false);
  }
  return status;
}

std::optional<std::filesystem::path> PrefsDatabase::MoveAside(const std::filesystem::path& file, std::string& error) {
  const auto stamp = fmt::format("{:%Y%m%d-%H%M%S}", fmt::localtime(std::time(nullptr)));
  std::filesystem::path aside = WithSuffix(file, ".corrupt-" + stamp);
  std::error_code ec;
  // Never over an earlier damaged file moved aside in the same second.
  for (int n = 2; std::filesystem::exists(aside, ec); ++n) aside = WithSuffix(file, fmt::format(".corrupt-{}-{}", stamp, n));
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    error = ec.message();
    return std::nullopt;
  }
  // The journal holds commits of the moved file, and would be replayed into a new file of
  // the old name: it goes along. The shared-memory index is rebuilt from the journal.
  const auto wal = WithSuffix(file, "-wal");
  if (std::filesystem::exists(wal, ec)) {
    std::filesystem::rename(wal, WithSuffix(aside, "-wal"), ec);
    if (ec) {
      error = ec.message();
      std::error_code back;
      // Puts the main file back beside its journal, with a separate error code since the reported
      // reason is the journal's.
      std::filesystem::rename(aside, file, back);
      return std::nullopt;
    }
  }
  std::filesystem::remove(WithSuffix(file, "-shm"), ec);
  return aside;
}

}  // namespace fs
