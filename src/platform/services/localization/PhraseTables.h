#pragma once
// The phrase tables: for every shipped language, its text of each phrase key.
//
// They are read from one JSON file per language, `<directory>/<language name>.json` (for
// example `Korean.json`), each an object of phrase key → text. The English file defines the
// phrase keys: another language may leave a key out (lookups then fall back to English), but a
// key that English lacks is a mistake in that file. Every text is a non-empty string.
//
// The texts of each mission scene's levels (briefing, mission line, objective) are keyed by
// their English text and kept in a folder of their own, `<directory>/missions/<scene>/`, with
// the same eleven files: a level file's text is its own key, and one scene's texts can be
// edited without touching the menus' phrases or the other scenes'. They join the same tables;
// a key two folders share must read the same in both (the same order reads the same
// everywhere).
#include <array>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/services/localization/Languages.h"

namespace fs {

/// A phrase file that cannot be used: which file, where in it (a JSON pointer, "" for the
/// whole document) and what is wrong. `what()` reads "<file>: <path>: <reason>".
class PhraseTableError : public std::runtime_error {
 public:
  PhraseTableError(std::filesystem::path file, std::string jsonPath, std::string reason);
  const std::filesystem::path& file() const { return file_; }
  const std::string& jsonPath() const { return jsonPath_; }
  const std::string& reason() const { return reason_; }

 private:
  std::filesystem::path file_;
  std::string jsonPath_;
  std::string reason_;
};

struct PhraseKeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
/// One language's texts by phrase key (looked up with a string_view, no copy).
using PhraseTable = std::unordered_map<std::string, std::string, PhraseKeyHash, std::equal_to<>>;

struct PhraseTables {
  /// Indexed like `kLanguages`.
  std::array<PhraseTable, kLanguages.size()> byLanguage;
};

/// Checks the text of one language's file `file` (named in errors); `english` is the English
/// table whose keys it may use, or nullptr while reading English itself. Throws
/// `PhraseTableError` when it is not a valid table.
PhraseTable ParsePhraseTable(std::string_view text, const std::filesystem::path& file, const PhraseTable* english);

/// The folder under a phrase directory that holds one folder of mission texts per scene.
inline constexpr std::string_view kMissionPhraseFolder = "missions";

/// Reads and checks the eleven files in `directory` and those of every folder in its
/// `missions/` (when there is one); throws `PhraseTableError` on the first bad or missing file,
/// or on a key that a mission folder gives another text than an earlier folder.
PhraseTables LoadPhraseTables(const std::filesystem::path& directory);

/// The tables shipped in the game's assets, read once per process.
std::shared_ptr<const PhraseTables> ShippedPhraseTables();

/// Where the shipped tables live.
std::filesystem::path ShippedPhraseDirectory();

}  // namespace fs
