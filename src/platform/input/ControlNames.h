#pragma once
// Names of the physical controls as people write them (scripts, bindings in text): keys by the
// names of `KeyCode` ("W", "Space", "LeftShift", "UpArrow", "Alpha1" or just "1"), game-pad
// buttons and axes by the names SDL's controller database uses ("a", "leftshoulder", "dpup",
// "lefttrigger"). Matching ignores letter case.
#include <optional>
#include <string>
#include <string_view>

#include "platform/input/KeyCode.h"

namespace fs {

std::optional<KeyCode> KeyCodeFromName(std::string_view name);
std::optional<PadButton> PadButtonFromName(std::string_view name);
std::optional<PadAxis> PadAxisFromName(std::string_view name);
/// The name a control is written with (the first of its names above: "Space", "G", "1",
/// "UpArrow"; pad buttons in SDL's words, "a", "dpup"); read back by the functions above.
/// Empty for KeyCode::None and out-of-range values.
std::string KeyCodeName(KeyCode key);
std::string PadButtonName(PadButton button);

}  // namespace fs
