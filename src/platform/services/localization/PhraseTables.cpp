#include "platform/services/localization/PhraseTables.h"

#include <optional>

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

}  // namespace

PhraseTable ParsePhraseTable(std::string_view text, const std::filesystem::path& file, const PhraseTable* english) {
  nlohmann::json doc;
  if (auto fault = ParseJson(text, doc)) {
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
    if (value.get_ref<const std::string&>().empty()) {
      throw PhraseTableError(file, at, "the text is empty");
    }
    if (english && !english->contains(key)) {
      throw PhraseTableError(file, at, "not a phrase key of English.json");
    }
    table.emplace(key, value.get<std::string>());
  }
  return table;
}

PhraseTableError::PhraseTableError(std::filesystem::path file, std::string jsonPath,
                                   std::string reason)
    : std::runtime_error(fmt::format("{}: {}: {}", file.string(),
                                     jsonPath.empty() ? "(document)" : jsonPath, reason)),
      file_(std::move(file)),
      jsonPath_(std::move(jsonPath)),
      reason_(std::move(reason)) {}

PhraseTables LoadPhraseTables(const std::filesystem::path& directory) {
  PhraseTables tables;
  const auto fileOf = [&](std::string_view language) {
    return directory / (std::string(language) + ".json");
  };
  const int english = *LanguageIndex(kFallbackLanguage);
  tables.byLanguage[english] = ReadTable(fileOf(kFallbackLanguage), nullptr);
  for (size_t i = 0; i < kLanguages.size(); ++i) {
    if (static_cast<int>(i) == english) continue;
    tables.byLanguage[i] = ReadTable(fileOf(kLanguages[i].name), &tables.byLanguage[english]);
  }
  return tables;
}

std::filesystem::path ShippedPhraseDirectory() {
  return AssetFolder() / "i18n";
}

std::shared_ptr<const PhraseTables> ShippedPhraseTables() {
  static const auto shipped =
      std::make_shared<const PhraseTables>(LoadPhraseTables(ShippedPhraseDirectory()));
  return shipped;
}

}  // namespace fs
