#pragma once
// The headless device feed: device events through the input system's scripted source.
#include "platform/input/DeviceFeed.h"

namespace fs {

class ScriptedDeviceFeed final : public DeviceFeed {
 public:
  /// `windowPixels`: the size normalised touch positions are scaled to.
  ScriptedDeviceFeed(InputSystem& input, glm::vec2 windowPixels) : input_(input), windowPixels_(windowPixels) {}

  void Key(KeyCode key, bool down) override;
  void MouseMove(glm::vec2 delta) override;
  void MouseButton(int button, bool down) override;
  void Wheel(float steps) override;
  bool AttachPad(std::string& error) override;
  void PadButton(fs::PadButton button, bool down) override;
  void PadAxis(fs::PadAxis axis, float value) override;
  void PadGyro(glm::vec3 rate) override;
  void Touch(int fingerId, glm::vec2 normalised, InputSystem::TouchEvent event) override;

 private:
  InputSystem& input_;
  glm::vec2 windowPixels_;
};

}  // namespace fs
