#pragma once
// The game's window and its OpenGL context (3.3 core on the desktop, ES 3.0 on phones).
//
// The window never pumps SDL events: the input facility owns the event queue. Whoever draws
// reads `drawableSize()` every frame, so a resize needs no event here.
#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace fs {

struct WindowOptions {
  std::string title = "Fieldstrike";
  int width = 1280;   // pixels
  int height = 720;   // pixels
  bool fullscreen = false;
  /// Not shown on screen (tests and benchmarks render into it all the same).
  bool hidden = false;
  /// Swap interval: 0 presents at once, 1 waits for every vertical blank.
  int vSyncCount = 1;
};

class Window {
 public:
  /// Opens the window and makes its GL context current. Returns nullptr, with one line in
  /// `error` saying why, when there is no display or the context cannot be had.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Size of the framebuffer in pixels (larger than the window on high-density screens).
  glm::ivec2 drawableSize() const;
  /// Size of the window in screen coordinates.
  glm::ivec2 windowSize() const;
  /// Follows the game's vertical-sync setting (0: off, 1 or more: every n-th blank); a driver
  /// that refuses n gets 1.
  void SetVSyncCount(int count);
  int vSyncCount() const { return vSyncCount_; }
  /// Covers the desktop (a borderless full-screen window at the desktop's resolution) or goes
  /// back to a window.
  void SetFullScreen(bool on);
  /// Presents the frame drawn into the back buffer.
  void Present();

  SDL_Window* sdlWindow() const { return window_; }
  void* glContext() const { return context_; }
  /// True for an OpenGL ES context (shaders then start with `#version 300 es`).
  bool isEs() const { return es_; }

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool es_ = false;
  int vSyncCount_ = -1;
};

}  // namespace fs
