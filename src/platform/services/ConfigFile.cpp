/*
 * Gives checked access to a parsed JSON settings document. `Parse` puts the document in shared
 * storage and returns a node for its root; `Find`, `Members` and `Elements` step down through
 * `Child`, which extends the path. The typed readers check kind and range, and every mismatch goes
 * through `Fail`, which adds the file name and path to the error.
 */
#include "platform/services/ConfigFile.h"

#include <cmath>

#include "platform/data/JsonFile.h"

#include <fmt/format.h>

namespace fs {
namespace {

std::string Describe(const nlohmann::ordered_json& value) {
  std::string text = value.dump();
  // Keeps messages short: 41 bytes or more become 37 plus three dots, 40 in total.
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

}  // namespace

ConfigNode ConfigNode::ReadFile(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadTextFile(file);
  if (!text) throw ConfigError(fmt::format("{}: cannot be read", file.string()));
  return Parse(*text, file.string());
}

ConfigNode ConfigNode::Parse(std::string_view text, std::string fileName) {
  auto doc = std::make_shared<Document>();
  doc->fileName = std::move(fileName);
  if (auto fault = ParseJson(text, doc->root)) {
    throw ConfigError(fmt::format("{}: at {}: {}", doc->fileName, fault->path, fault->reason));
  }
  // Taken before `doc` is moved, since arguments may be evaluated in any order. The document
  // itself does not move, so the pointer stays valid.
  const auto* root = &doc->root;
  return ConfigNode(std::move(doc), root, "/");
}

void ConfigNode::Fail(std::string_view reason) const {
  throw ConfigError(fmt::format("{}: at {}: {}", doc_->fileName, path_, reason));
}

void ConfigNode::ExpectObject() const {
  if (!value_->is_object()) Fail(fmt::format("expected an object, got {}", Describe(*value_)));
}

ConfigNode ConfigNode::Child(std::string_view key, const nlohmann::ordered_json& value) const {
  // The root's "/" is dropped before joining, giving "/ads" rather than "//ads". The child shares
  // the document, so it stays usable after its parent is gone.
  std::string path = path_ == "/" ? "" : path_;
  path += "/" + JsonPointerStep(key);
  return ConfigNode(doc_, &value, std::move(path));
}

ConfigNode ConfigNode::operator[](std::string_view key) const {
  if (auto child = Find(key)) return *child;
  // The error carries the path of this object, because the missing member has no node of its own.
  Fail(fmt::format("missing the member \"{}\"", key));
}

// Empty means the key is absent; a member whose value is null still yields a node, and calling
// this on a non-object throws.
std::optional<ConfigNode> ConfigNode::Find(std::string_view key) const {
  ExpectObject();
  auto it = value_->find(key);
  if (it == value_->end()) return std::nullopt;
  return Child(key, *it);
}

std::vector<std::pair<std::string, ConfigNode>> ConfigNode::Members() const {
  ExpectObject();
  std::vector<std::pair<std::string, ConfigNode>> out;
  for (auto it = value_->begin(); it != value_->end(); ++it) out.emplace_back(it.key(), Child(it.key(), *it));
  return out;
}

std::vector<ConfigNode> ConfigNode::Elements() const {
  if (!value_->is_array()) Fail(fmt::format("expected an array, got {}", Describe(*value_)));
  std::vector<ConfigNode> out;
  // The index becomes the path step, so the second element of "/units" is "/units/1".
  for (size_t i = 0; i < value_->size(); ++i) out.push_back(Child(std::to_string(i), (*value_)[i]));
  return out;
}

void ConfigNode::ExpectOnly(std::initializer_list<std::string_view> known) const {
  ExpectObject();
  for (auto it = value_->begin(); it != value_->end(); ++it) {
    bool found = false;
    for (std::string_view k : known) found = found || k == it.key();
    // Failing through the child makes the path point at the unknown key itself. Known keys that
    // are absent are not reported.
    if (!found) Child(it.key(), *it).Fail("unknown setting");
  }
}

double ConfigNode::Number(double min, double max) const {
  if (!value_->is_number()) Fail(fmt::format("expected a number, got {}", Describe(*value_)));
  const double v = value_->get<double>();
  // Both bounds are allowed. The negated test also rejects NaN, for which each comparison is
  // false.
  if (!(v >= min && v <= max)) Fail(fmt::format("expected a number from {} to {}, got {}", min, max, Describe(*value_)));
  return v;
}

int ConfigNode::Integer(int min, int max) const {
  const double v = Number(min, max);
  // 3.0 is accepted as 3 and 2.5 is refused. The range check has already ensured that the cast
  // fits an `int`.
  if (std::floor(v) != v) Fail(fmt::format("expected a whole number, got {}", Describe(*value_)));
  return static_cast<int>(v);
}

bool ConfigNode::Bool() const {
  // Nothing is converted: 0, 1 and "true" all throw.
  if (!value_->is_boolean()) Fail(fmt::format("expected true or false, got {}", Describe(*value_)));
  return value_->get<bool>();
}

std::string ConfigNode::String() const {
  if (!value_->is_string()) Fail(fmt::format("expected a string, got {}", Describe(*value_)));
  return value_->get<std::string>();
}

}  // namespace fs
