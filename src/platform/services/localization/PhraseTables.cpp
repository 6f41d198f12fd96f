#include "platform/services/localization/PhraseTables.h"

#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/data/AssetFolder.h"

namespace fs {
namespace {

// A JSON pointer to `key` in the top-level object (RFC 6901 escapes '~' and '/').
std::string PointerTo(std::string_view key) {
  std::string out = "/";
  for (char c : key) {
    if (c == '~') {
      out += "~0";
    } else if (c == '/') {
      out += "~1";
    } else {
      out += c;
    }
  }
  return out;
}

// nlohmann prefixes its messages with "[json.exception.<kind>.<id>] "; the rest is the reason.
std::string WithoutExceptionTag(const char* message) {
  std::string_view m = message;
  if (!m.empty() && m.front() == '[') {
    const size_t close = m.find("] ");
    if (close != std::string_view::npos) m.remove_prefix(close + 2);
  }
  return std::string(m);
}

nlohmann::json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw PhraseTableError(file, "", "the file cannot be read");
  try {
    return nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error& e) {
    throw PhraseTableError(file, "", "not valid JSON: " + WithoutExceptionTag(e.what()));
  }
}

PhraseTable ReadTable(const std::filesystem::path& file, const PhraseTable* english) {
  const nlohmann::json doc = ReadJson(file);
  if (!doc.is_object()) {
    throw PhraseTableError(file, "",
                           fmt::format("expected an object of phrase key to text, found {}",
                                       doc.type_name()));
  }
  PhraseTable table;
  for (const auto& [key, value] : doc.items()) {
    if (!value.is_string()) {
      throw PhraseTableError(file, PointerTo(key),
                             fmt::format("expected a string, found {}", value.type_name()));
    }
    if (value.get_ref<const std::string&>().empty()) {
      throw PhraseTableError(file, PointerTo(key), "the text is empty");
    }
    if (english && !english->contains(key)) {
      throw PhraseTableError(file, PointerTo(key), "not a phrase key of English.json");
    }
    table.emplace(key, value.get<std::string>());
  }
  return table;
}

}  // namespace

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
