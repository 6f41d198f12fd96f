#pragma once
// A developer's input script: device input and a few developer actions at set moments of a
// run, one per line as `<seconds> <command> <args...>` (seconds of unscaled game time since
// the start; `#` starts a comment; blank lines are skipped). Commands:
//   key down|up <KeyName>                 e.g. key down W, key up LeftShift, key down 1
//   mouse move <dx> <dy>                  pixels, y down
//   mouse down|up left|right|middle
//   wheel <n>                             steps, positive away from the user
//   pad attach                            plugs in a game pad; the other pad commands need it,
//                                         and a trigger pulled at the very moment it is plugged
//                                         in may go unseen (leave it a frame)
//   pad button down|up <a|b|x|y|back|start|leftshoulder|rightshoulder|dpup|dpdown|...>
//   pad axis <leftx|lefty|rightx|righty|lefttrigger|righttrigger> <value>
//                                         sticks -1..1 (y positive upward), triggers 0..1
//   pad gyro <x> <y> <z>                  the pad's gyroscope turning, degrees a second about
//                                         its right (tips up), up (turns left) and toward-the-
//                                         player (tips left) axes, until the next gyro line
//   touch down|move|up <id> <x> <y>       finger id 0-9, x and y 0..1 of the window
//   press <ButtonName>                    a UI button by its object name
//   shot <name.png>                       a screenshot of the frame on screen (windowed only),
//                                         written as a new file into the data directory's
//                                         "screenshots" folder: a plain file name, never a
//                                         path, and never over a file already there; writing
//                                         it takes a while, so steps just after it may run on
//                                         one later frame together
// In a window a replay steps the game 1/60 s a frame, as headless, so its presses land on the
// screens they were written for however long the machine takes to draw a frame.
// Lines must come in time order. A script file holds at most 4 MiB, a line 4,096 bytes.
// A script may come from someone else: what it names is kept inside the data directory, and
// messages quoting it show its control characters escaped.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"

namespace fs {

inline constexpr size_t kMaxInputScriptBytes = size_t(4) << 20;
inline constexpr size_t kMaxInputScriptLine = 4096;
/// The folder of the data directory that `shot` writes into.
inline constexpr const char* kScriptShotFolder = "screenshots";

struct ScriptStep {
  enum class Kind { Key, MouseMove, MouseButton, Wheel, PadAttach, PadButton, PadAxis, Touch, Press, Shot, PadGyro };
  double seconds = 0;
  int line = 0;  // 1-based, for messages
  Kind kind = Kind::Key;
  bool down = false;  // key, mouse and pad buttons
  KeyCode key = KeyCode::None;
  int mouseButton = 0;
  PadButton padButton = PadButton::A;
  PadAxis padAxis = PadAxis::LeftX;
  InputSystem::TouchEvent touch = InputSystem::TouchEvent::Down;
  int fingerId = 0;
  glm::vec2 point{0};  // mouse motion in pixels, or a touch position 0..1
  float value = 0;     // wheel steps, pad axis value
  glm::vec3 rate{0};   // the pad's gyroscope, radians a second
  std::string text;    // button name, screenshot file name
};

struct InputScript {
  std::string file;  // as named on the command line, for messages
  std::vector<ScriptStep> steps;
  bool HasShots() const;
};

struct ParsedInputScript {
  InputScript script;
  std::string error;  // "<file>:<line>: <what is wrong>"; empty when all is well
};

/// Reads a script from text; `file` names it in messages.
ParsedInputScript ParseInputScript(const std::string& text, const std::string& file);
/// Reads the script file: a regular file within the size limit (anything else is an error
/// naming it).
ParsedInputScript LoadInputScript(const std::filesystem::path& file);
/// `text` with control characters (C0, DEL and C1) written as \xNN or \u00NN, for messages
/// that quote a script, so what it holds cannot drive the terminal.
std::string EscapeControlCharacters(std::string_view text);

}  // namespace fs
