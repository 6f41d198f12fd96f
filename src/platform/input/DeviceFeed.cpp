/*
 * Picks the route made-up device events take: SDL needs both device ownership and a window, and
 * everything else gets the scripted feed.
 */
#include "platform/input/DeviceFeed.h"

#include "platform/input/ScriptedDeviceFeed.h"
#include "platform/input/SdlDeviceFeed.h"

namespace fs {

std::unique_ptr<DeviceFeed> MakeDeviceFeed(InputSystem& input, const Window* window, glm::vec2 windowPixels) {
  if (input.usesDevices() && window) return std::make_unique<SdlDeviceFeed>(*window);
  return std::make_unique<ScriptedDeviceFeed>(input, windowPixels);
}

}  // namespace fs
