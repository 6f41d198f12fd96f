#pragma once
// The hidden window the drawing benchmarks render into. Needs a display (run under
// `xvfb-run -a`).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/render/Renderer.h"

namespace fs {

/// A renderer on a hidden window without vertical sync; nullptr, with the state skipped and
/// the reason given, when there is no display or no GL context.
inline std::unique_ptr<Renderer> OpenHiddenRenderer(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no DISPLAY: run under xvfb-run -a");
    return nullptr;
  }
  // One display connection for the whole process: an X server resets when its last client
  // leaves, and refuses the next row's window while it does.
  static const bool displayHeld = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!displayHeld) {
    state.SkipWithError(SDL_GetError());
    return nullptr;
  }
  WindowOptions window;
  window.hidden = true;
  window.vSyncCount = 0;
  std::string error;
  std::unique_ptr<Renderer> made = Renderer::Create(window, error);
  if (!made) state.SkipWithError(error.c_str());
  return made;
}

}  // namespace fs
