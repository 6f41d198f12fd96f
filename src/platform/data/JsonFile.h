#pragma once
// Reads a JSON data file (level tables, gun tables, phrase tables, settings ...) and says
// plainly what is wrong with it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace fs {

/// What keeps a text from being a JSON document: where (a JSON pointer, "/" for a fault of
/// the syntax, whose line and column `reason` gives) and why.
struct JsonFault {
  std::string path;
  std::string reason;
};

/// Parses `text` into `out`. Every exception of the JSON library ends here as a fault, so no
/// reader sees one: "not valid JSON at line L, column C: ..." at "/" for the syntax,
/// "number overflow parsing '1e400'" at the number's own path for a number no double holds,
/// and "nested deeper than 128 levels" at the path of the container that is.
std::optional<JsonFault> ParseJson(std::string_view text, nlohmann::json& out);
std::optional<JsonFault> ParseJson(std::string_view text, nlohmann::ordered_json& out);

/// One step of a JSON pointer naming the member `key` (RFC 6901: '~' and '/' escaped).
std::string JsonPointerStep(std::string_view key);

/// The whole file as text; nullopt when it cannot be read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

struct JsonFile {
  nlohmann::json document;
  /// Empty when the text parsed; else "<file>: <JSON path>: <reason>" as `ParseJson` gives
  /// them.
  std::string error;
};

/// Parses `text` as if it were the file `fileName` (a reader reads the file with
/// `ReadTextFile`, and a test or a fuzz target hands the text in directly).
JsonFile ParseJsonFile(std::string_view text, const std::string& fileName);

}  // namespace fs
