#pragma once
// Saved preferences: int, float and string values under case-sensitive keys, in one SQLite
// file.
//
// Every set is committed before it returns (WAL journal), so killing the process loses nothing
// that was set; `Flush` checkpoints the journal into the main file. Keys share one space: a key
// holds one value of one kind, and reading it as another kind gives the default. A file that is
// not a valid store is moved aside (its name gains ".corrupt-<time>"), a trace line says so,
// and play starts from defaults.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace fs {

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
  /// Forces what was set onto the main file (a WAL checkpoint).
  void Flush();

  /// The path the damaged file was moved to when this store was opened, if it was.
  const std::filesystem::path& movedAside() const { return movedAside_; }

 private:
  using Value = std::variant<int, float, std::string>;
  bool Open(const std::filesystem::path& file);
  void Close();
  bool LoadAll();
  void Write(std::string_view key, const Value& value);
  const Value* Find(std::string_view key) const;

  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values_;  // mirror of the file
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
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
