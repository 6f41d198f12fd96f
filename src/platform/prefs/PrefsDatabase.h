#pragma once
// The SQLite side of the preference store: one connection to its file, opened for writing or
// only for reading, and the file operations that replace a damaged file by a fresh one.
//
// Every call reports SQLite's result code and message, so the store can tell a file that is
// damaged (not a database, or failing its integrity check) from one that is only busy, locked,
// read-only or on a full disk: only the first kind is ever moved aside.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

#include "platform/prefs/PrefsValues.h"

struct sqlite3;
struct sqlite3_stmt;

namespace fs {

/// The result of a call on the store's file.
struct PrefsStatus {
  enum class Fault {
    None,
    NotADatabase,  // the file is not an SQLite database at all
    Damaged,       // a database whose pages fail SQLite's integrity check
    Unavailable,   // busy, locked, read-only, full, missing or unopenable: the file is fine
  };

  int code = 0;  // SQLite's (extended) result code; 0 is success
  std::string message;

  bool ok() const { return code == 0; }
  Fault fault() const;
  /// Another connection held a lock for longer than the busy timeout.
  bool busy() const;
};

class PrefsDatabase {
 public:
  /// How long a call waits for another connection's lock before it gives up, in ms.
  static constexpr int kBusyTimeoutMs = 2000;

  /// Opens `file` for reading and writing in WAL mode, creating the file and its table when
  /// missing. Null with the reason in `status` when that cannot be done.
  static std::unique_ptr<PrefsDatabase> OpenWritable(const std::filesystem::path& file, PrefsStatus& status);
  /// Opens `file` for reading only. `immutable` reads the main file as it stands, without
  /// SQLite's locks or its journal: for a file another process holds locked, or whose journal
  /// files cannot be made (read-only directory, full disk); only sound when no journal holds
  /// commits that the main file lacks.
  static std::unique_ptr<PrefsDatabase> OpenReadOnly(const std::filesystem::path& file, bool immutable,
                                                     PrefsStatus& status);
  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  bool writable() const { return writable_; }

  /// Adds the stored rows to `values`, keys already there left as they are. Reads the table
  /// itself (not its key index), in rowid order or backwards; stops at the first page it
  /// cannot read, keeping the rows read before it.
  PrefsStatus Load(PrefsValues& values, bool backwards = false) const;
  /// SQLite's quick integrity check of every page.
  PrefsStatus Check() const;
  /// Writes, in one transaction: first the removal of every row when `clearFirst`, then each
  /// of `keys` with its value in `values`, or its removal when `values` lacks it.
  PrefsStatus Commit(const PrefsValues& values, const std::unordered_set<std::string>& keys, bool clearFirst);
  /// Copies the journal into the main file.
  PrefsStatus Checkpoint();

  /// Writes `values` into a new store at `file` (replacing what is there) and closes it.
  static PrefsStatus WriteFresh(const std::filesystem::path& file, const PrefsValues& values);
  /// Renames `file`, with its journal, to "<file>.corrupt-<time>" and returns the new name.
  /// Leaves everything as it was and gives the reason in `error` when a rename fails.
  static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error);

 private:
  PrefsDatabase() = default;
  PrefsStatus Status(int code) const;
  PrefsStatus Exec(const char* sql) const;
  PrefsStatus Prepare();

  sqlite3* db_ = nullptr;
  bool writable_ = false;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* clear_ = nullptr;
};

}  // namespace fs
