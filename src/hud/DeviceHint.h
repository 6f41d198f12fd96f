#pragma once
// A hint that names the controls of the device in use, in the current language: the text on
// its object shows the translation of one phrase key per device (keys and mouse, game pad,
// touch) and is rewritten when the player moves to another device or the language changes.
// A device without a key of its own reads the touch one.
#include <array>
#include <string>

#include "platform/object/Behaviour.h"

namespace fs {

class Text;

class DeviceHint : public Behaviour {
 public:
  /// Phrase keys by `InputDevice`: keyboard and mouse, game pad, touch.
  std::array<std::string, 3> keys;

  void OnEnable() override;
  void Update() override;
  /// Writes the text now.
  void Refresh();
  /// The phrase key for the device in use.
  const std::string& CurrentKey() const;

 private:
  int language_ = -1;
  int device_ = -1;
};

/// Makes `text` a hint with these phrase keys.
DeviceHint& HintFor(Text& text, std::string keysAndMouse, std::string gamePad, std::string touch);

}  // namespace fs
