/*
 * Keeps control placements as one text per screen shape, with mirroring and opacity under keys of
 * their own. Reading a placement parses the whole text again, and storing one parses it, replaces
 * the control's entry and writes everything back. Numbers are brought into range both when parsed
 * and when stored, so callers get usable values even from a hand-edited file.
 */
#include "core/TouchLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "platform/prefs/Prefs.h"

namespace fs {
namespace {

std::string LayoutKey(std::string_view shape) { return fmt::format("TouchLayout.{}", shape); }
std::string MirrorKey(std::string_view shape) { return fmt::format("TouchMirrored.{}", shape); }
std::string OpacityKey(std::string_view shape) { return fmt::format("TouchOpacity.{}", shape); }

// Non-finite numbers are replaced before the clamps, because a NaN passes through a clamp
// unchanged. One bad coordinate resets the whole offset, not just its own axis.
TouchPlacement Fit(TouchPlacement p) {
  if (!std::isfinite(p.offset.x) || !std::isfinite(p.offset.y)) p.offset = glm::vec2(0);
  if (!std::isfinite(p.scale)) p.scale = 1;
  p.offset = glm::clamp(p.offset, glm::vec2(-TouchPlacement::kMaxOffset), glm::vec2(TouchPlacement::kMaxOffset));
  p.scale = std::clamp(p.scale, TouchPlacement::kMinScale, TouchPlacement::kMaxScale);
  return p;
}

std::optional<float> Number(std::string_view text) {
  float value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: "12px" and an empty piece are both refused.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

struct Entry {
  std::string name;
  TouchPlacement placement;
};

// "Name:dx,dy,scale;..." -> entries; an entry that does not read is left out.
std::vector<Entry> Parse(std::string_view text) {
  std::vector<Entry> entries;
  while (!text.empty()) {
    // Without a closing semicolon the entry runs to the end of the text. The same cap below keeps
    // the prefix removal from passing the end.
    const size_t end = std::min(text.find(';'), text.size());
    const std::string_view item = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    const size_t colon = item.find(':');
    if (colon == std::string_view::npos || colon == 0) continue;
    std::string_view values = item.substr(colon + 1);
    float parts[3];
    int read = 0;
    while (read < 3) {
      const size_t comma = std::min(values.find(','), values.size());
      const std::optional<float> number = Number(values.substr(0, comma));
      if (!number) break;
      parts[read++] = *number;
      if (comma == values.size()) break;
      values.remove_prefix(comma + 1);
    }
    // Fewer than three numbers leave part of the array unset, so the entry is dropped:
    // "Fire:10,20" is skipped, while a fourth number is simply ignored.
    if (read != 3) continue;
    entries.push_back({std::string(item.substr(0, colon)), Fit({{parts[0], parts[1]}, parts[2]})});
  }
  return entries;
}

std::string Write(const std::vector<Entry>& entries) {
  std::string text;
  for (const Entry& e : entries) {
    if (!text.empty()) text += ';';
    // The default float format is the shortest that reads back to the same value, so repeated
    // saves do not drift.
    text += fmt::format("{}:{},{},{}", e.name, e.placement.offset.x, e.placement.offset.y, e.placement.scale);
  }
  return text;
}

}  // namespace

// Two decimals let near-equal shapes share a layout: 1366x768 and 1280x720 both give "1.78". A
// size without area falls back to that key too.
std::string TouchLayout::Shape(glm::vec2 size) {
  if (size.x <= 0 || size.y <= 0) return "1.78";
  return fmt::format("{:.2f}", size.x / size.y);
}

TouchPlacement TouchLayout::Get(std::string_view shape, std::string_view control) {
  for (const Entry& e : Parse(Prefs::GetString(LayoutKey(shape)))) {
    if (e.name == control) return e.placement;
  }
  return {};
}

TouchPlacement TouchLayout::Set(std::string_view shape, std::string_view control, TouchPlacement placement) {
  // A name with the separators in it would break the entries after it.
  if (control.empty() || control.find_first_of(":;") != std::string_view::npos) return {};
  placement = Fit(placement);
  std::vector<Entry> entries = Parse(Prefs::GetString(LayoutKey(shape)));
  // Removing every entry of this name first also clears duplicates, of which Get would return the
  // first, the older one.
  std::erase_if(entries, [&](const Entry& e) { return e.name == control; });
  entries.push_back({std::string(control), placement});
  Prefs::SetString(LayoutKey(shape), Write(entries));
  return placement;
}

bool TouchLayout::Mirrored(std::string_view shape) { return Prefs::GetInt(MirrorKey(shape), 0) != 0; }

void TouchLayout::SetMirrored(std::string_view shape, bool mirrored) { Prefs::SetInt(MirrorKey(shape), mirrored ? 1 : 0); }

float TouchLayout::Opacity(std::string_view shape) {
  const float stored = Prefs::GetFloat(OpacityKey(shape), kDefaultOpacity);
  // The finite test comes first since a clamp would let NaN through; a stored 0.05 reads as 0.2.
  return std::isfinite(stored) ? std::clamp(stored, kMinOpacity, 1.0f) : kDefaultOpacity;
}

void TouchLayout::SetOpacity(std::string_view shape, float opacity) {
  Prefs::SetFloat(OpacityKey(shape), std::isfinite(opacity) ? std::clamp(opacity, kMinOpacity, 1.0f) : kDefaultOpacity);
}

// Deleting the keys lets the getters fall back to their defaults; the layouts of other shapes
// stay.
void TouchLayout::Reset(std::string_view shape) {
  Prefs::DeleteKey(LayoutKey(shape));
  Prefs::DeleteKey(MirrorKey(shape));
  Prefs::DeleteKey(OpacityKey(shape));
}

}  // namespace fs
