#pragma once
// Names of the physical controls as people write them (scripts, bindings in text): keys by the
// names of `KeyCode` ("W", "Space", "LeftShift", "UpArrow", "Alpha1" or just "1"), game-pad
// buttons and axes by the names SDL's controller database uses ("a", "leftshoulder", "dpup",
// "lefttrigger"). Matching ignores letter case.
#include <optional>
#include <string_view>

#include "platform/input/KeyCode.h"

namespace fs {

std::optional<KeyCode> KeyCodeFromName(std::string_view name);
std::optional<PadButton> PadButtonFromName(std::string_view name);
std::optional<PadAxis> PadAxisFromName(std::string_view name);

}  // namespace fs
