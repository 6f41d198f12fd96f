#include "app/App.h"
#include "platform/input/InputSystem.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UiSystem.h"

namespace fs {

void InstallFacilities(Runtime& runtime, const AppOptions& options) {
  // Input first: the UI reads this frame's pointers in the same step.
  runtime.AddSystem(std::make_unique<InputSystem>(!options.headless));
  runtime.AddSystem(std::make_unique<UiSystem>(glm::vec2(options.width, options.height)));
}

}  // namespace fs
