#pragma once
// Small string helpers shared by the facilities that look things up by name.
#include <algorithm>
#include <cctype>
#include <string_view>

namespace fs {

/// Whether `a` and `b` have the same letters, ignoring ASCII letter case (scene, preset, control
/// and URL scheme names are all ASCII).
inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

/// Whether `name` names a file inside a folder and nothing else: not empty, not "." or "..",
/// no '/' or '\\', no control character.
inline bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::ranges::none_of(name, [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return c == '/' || c == '\\' || u < 0x20 || u == 0x7f;
  });
}

}  // namespace fs
