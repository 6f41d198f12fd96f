#include <stdexcept>

#include "app/App.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"

namespace fs {

void InstallFacilities(Runtime& runtime, const AppOptions& options) {
  // Headless runs have no window, no GL context and no renderer at all.
  if (!options.headless) {
    WindowOptions window;
    window.width = options.width;
    window.height = options.height;
    window.fullscreen = options.fullscreen;
    window.vSyncCount = runtime.time().vSyncCount;
    std::string error;
    std::unique_ptr<Renderer> renderer = Renderer::Create(window, error);
    if (!renderer) throw std::runtime_error(error);
    renderer->SetKeepLastFrame(!options.screenshot.empty());
    runtime.AddSystem(std::move(renderer));
  }
}

}  // namespace fs
