#include "platform/prefs/Prefs.h"

#include <cstdio>

#include "platform/log/Log.h"
#include "platform/prefs/PrefsDatabase.h"
#include "platform/runtime/Runtime.h"

namespace fs {
namespace {

// Tries of one commit while all is well; once one has failed, a set tries once, so a store
// that stays locked does not stall every set for several busy timeouts.
constexpr int kCommitAttempts = 3;

// The main file holds every commit when no journal beside it holds frames.
bool JournalIsEmpty(const std::filesystem::path& file) {
  std::error_code ec;
  const auto wal = std::filesystem::path(file).concat("-wal");
  return !std::filesystem::exists(wal, ec) || std::filesystem::file_size(wal, ec) == 0;
}

// Where a repair writes the readable values of a damaged file before it moves the file aside.
std::filesystem::path RepairedCopy(const std::filesystem::path& file) { return std::filesystem::path(file).concat(".new"); }

}  // namespace

PrefsStore::PrefsStore(const std::filesystem::path& file) : file_(file) {
  if (file.empty()) return;
  // A repair cut short between moving the damaged file aside and putting its copy, written in
  // full before that move, in its place.
  const auto fresh = RepairedCopy(file);
  std::error_code ec;
  if (!std::filesystem::exists(file, ec) && std::filesystem::exists(fresh, ec)) std::filesystem::rename(fresh, file, ec);
  PrefsStatus status;
  db_ = PrefsDatabase::OpenWritable(file, status);
  if (db_) status = db_->Load(values_);
  if (db_ && status.ok()) status = db_->Check();
  if (status.ok()) return;
  switch (status.fault()) {
    case PrefsStatus::Fault::NotADatabase: StartAfresh(status); break;
    case PrefsStatus::Fault::Damaged: Recover(status); break;
    default: OpenReadOnly(status); break;
  }
}

PrefsStore::~PrefsStore() {
  // Whoever listened is being torn down with the runtime; stderr and the log still hear.
  onCannotSave.RemoveAllListeners();
  Flush();
}

// The file is sound but cannot be written now: read what it holds, if anything lets us, and
// leave it exactly as it is.
void PrefsStore::OpenReadOnly(const PrefsStatus& why) {
  db_.reset();
  values_.clear();
  Log::Tracef("prefs: cannot open {} for writing: {}; the file is left as it is", file_.string(), why.message);
  PrefsStatus status;
  bool read = false;
  // Reading through the locks would only wait for the same lock again.
  if (!why.busy()) {
    if (auto reader = PrefsDatabase::OpenReadOnly(file_, false, status)) read = reader->Load(values_).ok();
  }
  if (!read && JournalIsEmpty(file_)) {
    values_.clear();
    if (auto reader = PrefsDatabase::OpenReadOnly(file_, true, status)) read = reader->Load(values_).ok();
  }
  if (!read) {
    values_.clear();
    Log::Tracef("prefs: cannot read {} either; play starts from defaults", file_.string());
  }
  KeepInMemory(why.message);
}

// Not a database at all: nothing in it can be read, so play starts from defaults in a new file.
void PrefsStore::StartAfresh(const PrefsStatus& why) {
  db_.reset();
  values_.clear();
  std::string error;
  const auto aside = PrefsDatabase::MoveAside(file_, error);
  if (!aside) {
    Log::Tracef("prefs: {} is not a valid preference store ({}), and it cannot be moved aside: {}",
                file_.string(), why.message, error);
    KeepInMemory(why.message);
    return;
  }
  movedAside_ = *aside;
  Log::Tracef("prefs: {} is not a valid preference store; moved it to {} and started from defaults",
              file_.string(), aside->string());
  PrefsStatus status;
  db_ = PrefsDatabase::OpenWritable(file_, status);
  if (!db_) {
    Log::Tracef("prefs: cannot create {}: {}", file_.string(), status.message);
    KeepInMemory(status.message);
  }
}

// Damaged pages: every row that can still be read (the table scanned from both ends, past a
// bad page), with the changes made since, goes into a fresh file; only once that is written
// does the damaged file move aside for it.
void PrefsStore::Recover(const PrefsStatus& why) {
  Log::Tracef("prefs: {} is damaged ({}); saving what can still be read", file_.string(), why.message);
  PrefsStatus status;
  auto reader = std::move(db_);
  if (!reader) reader = PrefsDatabase::OpenReadOnly(file_, false, status);
  if (reader) {
    PrefsValues readable;
    reader->Load(readable);
    reader->Load(readable, true);
    // A key changed in memory since keeps its new value, or stays deleted.
    if (!unsavedClear_) {
      for (auto& [key, value] : readable) {
        if (!unsaved_.contains(key)) values_.try_emplace(key, std::move(value));
      }
    }
  }
  reader.reset();

  const auto fresh = RepairedCopy(file_);
  std::error_code ec;
  status = PrefsDatabase::WriteFresh(fresh, values_);
  if (!status.ok()) {
    std::filesystem::remove(fresh, ec);
    Log::Tracef("prefs: cannot write a repaired copy of {}: {}; the file is left as it is", file_.string(),
                status.message);
    KeepInMemory(status.message);
    return;
  }
  std::string error;
  const auto aside = PrefsDatabase::MoveAside(file_, error);
  if (!aside) {
    std::filesystem::remove(fresh, ec);
    Log::Tracef("prefs: cannot move the damaged {} aside: {}; the file is left as it is", file_.string(), error);
    KeepInMemory(why.message);
    return;
  }
  std::filesystem::rename(fresh, file_, ec);
  if (ec) {
    Log::Tracef("prefs: moved the damaged {} to {}, but cannot put the repaired copy {} in its place: {}",
                file_.string(), aside->string(), fresh.string(), ec.message());
    KeepInMemory(ec.message());
    return;
  }
  movedAside_ = *aside;
  unsaved_.clear();
  unsavedClear_ = false;
  Log::Tracef("prefs: moved the damaged {} to {}; its {} readable values are in a fresh file", file_.string(),
              aside->string(), values_.size());
  db_ = PrefsDatabase::OpenWritable(file_, status);
  if (!db_) KeepInMemory(status.message);
}

void PrefsStore::KeepInMemory(std::string reason) {
  db_.reset();
  unsaved_.clear();
  unsavedClear_ = false;
  lastError_ = std::move(reason);
  ReportCannotSave();
}

void PrefsStore::Save() {
  if (file_.empty()) {
    unsaved_.clear();
    unsavedClear_ = false;
    return;
  }
  if (!db_) {  // kept in memory since the file could not be written
    NoteFailedWrite(lastError_);
    return;
  }
  PrefsStatus status;
  const int attempts = failing_ ? 1 : kCommitAttempts;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    status = db_->Commit(values_, unsaved_, unsavedClear_);
    if (status.ok()) {
      unsaved_.clear();
      unsavedClear_ = false;
      failing_ = false;
      return;
    }
    Log::Tracef("prefs: saving to {} failed: {}", file_.string(), status.message);
    if (status.fault() == PrefsStatus::Fault::Damaged || status.fault() == PrefsStatus::Fault::NotADatabase) {
      Recover(status);
      if (db_) return;  // the fresh file holds every value
      break;
    }
  }
  NoteFailedWrite(status.message);
}

