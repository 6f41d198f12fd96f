#pragma once
// The map of named inputs: every name game code polls ("Jump", "Horizontal", "Select Weapon 3"),
// each with the controls bound to it. One named input serves as a button and as an axis: its
// digital bindings (keys, mouse and pad buttons) give -1, 0 or +1, smoothed for `GetAxis`; its
// analog bindings (mouse motion, sticks, triggers) give their value directly. Where several
// bindings or sources report, the value of largest magnitude wins.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/input/KeyCode.h"

namespace fs {

struct InputBinding {
  enum class Source : uint8_t {
    Keys,         // positive / negative keyboard key
    MouseButton,  // `positive` is the button number
    PadButtons,   // positive / negative pad button
    MouseMotion,  // `positive` is a MouseAxis; value = motion x `scale`
    PadStick,     // `positive` is a PadAxis; value = axis x `scale`
    WheelStep,    // pressed on a frame the wheel turns the way of `scale`'s sign
  };
  Source source = Source::Keys;
  int positive = 0;
  int negative = -1;  // -1: none
  float scale = 1;

  static InputBinding Key(KeyCode positive, KeyCode negative = KeyCode::None);
  static InputBinding Mouse(int button);
  static InputBinding Pad(PadButton positive);
  static InputBinding Pad(PadButton positive, PadButton negative);
  static InputBinding Motion(MouseAxis axis, float scale);
  static InputBinding Stick(PadAxis axis, float scale = 1);
  static InputBinding Wheel(float direction);
  bool IsDigital() const { return source == Source::Keys || source == Source::MouseButton || source == Source::PadButtons; }
};

struct NamedInput {
  std::string name;
  std::vector<InputBinding> bindings;
  /// Digital smoothing of `GetAxis`, in units per second: how fast the value falls back to 0
  /// (gravity) and how fast it moves toward a held direction (sensitivity).
  float gravity = 3;
  float sensitivity = 3;
  /// Reversing direction starts from 0 rather than sliding through it.
  bool snap = true;
  /// Stick values below this magnitude read as 0.
  float deadZone = 0.19f;
};

class InputMap {
 public:
  /// The game's map: every name the game polls, with keyboard, mouse and game-pad bindings.
  static InputMap Default();

  /// Adds a named input, or replaces the bindings of one already there.
  void Add(NamedInput input);
  /// Index of a name, or -1.
  int Find(std::string_view name) const;
  const NamedInput& at(int index) const { return inputs_[static_cast<size_t>(index)]; }
  size_t size() const { return inputs_.size(); }

 private:
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::vector<NamedInput> inputs_;
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> index_;
};

}  // namespace fs
