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
//   touch down|move|up <id> <x> <y>       finger id 0-9, x and y 0..1 of the window
//   press <ButtonName>                    a UI button by its object name
//   shot <file.png>                       a screenshot of the frame on screen (windowed only);
//                                         writing it takes a while, so steps just after it may
//                                         run on one later frame together
// Lines must come in time order.
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"

namespace fs {

struct ScriptStep {
  enum class Kind { Key, MouseMove, MouseButton, Wheel, PadAttach, PadButton, PadAxis, Touch, Press, Shot };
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
  std::string text;    // button name, screenshot file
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
/// Reads the script file (an unreadable file is an error naming it).
ParsedInputScript LoadInputScript(const std::filesystem::path& file);

}  // namespace fs
