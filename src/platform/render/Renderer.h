#pragma once
// The renderer: draws every camera's view of the scene, then the UI, at frame step 6, and
// presents the frame.
//
// Meshes are the primitives of `MeshRenderer`s over their surfaces' detail textures, lit by
// the scene's sun (`Light::Sun`) with its shadow map, the nearest `Lamp`s and the scene's
// `RenderSettings` (hemisphere ambient, fog, sky); `RenderSettings::quality` decides the
// shadows, lamps, particles and edge smoothing (FXAA). Per camera, in increasing depth: clear
// (colour, depth only or nothing), the shadow map for a camera that clears, opaque and
// emissive meshes front to back, the sky wherever they left the background, bullet-hole
// decals, transparent meshes back to front, the effect particles, then outlined targets over
// everything. The UI's draw lists come from the registered `UiDrawSource`s and are
// drawn through Dear ImGui on top.
//
// F12 saves a screenshot to the data directory. The renderer never pumps SDL events; the
// keyboard state it reads is the one the input facility's pump keeps.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Particles.h"
#include "platform/render/Png.h"
#include "platform/render/ResolutionGovernor.h"
#include "platform/render/UiDrawSource.h"
#include "platform/runtime/System.h"
#include "platform/window/Window.h"

namespace fs {

class Renderer final : public System {
 public:
  /// Opens the window and prepares drawing. Returns nullptr, with one line in `error`, when
  /// there is no display or the GL context or shaders cannot be had.
  static std::unique_ptr<Renderer> Create(const WindowOptions& options, std::string& error);
  ~Renderer() override;

  void Render() override;

  Window& window() const { return *window_; }
  /// The framebuffer's size in pixels.
  glm::ivec2 screenSize() const { return window_->drawableSize(); }

  /// Adds a source of UI draw lists; the sources draw in the order added, later ones over
  /// earlier ones. A source must stay alive while registered; adding one twice adds nothing.
  void AddUiSource(UiDrawSource* source);
  /// Unregisters `source`; nothing happens when it is not registered.
  void RemoveUiSource(const UiDrawSource* source);

  /// Keeps a copy of every presented frame (a read-back each frame) so `lastFrame` and
  /// `WriteScreenshot` have it.
  void SetKeepLastFrame(bool keep) { keepLastFrame_ = keep; }
  /// The last frame kept; empty before the first one.
  const RgbaImage& lastFrame() const { return lastFrame_; }
  /// Writes the last kept frame as PNG; false with one line in `error` on failure.
  bool WriteScreenshot(const std::filesystem::path& file, std::string& error) const;

  /// The effect particles drawn in the world (see Particles.h for the game's way in).
  ParticlePool& particles() { return particles_; }
  void OnSceneUnloading(Scene& scene) override;

  struct FrameStats {
    int cameras = 0;
    int meshes = 0;      // mesh draws, outline shells and decals included
    int particles = 0;   // effect sprites drawn
    int viewWidth = 0;   // pixels the 3D view was drawn at (the window's, or fewer when scaled)
    int viewHeight = 0;
    int uiCommands = 0;
  };
  const FrameStats& stats() const { return stats_; }

 private:
  struct Gpu;
  explicit Renderer(std::unique_ptr<Window> window);

  std::unique_ptr<Window> window_;
  std::unique_ptr<Gpu> gpu_;
  std::vector<UiDrawSource*> uiSources_;
  bool keepLastFrame_ = false;
  bool f12WasDown_ = false;
  RgbaImage lastFrame_;
  FrameStats stats_;
  ParticlePool particles_;
  ResolutionGovernor governor_;
};

}  // namespace fs
