#pragma once
// Settings files of the services (assets/config/services.json), read with errors that explain
// themselves: every error names the file, the JSON path of the offending value and what was
// expected, e.g. "services.json: at /ads/units/rewarded-1/fillRate: expected a number from 0
// to 1".
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace fs {

/// A settings file that cannot be used; `what()` is the whole explanation.
class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One value of a settings file, with the path that leads to it.
class ConfigNode {
 public:
  /// Reads and parses a file with `Parse`; throws `ConfigError` when it cannot be read.
  static ConfigNode ReadFile(const std::filesystem::path& file);
  /// Parses `text` as if it were the file `fileName` (tests, fuzz targets and built-in
  /// defaults); throws `ConfigError` ("<file>: at /: not valid JSON at line L, column C: ...")
  /// when it is not a JSON document.
  static ConfigNode Parse(std::string_view text, std::string fileName);

  /// The JSON path of this value ("/" for the root).
  const std::string& path() const { return path_; }
  const std::string& fileName() const { return doc_->fileName; }

  /// A member that must be there; throws when it is missing or this is not an object.
  ConfigNode operator[](std::string_view key) const;
  /// A member that may be left out.
  std::optional<ConfigNode> Find(std::string_view key) const;
  /// The members of an object, in file order.
  std::vector<std::pair<std::string, ConfigNode>> Members() const;
  /// The elements of an array.
  std::vector<ConfigNode> Elements() const;
  /// Throws when this object has a member not in `known` (a misspelt key is an error, not a
  /// silently ignored setting).
  void ExpectOnly(std::initializer_list<std::string_view> known) const;

  double Number(double min, double max) const;
  int Integer(int min, int max) const;
  bool Bool() const;
  std::string String() const;

  /// Throws a `ConfigError` about this value.
  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  struct Document {
    std::string fileName;
    nlohmann::ordered_json root;
  };
  ConfigNode(std::shared_ptr<const Document> doc, const nlohmann::ordered_json* value, std::string path)
      : doc_(std::move(doc)), value_(value), path_(std::move(path)) {}
  ConfigNode Child(std::string_view key, const nlohmann::ordered_json& value) const;
  void ExpectObject() const;

  std::shared_ptr<const Document> doc_;
  const nlohmann::ordered_json* value_;
  std::string path_;
};

}  // namespace fs
