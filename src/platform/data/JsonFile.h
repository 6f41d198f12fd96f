#pragma once
// Reads a JSON data file (level tables, gun tables ...) and says plainly what is wrong with it.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace fs {

struct JsonFile {
  nlohmann::json document;
  /// Empty when the file was read and parsed; else "<file>: cannot be read" or
  /// "<file>: /: not valid JSON at line L, column C: ...".
  std::string error;
};

JsonFile ReadJsonFile(const std::filesystem::path& path);

}  // namespace fs
