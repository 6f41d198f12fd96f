#pragma once
// The languages the game ships, by the names stored in the preferences and passed to the
// localisation service. Their order is the order of the language chooser's entries.
#include <array>
#include <optional>
#include <string_view>

namespace fs {

struct Language {
  std::string_view name;        // "Korean": the name the game stores and passes around
  std::string_view nativeName;  // "한국어": how the language calls itself, for its chooser entry
};

inline constexpr std::array<Language, 11> kLanguages{{
    {"Spanish", "Español"},
    {"French", "Français"},
    {"Chinese", "中文"},
    {"Russian", "Русский"},
    {"Hindi", "हिन्दी"},
    {"Japanese", "日本語"},
    {"Portuguese", "Português"},
    {"Arabic", "العربية"},
    {"Korean", "한국어"},
    {"German", "Deutsch"},
    {"English", "English"},
}};

/// The language every other one falls back to.
inline constexpr std::string_view kFallbackLanguage = "English";

/// The position of `name` in `kLanguages` (exact, case-sensitive match), or nothing.
std::optional<int> LanguageIndex(std::string_view name);

}  // namespace fs
