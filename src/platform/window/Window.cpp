/*
 * Opens an SDL window with an OpenGL context and wraps its size, swap interval, full-screen and
 * present calls. `Open` goes in a fixed order: display checks, video start, context attributes,
 * window, context, then the swap interval, which needs the context to be current. Each failure
 * puts a line in `error` and returns nullptr, and the destructor releases whatever had been made
 * by then.
 */
#include "platform/window/Window.h"

#include <SDL.h>

#include <cstdlib>

#include <fmt/format.h>

#include "platform/log/Log.h"

namespace fs {

namespace {

// A variable set to an empty string counts as not set.
bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
  // SDL falls back to drivers that draw nowhere when it finds no display; a player would get
  // a game running unseen. Those drivers are used only when asked for by SDL_VIDEODRIVER.
  const bool driverAsked = IsSet("SDL_VIDEODRIVER");
#if defined(__linux__) && !defined(__ANDROID__)
  if (!driverAsked && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
    error = "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); run with --headless";
    return nullptr;
  }
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = fmt::format("no display to open a window on ({}); run with --headless", SDL_GetError());
    return nullptr;
  }
  // Made only after SDL's video has started, since the destructor shuts it down again. From here
  // on an early return undoes that start, and both handles stay null until created.
  std::unique_ptr<Window> window(new Window());
  const std::string driver = SDL_GetCurrentVideoDriver();
  if (!driverAsked && (driver == "offscreen" || driver == "dummy")) {
    error = "no display to open a window on (only SDL's off-screen driver started); run with --headless";
    return nullptr;
  }

#if defined(__ANDROID__)
  window->es_ = true;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
#endif
  // SDL reads these attributes when the window and its context are created, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
  if (!window->window_) {
    error = fmt::format("cannot open a {}x{} window: {}", options.width, options.height, SDL_GetError());
    return nullptr;
  }
  window->context_ = SDL_GL_CreateContext(window->window_);
  if (!window->context_) {
    error = fmt::format("cannot create an OpenGL {} context: {}", window->es_ ? "ES 3.0" : "3.3 core",
                        SDL_GetError());
    return nullptr;
  }
  SDL_GL_MakeCurrent(window->window_, window->context_);
  window->SetVSyncCount(options.vSyncCount);
  const glm::ivec2 size = window->drawableSize();
  // Looked up at run time, which needs the context made current above; if the lookup gives null,
  // the log line falls back to a fixed text.
  auto glString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* renderer = glString ? glString(0x1F01 /* GL_RENDERER */) : nullptr;
  Log::Tracef("window: {}x{} pixels, {}, {}", size.x, size.y, options.fullscreen ? "full screen" : "windowed",
              renderer ? renderer : "unknown GL renderer");
  return window;
}

Window::~Window() {
  // The context goes before its window, and the video subsystem last.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

glm::ivec2 Window::windowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

void Window::SetVSyncCount(int count) {
  if (count < 0) count = 0;
  // The field starts at -1, so the first call gets past this test even for 0.
  if (count == vSyncCount_) return;
  vSyncCount_ = count;
  // The field keeps the count asked for: if 2 is refused, the interval becomes 1 while
  // `vSyncCount()` still reports 2, and asking for 2 again does nothing.
  if (SDL_GL_SetSwapInterval(count) != 0 && count > 1) SDL_GL_SetSwapInterval(1);
}

void Window::SetFullScreen(bool on) { SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); }

void Window::Present() { SDL_GL_SwapWindow(window_); }

}  // namespace fs
