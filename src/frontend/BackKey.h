#pragma once
// The device back key: the "Cancel" input (Escape, the pad's back button), the pad's B in the
// menus ("Menu Back": in play B crouches) or the phone's back key as the device reports it.
#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/device/Device.h"

namespace fs {

/// True on the frame the back key went down.
inline bool BackKeyDown() {
  if (Input::GetButtonDown("Cancel") || Input::GetButtonDown("Menu Back")) return true;
  const Device* device = Runtime::Get().GetSystem<Device>();
  return device && device->backKeyDown();
}

}  // namespace fs
