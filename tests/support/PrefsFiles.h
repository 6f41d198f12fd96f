#pragma once
// What the preference-store tests do to a store's file from outside: seed a player's progress,
// read the file's bytes, hold it locked from another process, check it with SQLite.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/prefs/Prefs.h"

namespace fs::test {

/// A player's progress half-way through the story.
inline void SeedProgress(const std::filesystem::path& file) {
  PrefsStore store(file);
  store.SetInt("totalCoins", 44300);
  store.SetInt("lastLevelUnlock0", 21);
  store.SetString("Language", "Korean");
}

inline void ExpectProgress(const PrefsStore& store) {
  EXPECT_EQ(store.GetInt("totalCoins"), 44300);
  EXPECT_EQ(store.GetInt("lastLevelUnlock0"), 21);
  EXPECT_EQ(store.GetString("Language"), "Korean");
}

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The files of `dir` that a store moved aside.
inline std::vector<std::filesystem::path> MovedAside(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> out;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) out.push_back(entry.path());
  }
  return out;
}

/// Runs `sql` (one or more statements) on a connection of its own to `file`: the first column
/// of the first row, or SQLite's error prefixed with "error: ".
inline std::string Query(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string out;
  bool first = true;
  auto row = [](void* context, int, char** values, char**) {
    auto* state = static_cast<std::pair<std::string*, bool*>*>(context);
    if (*state->second) *state->first = values[0] ? values[0] : "";
    *state->second = false;
    return 0;
  };
  std::pair<std::string*, bool*> state{&out, &first};
  char* error = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
      sqlite3_exec(db, sql.c_str(), row, &state, &error) != SQLITE_OK) {
    out = std::string("error: ") + (error ? error : sqlite3_errmsg(db));
  }
  sqlite3_free(error);
  sqlite3_close(db);
  return out;
}

/// Another process holding the store locked, as
/// `sqlite3 prefs.sqlite "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; ..."` does, until
/// it is dropped.
class LockHolder {
 public:
  explicit LockHolder(const std::filesystem::path& file) {
    int ready[2], release[2];
    if (pipe(ready) != 0 || pipe(release) != 0) return;
    child_ = fork();
    if (child_ == 0) {
      close(ready[0]);
      close(release[1]);
      sqlite3* db = nullptr;
      const bool held = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                        sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM prefs;",
                                     nullptr, nullptr, nullptr) == SQLITE_OK;
      const char verdict = held ? 'y' : 'n';
      if (write(ready[1], &verdict, 1) != 1) _exit(1);
      char byte;
      while (read(release[0], &byte, 1) > 0) {
      }
      _exit(0);
    }
    close(ready[1]);
    close(release[0]);
    release_ = release[1];
    char verdict = 'n';
    held_ = read(ready[0], &verdict, 1) == 1 && verdict == 'y';
    close(ready[0]);
  }
  ~LockHolder() { Release(); }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

  bool held() const { return held_; }
  void Release() {
    if (child_ <= 0) return;
    close(release_);
    int status = 0;
    waitpid(child_, &status, 0);
    child_ = -1;
  }

 private:
  pid_t child_ = -1;
  int release_ = -1;
  bool held_ = false;
};

}  // namespace fs::test
