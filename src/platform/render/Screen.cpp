/*
 * Asks the live renderer for its framebuffer size; without a runtime, a renderer or a non-empty
 * framebuffer, the reference size stands in.
 */
#include "platform/render/Screen.h"

#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"

namespace fs {

glm::ivec2 Screen::size() {
  if (Runtime::Exists()) {
    if (const Renderer* renderer = Runtime::Get().GetSystem<Renderer>()) {
      const glm::ivec2 s = renderer->screenSize();
      if (s.x > 0 && s.y > 0) return s;
    }
  }
  return kReferenceSize;
}

}  // namespace fs
