/*
 * Reads an input script into a list of timed steps, checking all of it before any step can be
 * replayed. LoadInputScript reads the file under a size limit and passes the text to
 * ParseInputScript, which splits each line into words, checks the time and lets ParseCommand fill
 * in the rest of the step. Rules that span lines, such as rising times, an attached pad and
 * fingers that are down, are kept in ParseInputScript. The result holds either the full list of
 * steps or one error message.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include <fmt/format.h>

#include "platform/data/BoundedFile.h"
#include "platform/data/Strings.h"
#include "platform/input/ControlNames.h"

namespace fs {
namespace {

// Finger ids run from 0 to 9. ParseInputScript sizes its fingerDown table with this and indexes it
// by id without a further check.
constexpr int kMaxFingers = 10;
// A pad's gyroscope measures up to 2000 degrees a second.
constexpr float kMaxGyroDegrees = 2000;

// A number that fits a float: one beyond its range would become infinite on the way in.
bool ParseFloat(const std::string& text, float& out) {
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // Empty text needs its own test, as strtod would stop at once on the terminating zero and look
  // successful. The comparison is negated so that NaN fails too; "1e39" fits a double but is
  // beyond FLT_MAX and is refused.
  if (text.empty() || *end != '\0' || !(std::fabs(v) <= FLT_MAX)) return false;
  out = static_cast<float>(v);
  return true;
}

bool ParseDownUp(const std::string& word, bool& down) {
  if (word == "down") down = true;
  else if (word == "up") down = false;
  else return false;
  return true;
}

// Reads one command (the words after the time) into `step`; returns what is wrong, or "".
std::string ParseCommand(const std::vector<std::string>& w, ScriptStep& step) {
  using K = ScriptStep::Kind;
  // The count n includes the verb itself. An empty result means the form is right, and after that
  // the words up to n can be indexed.
  auto need = [&](size_t n, const char* usage) -> std::string {
    if (w.size() != n) return fmt::format("'{}' takes the form '{}'", w[0], usage);
    return "";
  };
  const std::string& verb = w[0];
  std::string e;
  if (verb == "key") {
    if (!(e = need(3, "key down|up <KeyName>")).empty()) return e;
    step.kind = K::Key;
    if (!ParseDownUp(w[1], step.down)) return fmt::format("key: '{}' is not down or up", w[1]);
    const auto key = KeyCodeFromName(w[2]);
    if (!key) return fmt::format("key: no key named '{}'", w[2]);
    step.key = *key;
  } else if (verb == "mouse") {
    // The size is tested before w[1] is read, so that a bare "mouse" goes on to the usage message
    // below.
    if (w.size() >= 2 && w[1] == "move") {
      if (!(e = need(4, "mouse move <dx> <dy>")).empty()) return e;
      step.kind = K::MouseMove;
      if (!ParseFloat(w[2], step.point.x) || !ParseFloat(w[3], step.point.y)) {
        return fmt::format("mouse move: '{} {}' is not two numbers of pixels", w[2], w[3]);
      }
      return "";
    }
    // The quotes inside the text close and reopen the pair that need() puts round it, so the
    // message shows two quoted forms.
    if (!(e = need(3, "mouse move <dx> <dy>' or 'mouse down|up left|right|middle")).empty()) return e;
    step.kind = K::MouseButton;
    if (!ParseDownUp(w[1], step.down)) return fmt::format("mouse: '{}' is not move, down or up", w[1]);
    if (w[2] == "left") step.mouseButton = kMouseLeft;
    else if (w[2] == "right") step.mouseButton = kMouseRight;
    else if (w[2] == "middle") step.mouseButton = kMouseMiddle;
    else return fmt::format("mouse: '{}' is not left, right or middle", w[2]);
  } else if (verb == "wheel") {
    if (!(e = need(2, "wheel <steps>")).empty()) return e;
    step.kind = K::Wheel;
    if (!ParseFloat(w[1], step.value)) return fmt::format("wheel: '{}' is not a number", w[1]);
  } else if (verb == "pad") {
    if (w.size() >= 2 && w[1] == "attach") {
      if (!(e = need(2, "pad attach")).empty()) return e;
      step.kind = K::PadAttach;
    } else if (w.size() >= 2 && w[1] == "button") {
      if (!(e = need(4, "pad button down|up <button>")).empty()) return e;
      step.kind = K::PadButton;
      if (!ParseDownUp(w[2], step.down)) return fmt::format("pad button: '{}' is not down or up", w[2]);
      const auto button = PadButtonFromName(w[3]);
      if (!button) return fmt::format("pad button: no button named '{}' (a, b, x, y, back, start, dpup ...)", w[3]);
      step.padButton = *button;
    } else if (w.size() >= 2 && w[1] == "axis") {
      if (!(e = need(4, "pad axis <axis> <value>")).empty()) return e;
      step.kind = K::PadAxis;
      const auto axis = PadAxisFromName(w[2]);
      if (!axis) return fmt::format("pad axis: no axis named '{}' (leftx, lefty, rightx, righty, lefttrigger, righttrigger)", w[2]);
      step.padAxis = *axis;
      const bool trigger = *axis == PadAxis::LeftTrigger || *axis == PadAxis::RightTrigger;
      // Triggers rest at 0 and run to 1, sticks run from -1 to 1, so "-0.5" is good for leftx and
      // refused for lefttrigger.
      if (!ParseFloat(w[3], step.value) || step.value > 1 || step.value < (trigger ? 0 : -1)) {
        return fmt::format("pad axis: '{}' is not a value from {} to 1", w[3], trigger ? 0 : -1);
      }
    } else if (w.size() >= 2 && w[1] == "gyro") {
      if (!(e = need(5, "pad gyro <x> <y> <z>")).empty()) return e;
      step.kind = K::PadGyro;
      glm::vec3 degrees{0};
      if (!ParseFloat(w[2], degrees.x) || !ParseFloat(w[3], degrees.y) || !ParseFloat(w[4], degrees.z) ||
          glm::any(glm::greaterThan(glm::abs(degrees), glm::vec3(kMaxGyroDegrees)))) {
        return fmt::format("pad gyro: '{} {} {}' is not three turn rates from -{} to {} degrees a second", w[2], w[3],
                           w[4], kMaxGyroDegrees, kMaxGyroDegrees);
      }
      // Scripts give degrees and the step holds radians a second: 90 becomes about 1.571.
      step.rate = glm::radians(degrees);
    } else {
      return "'pad' takes attach, button, axis or gyro";
    }
  } else if (verb == "touch") {
    if (!(e = need(5, "touch down|move|up <id> <x> <y>")).empty()) return e;
    step.kind = K::Touch;
    if (w[1] == "down") step.touch = InputSystem::TouchEvent::Down;
    else if (w[1] == "move") step.touch = InputSystem::TouchEvent::Move;
    else if (w[1] == "up") step.touch = InputSystem::TouchEvent::Up;
    else return fmt::format("touch: '{}' is not down, move or up", w[1]);
    float id = 0;
    // The id is read as a float, so "3.0" is finger 3, while "1.5" differs from its floor and is
    // refused.
    if (!ParseFloat(w[2], id) || id != std::floor(id) || id < 0 || id >= kMaxFingers) {
      return fmt::format("touch: '{}' is not a finger id from 0 to {}", w[2], kMaxFingers - 1);
    }
    step.fingerId = static_cast<int>(id);
    if (!ParseFloat(w[3], step.point.x) || !ParseFloat(w[4], step.point.y) || step.point.x < 0 || step.point.x > 1 ||
        step.point.y < 0 || step.point.y > 1) {
      return fmt::format("touch: '{} {}' is not a point with x and y from 0 to 1", w[3], w[4]);
    }
  } else if (verb == "press") {
    if (!(e = need(2, "press <ButtonName>")).empty()) return e;
    step.kind = K::Press;
    // Any single word is taken here, with no check that such a button exists. Words are split at
    // white space, so a name with a space in it cannot be written.
    step.text = w[1];
  } else if (verb == "shot") {
    if (!(e = need(2, "shot <name.png>")).empty()) return e;
    if (!IsPlainFileName(w[1])) {
      return fmt::format("shot: '{}' is not a plain file name (shots go into the data directory's {} folder)", w[1],
                         kScriptShotFolder);
    }
    step.kind = K::Shot;
    step.text = w[1];
  } else {
    return fmt::format("unknown command '{}' (key, mouse, wheel, pad, touch, press, shot)", verb);
  }
  return "";
}

}  // namespace

bool InputScript::HasShots() const {
  return std::ranges::any_of(steps, [](const ScriptStep& s) { return s.kind == ScriptStep::Kind::Shot; });
}

// Stops at the first fault. Text with no commands gives an empty script and no error.
ParsedInputScript ParseInputScript(const std::string& text, const std::string& file) {
  ParsedInputScript out;
  out.script.file = file;
  std::istringstream lines(text);
  std::string line;
  bool padAttached = false;
  std::vector<bool> fingerDown(kMaxFingers, false);
  // Blank and comment lines are counted too, so the number in a message matches the line in an
  // editor.
  for (int number = 1; std::getline(lines, line); ++number) {
    // The steps are cleared so that no caller can replay half a script. The message may quote
    // words from the script, so control characters are escaped before it reaches a terminal or
    // log.
    auto fail = [&](const std::string& what) {
      out.error = EscapeControlCharacters(fmt::format("{}:{}: {}", file, number, what));
      out.script.steps.clear();
      return out;
    };
    // The limit applies to the raw line, comment included.
    if (line.size() > kMaxInputScriptLine) {
      return fail(fmt::format("the line is longer than the limit of {} bytes", kMaxInputScriptLine));
    }
    // The cut comes before the split into words, so a # ends the command even inside a word: "1
    // press A#2" presses A.
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;

    ScriptStep step;
    step.line = number;
    float seconds = 0;
    if (!ParseFloat(w[0], seconds) || seconds < 0) return fail(fmt::format("'{}' is not a time in seconds of 0 or more", w[0]));
    step.seconds = seconds;
    // Equal times are allowed, and such steps keep their order in the file.
    if (!out.script.steps.empty() && step.seconds < out.script.steps.back().seconds) {
      return fail(fmt::format("time {} comes before the line above ({})", w[0], out.script.steps.back().seconds));
    }
    // With the time removed, w[0] is the verb. ParseCommand reads w[0] unchecked, so the empty
    // test has to come first.
    w.erase(w.begin());
    if (w.empty()) return fail("a command must follow the time");
    if (const std::string what = ParseCommand(w, step); !what.empty()) return fail(what);

    // What only makes sense in order: pad input needs a pad, fingers move only while down.
    if (step.kind == ScriptStep::Kind::PadAttach) padAttached = true;
    // The attach is recorded just above and lasts for the rest of the script, as there is no
    // command to detach the pad.
    if ((step.kind == ScriptStep::Kind::PadButton || step.kind == ScriptStep::Kind::PadAxis ||
         step.kind == ScriptStep::Kind::PadGyro) &&
        !padAttached) {
      return fail("pad input before 'pad attach'");
    }
    if (step.kind == ScriptStep::Kind::Touch) {
      // A finger must go down before it moves or lifts, and lift before it goes down again. Its id
      // can then be used for a new touch. A finger still down at the end of the script is not an
      // error.
      const bool wasDown = fingerDown[static_cast<size_t>(step.fingerId)];
      if (step.touch == InputSystem::TouchEvent::Down && wasDown) {
        return fail(fmt::format("finger {} is already down", step.fingerId));
      }
      if (step.touch != InputSystem::TouchEvent::Down && !wasDown) {
        return fail(fmt::format("finger {} is not down", step.fingerId));
      }
      fingerDown[static_cast<size_t>(step.fingerId)] = step.touch == InputSystem::TouchEvent::Down ||
                                                       step.touch == InputSystem::TouchEvent::Move;
    }
    out.script.steps.push_back(std::move(step));
  }
  return out;
}

// A file that cannot be read, or is over the limit, gives an error with no line number and an
// empty script.
ParsedInputScript LoadInputScript(const std::filesystem::path& file) {
  BoundedFile read = ReadBoundedFile(file, kMaxInputScriptBytes);
  if (!read.error.empty()) {
    ParsedInputScript out;
    out.error = EscapeControlCharacters(fmt::format("{}: the script {}", file.string(), read.error));
    return out;
  }
  return ParseInputScript(read.text, file.string());
}

// Makes control characters visible and copies other bytes unchanged, so ordinary UTF-8 text
// survives. A newline becomes \x0a.
std::string EscapeControlCharacters(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // Zero stands in past the end, so a lone 0xc2 as the last byte is copied as it is.
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (c < 0x20 || c == 0x7f) {
      out += fmt::format("\\x{:02x}", c);
    } else if (c == 0xc2 && next >= 0x80 && next <= 0x9f) {  // U+0080 to U+009F in UTF-8
      out += fmt::format("\\u{:04x}", next);
      ++i;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace fs
