#pragma once
// The values of the preference store as they are kept in memory: one value of one kind per
// case-sensitive key.
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace fs {

/// The kinds in the order of their stored codes (0 int, 1 float, 2 string).
using PrefsValue = std::variant<int, float, std::string>;

struct PrefsKeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

using PrefsValues = std::unordered_map<std::string, PrefsValue, PrefsKeyHash, std::equal_to<>>;

}  // namespace fs
