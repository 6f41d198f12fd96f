/*
 * Loads the phrase files of a directory and its mission folders into one set of tables, stopping
 * with an exception at the first fault. LoadPhraseTables reads the directory's own files, then
 * each mission folder as a complete set, and merges them in path order. Within a folder English
 * comes first, because ParsePhraseTable checks the other languages' keys against it.
 * ShippedPhraseTables keeps one loaded result for the whole process.
 */
#include "platform/services/localization/PhraseTables.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/data/AssetFolder.h"
#include "platform/data/JsonFile.h"

namespace fs {
namespace {

PhraseTable ReadTable(const std::filesystem::path& file, const PhraseTable* english) {
  const std::optional<std::string> text = ReadTextFile(file);
  if (!text) throw PhraseTableError(file, "", "the file cannot be read");
  return ParsePhraseTable(*text, file, english);
}

std::filesystem::path FileOf(const std::filesystem::path& directory, std::string_view language) {
  return directory / (std::string(language) + ".json");
}

// The eleven files of one folder, English first: it defines the keys the others may use.
PhraseTables LoadFolder(const std::filesystem::path& directory) {
  PhraseTables tables;
  const int english = *LanguageIndex(kFallbackLanguage);
  tables.byLanguage[english] = ReadTable(FileOf(directory, kFallbackLanguage), nullptr);
  for (size_t i = 0; i < kLanguages.size(); ++i) {
    if (static_cast<int>(i) == english) continue;
    // Keys are checked against this folder's English alone, so a mission file cannot use a key
    // that only the main folder defines.
    tables.byLanguage[i] = ReadTable(FileOf(directory, kLanguages[i].name), &tables.byLanguage[english]);
  }
  return tables;
}

// Adds the tables of `directory` to `into`; a key `into` already has must keep its text.
void Merge(PhraseTables& into, const PhraseTables& more, const std::filesystem::path& directory) {
  for (size_t i = 0; i < kLanguages.size(); ++i) {
    PhraseTable& target = into.byLanguage[i];
    for (const auto& [key, text] : more.byLanguage[i]) {
      // try_emplace leaves an existing entry untouched, so `at` then holds the earlier text: "Go"
      // after "Go" passes, "Start" after "Go" throws.
      auto [at, added] = target.try_emplace(key, text);
      if (!added && at->second != text) {
        throw PhraseTableError(FileOf(directory, kLanguages[i].name), "/" + JsonPointerStep(key),
                               fmt::format("another folder already reads \"{}\" for this key", at->second));
      }
    }
  }
}

// The scene folders under `directory`'s mission folder, in name order so that which of two
// clashing files is named does not depend on the file system.
std::vector<std::filesystem::path> MissionFolders(const std::filesystem::path& directory) {
  std::vector<std::filesystem::path> folders;
  const std::filesystem::path missions = directory / kMissionPhraseFolder;
  std::error_code fault;
  // The error-code overload returns false for a missing folder instead of throwing, so a directory
  // without missions is valid.
  if (!std::filesystem::is_directory(missions, fault)) return folders;
  for (const auto& entry : std::filesystem::directory_iterator(missions, fault)) {
    if (entry.is_directory(fault)) folders.push_back(entry.path());
  }
  std::sort(folders.begin(), folders.end());
  return folders;
}

}  // namespace

PhraseTable ParsePhraseTable(std::string_view text, const std::filesystem::path& file, const PhraseTable* english) {
  nlohmann::json doc;
  if (auto fault = ParseJson(text, doc)) {
    // The path "/" becomes "", the form that PhraseTableError prints as "(document)".
    throw PhraseTableError(file, fault->path == "/" ? "" : fault->path, fault->reason);
  }
  if (!doc.is_object()) {
    throw PhraseTableError(file, "",
                           fmt::format("expected an object of phrase key to text, found {}",
                                       doc.type_name()));
  }
  PhraseTable table;
  for (const auto& [key, value] : doc.items()) {
    const std::string at = "/" + JsonPointerStep(key);
    if (!value.is_string()) {
      throw PhraseTableError(file, at,
                             fmt::format("expected a string, found {}", value.type_name()));
    }
    // An empty text would count as found in a lookup and so block the fallback to English.
    if (value.get_ref<const std::string&>().empty()) {
      throw PhraseTableError(file, at, "the text is empty");
    }
    // Skipped while English itself is read, since it defines the keys.
    if (english && !english->contains(key)) {
      throw PhraseTableError(file, at, "not a phrase key of English.json");
    }
    table.emplace(key, value.get<std::string>());
  }
  return table;
}

// The base class is initialised before the members, so the message is built before the arguments
// are moved away.
PhraseTableError::PhraseTableError(std::filesystem::path file, std::string jsonPath,
                                   std::string reason)
    : std::runtime_error(fmt::format("{}: {}: {}", file.string(),
                                     jsonPath.empty() ? "(document)" : jsonPath, reason)),
      file_(std::move(file)),
      jsonPath_(std::move(jsonPath)),
      reason_(std::move(reason)) {}

PhraseTables LoadPhraseTables(const std::filesystem::path& directory) {
  PhraseTables tables = LoadFolder(directory);
  // The main tables are in place first, so a clash is reported against the mission folder being
  // merged.
  for (const std::filesystem::path& folder : MissionFolders(directory)) Merge(tables, LoadFolder(folder), folder);
  return tables;
}

std::filesystem::path ShippedPhraseDirectory() {
  return AssetFolder() / "i18n";
}

std::shared_ptr<const PhraseTables> ShippedPhraseTables() {
  // Initialised once even when several threads call at the same time; if loading throws, the next
  // call tries again.
  static const auto shipped =
      std::make_shared<const PhraseTables>(LoadPhraseTables(ShippedPhraseDirectory()));
  return shipped;
}

}  // namespace fs
