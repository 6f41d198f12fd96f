/*
 * Translates between control names, as written in text, and the key, pad button and pad axis
 * enums. Keys in regular runs (letters, digits, function keys) are computed from their place in
 * the run, and the rest come from tables. Reading a name ignores case and accepts aliases; writing
 * one gives a single spelling, which the readers here accept again.
 */
#include "platform/input/ControlNames.h"

#include <array>
#include <charconv>
#include <utility>

#include "platform/data/Strings.h"

namespace fs {
namespace {

// A linear search in which the first match wins; an unknown name gives nullopt.
template <class T, size_t N>
std::optional<T> Lookup(const std::array<std::pair<std::string_view, T>, N>& table, std::string_view name) {
  for (const auto& [n, value] : table) {
    if (EqualsIgnoringCase(n, name)) return value;
  }
  return std::nullopt;
}

using K = KeyCode;
// Order matters where a key has several names: KeyCodeName returns the first, so Return must stay
// before Enter, LeftShift before Shift and UpArrow before Up.
constexpr std::array<std::pair<std::string_view, KeyCode>, 28> kNamedKeys{{
    {"Space", K::Space},           {"Return", K::Return},           {"Enter", K::Return},
    {"Escape", K::Escape},         {"Backspace", K::Backspace},     {"Tab", K::Tab},
    {"LeftShift", K::LeftShift},   {"RightShift", K::RightShift},   {"Shift", K::LeftShift},
    {"LeftControl", K::LeftControl}, {"RightControl", K::RightControl}, {"Control", K::LeftControl},
    {"LeftAlt", K::LeftAlt},       {"RightAlt", K::RightAlt},       {"Alt", K::LeftAlt},
    {"UpArrow", K::UpArrow},       {"DownArrow", K::DownArrow},     {"LeftArrow", K::LeftArrow},
    {"RightArrow", K::RightArrow}, {"Up", K::UpArrow},              {"Down", K::DownArrow},
    {"Left", K::LeftArrow},        {"Right", K::RightArrow},        {"Minus", K::Minus},
    {"Equals", K::Equals},         {"Comma", K::Comma},             {"Period", K::Period},
    {"Slash", K::Slash},
}};

using P = PadButton;
// The size must equal the number of entries: a larger one would compile but leave blank pairs at
// the end, which an empty name would match.
constexpr std::array<std::pair<std::string_view, PadButton>, 15> kPadButtons{{
    {"a", P::A}, {"b", P::B}, {"x", P::X}, {"y", P::Y}, {"back", P::Back}, {"guide", P::Guide},
    {"start", P::Start}, {"leftstick", P::LeftStick}, {"rightstick", P::RightStick},
    {"leftshoulder", P::LeftShoulder}, {"rightshoulder", P::RightShoulder}, {"dpup", P::DpadUp},
    {"dpdown", P::DpadDown}, {"dpleft", P::DpadLeft}, {"dpright", P::DpadRight},
}};

using A = PadAxis;
constexpr std::array<std::pair<std::string_view, PadAxis>, 6> kPadAxes{{
    {"leftx", A::LeftX}, {"lefty", A::LeftY}, {"rightx", A::RightX}, {"righty", A::RightY},
    {"lefttrigger", A::LeftTrigger}, {"righttrigger", A::RightTrigger},
}};

}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  if (name.size() == 1) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    // Relies on A to Z being consecutive in KeyCode, as the digits and F1 to F12 must be for the
    // sums below: 'c' becomes 'C', two past K::A.
    if (c >= 'A' && c <= 'Z') return static_cast<KeyCode>(static_cast<int>(K::A) + (c - 'A'));
    if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(K::Alpha0) + (c - '0'));
    // One-character names end here, so punctuation is known by its word alone: "Minus" is found,
    // "-" is not.
    return std::nullopt;
  }
  if (name.size() == 6 && EqualsIgnoringCase(name.substr(0, 5), "Alpha") && name[5] >= '0' && name[5] <= '9') {
    return static_cast<KeyCode>(static_cast<int>(K::Alpha0) + (name[5] - '0'));
  }
  if ((name[0] == 'F' || name[0] == 'f') && name.size() <= 3) {
    int n = 0;
    const auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
    // The whole rest of the name must be a number from 1 to 12. "F5" gives K::F1 + 4, while "F13"
    // and "F1x" fall through to the table and are not found there.
    if (ec == std::errc() && end == name.data() + name.size() && n >= 1 && n <= 12) {
      return static_cast<KeyCode>(static_cast<int>(K::F1) + (n - 1));
    }
  }
  return Lookup(kNamedKeys, name);
}

std::string KeyCodeName(KeyCode key) {
  const int k = static_cast<int>(key);
  if (key >= K::A && key <= K::Z) return std::string(1, static_cast<char>('A' + (k - static_cast<int>(K::A))));
  // Digits come out in the short form, "7" rather than "Alpha7".
  if (key >= K::Alpha0 && key <= K::Alpha9) return std::string(1, static_cast<char>('0' + (k - static_cast<int>(K::Alpha0))));
  if (key >= K::F1 && key <= K::F12) return "F" + std::to_string(k - static_cast<int>(K::F1) + 1);
  for (const auto& [n, value] : kNamedKeys) {
    if (value == key) return std::string(n);
  }
  // A key outside the runs and the table has no name and gives an empty string.
  return {};
}

std::string PadButtonName(PadButton button) {
  for (const auto& [n, value] : kPadButtons) {
    if (value == button) return std::string(n);
  }
  return {};
}

std::optional<PadButton> PadButtonFromName(std::string_view name) { return Lookup(kPadButtons, name); }

std::optional<PadAxis> PadAxisFromName(std::string_view name) { return Lookup(kPadAxes, name); }

}  // namespace fs
