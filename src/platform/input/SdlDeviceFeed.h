#pragma once
// The windowed device feed: events pushed into SDL's queue for the input facility's pump, and
// a virtual SDL game controller for the pad, so SDL opens it and reports it like a real one.
#include <cstdint>
#include <string>

#include "platform/input/DeviceFeed.h"

struct _SDL_Joystick;

namespace fs {

class SdlDeviceFeed final : public DeviceFeed {
 public:
  /// Events are addressed to `window`; the pointer starts at its centre.
  explicit SdlDeviceFeed(const Window& window);
  ~SdlDeviceFeed() override;
  SdlDeviceFeed(const SdlDeviceFeed&) = delete;
  SdlDeviceFeed& operator=(const SdlDeviceFeed&) = delete;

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
  uint32_t windowId_ = 0;
  glm::vec2 pointer_{0};  // pixels
  uint32_t mouseButtons_ = 0;  // SDL button mask
  int padIndex_ = -1;
  _SDL_Joystick* pad_ = nullptr;
};

/// What a virtual pad's motors were last asked for (SDL turns them off again, to 0, when the
/// rumble's time is up).
struct VirtualPadMotors {
  uint16_t low = 0, high = 0;
  int calls = 0;
};

/// Plugs in a virtual SDL game controller with every standard button and axis; its device
/// index, or -1 with SDL's reason in `error`. With `motors` (which must outlive the pad) it can
/// rumble, and writes there what it is asked; without, it has no motors.
int AttachVirtualGamePad(std::string& error, VirtualPadMotors* motors = nullptr);

}  // namespace fs
