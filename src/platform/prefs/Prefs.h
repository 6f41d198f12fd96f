#pragma once
// Saved preferences: int, float and string values under case-sensitive keys, in one SQLite
// file.
//
// Every set is committed before it returns (WAL journal), so killing the process loses nothing
// that was set; `Flush` checkpoints the journal into the main file. Keys share one space: a key
// holds one value of one kind, and reading it as another kind gives the default.
//
// Only a damaged file is ever moved aside: one SQLite reports as not a database starts the
// store from defaults, one that fails the integrity check is first copied, every row that can
// still be read, into a fresh file that takes its place. A file that is merely busy (waited
// for), locked, read-only, on a full disk or otherwise unopenable is left exactly as it is: its
// values are read when they can be, sets are kept in memory, and the player is told once
// (`onCannotSave`). A commit that fails is retried, and its keys ride along with the next set
// or flush, so a disk that fills and is freed again loses nothing of the run.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/event/Event.h"
#include "platform/prefs/PrefsValues.h"

namespace fs {

class PrefsDatabase;
struct PrefsStatus;

class PrefsStore {
 public:
  /// Opens (or creates) the store at `file`. An empty path keeps values in memory only.
  explicit PrefsStore(const std::filesystem::path& file);
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  /// Commits what is still unsaved, then forces it onto the main file (a WAL checkpoint).
  void Flush();

  /// The path the damaged file was moved to when this store was opened, if it was.
  const std::filesystem::path& movedAside() const { return movedAside_; }

  /// Invoked once in the store's life, the first time it cannot save what is set: when its
  /// file cannot be opened for writing, or a commit fails after its retries.
  Event<> onCannotSave;
  /// True once `onCannotSave` has fired (a store that failed while opening fired it before
  /// anyone could listen).
  bool cannotSave() const { return cannotSave_; }
  /// Changes that did not reach the file: each failed commit (after its retries), and each
  /// change made while the file could not be written.
  int writesFailed() const { return writesFailed_; }
  /// Why the last change could not be saved (SQLite's words), or why the file could not be
  /// opened for writing; empty while all is well.
  const std::string& lastError() const { return lastError_; }

 private:
  void OpenReadOnly(const PrefsStatus& why);
  void StartAfresh(const PrefsStatus& why);
  void Recover(const PrefsStatus& why);
  void KeepInMemory(std::string reason);
  void Set(std::string_view key, PrefsValue value);
  void Save();
  void NoteFailedWrite(std::string reason);
  void ReportCannotSave();
  const PrefsValue* Find(std::string_view key) const;

  std::filesystem::path file_;
  PrefsValues values_;  // what the game sees: the file's values and every change since
  std::unique_ptr<PrefsDatabase> db_;  // null when the file cannot be written
  std::unordered_set<std::string> unsaved_;  // keys changed since the last commit
  bool unsavedClear_ = false;  // every row is to be removed before `unsaved_` is written
  bool failing_ = false;  // the last commit failed
  bool cannotSave_ = false;
  int writesFailed_ = 0;
  std::string lastError_;
  std::filesystem::path movedAside_;
};

/// The current runtime's store, the way game code reaches it: `Prefs::GetInt("Coins")`.
class Prefs {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static void Flush();
};

}  // namespace fs