void PrefsStore::NoteFailedWrite(std::string reason) {
  ++writesFailed_;
  failing_ = true;
  lastError_ = std::move(reason);
  if (!db_) {
    unsaved_.clear();
    unsavedClear_ = false;
  }
  ReportCannotSave();
}

void PrefsStore::ReportCannotSave() {
  if (cannotSave_) return;
  cannotSave_ = true;
  // The trace lines before this one already give the reason; this one line is for whoever
  // runs the game from a terminal, --trace or not.
  std::fprintf(stderr, "prefs: progress can't be saved to %s: %s\n", file_.c_str(), lastError_.c_str());
  onCannotSave.Invoke();
}

const PrefsValue* PrefsStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
  const PrefsValue* v = Find(key);
  return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  const PrefsValue* v = Find(key);
  return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const PrefsValue* v = Find(key);
  return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v)
                                                      : std::string(defaultValue);
}

void PrefsStore::Set(std::string_view key, PrefsValue value) {
  values_.insert_or_assign(std::string(key), std::move(value));
  unsaved_.emplace(key);
  Save();
}

void PrefsStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PrefsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PrefsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
bool PrefsStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void PrefsStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  unsaved_.emplace(key);
  Save();
}

void PrefsStore::DeleteAll() {
  values_.clear();
  unsaved_.clear();
  unsavedClear_ = true;
  Save();
}

void PrefsStore::Flush() {
  if (!unsaved_.empty() || unsavedClear_) Save();
  if (!db_) return;
  const PrefsStatus status = db_->Checkpoint();
  // The journal still holds what the main file could not take.
  if (!status.ok()) Log::Tracef("prefs: checkpoint of {} failed: {}", file_.string(), status.message);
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
