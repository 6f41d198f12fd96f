#pragma once
// A perspective camera looking along its object's forward (+Z) axis. Every enabled camera
// draws, in increasing `depth`; a gun camera over the world camera clears depth only.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/object/Component.h"

namespace fs {

class Camera final : public Component {
 public:
  enum class ClearFlags {
    Skybox,      // the scene's sky gradient
    SolidColor,  // `backgroundColor`
    Depth,       // keep what earlier cameras drew, clear depth only
    Nothing,
  };

  /// Vertical field of view in degrees; a scope zooms by narrowing it.
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;   // metres
  float farClipPlane = 1000;    // metres
  ClearFlags clearFlags = ClearFlags::Skybox;
  glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1};
  /// Drawing order among cameras: lower first.
  float depth = 0;
  /// Bit n set: objects on layer n are drawn.
  uint32_t cullingMask = 0xFFFFFFFFu;
  bool enabled = true;
  /// A shake of the drawn view only: a turn about the camera's own axes (pitch, yaw, roll,
  /// degrees) and a shift along them (metres). The object's transform, which the aim is taken
  /// from, stays where it is.
  glm::vec3 shakeAngles{0};
  glm::vec3 shakeOffset{0};

  /// World to view space (left-handed: +X right, +Y up, +Z forward).
  glm::mat4 ViewMatrix() const;
  /// View to clip space for a screen of `aspect` = width / height.
  glm::mat4 ProjectionMatrix(float aspect) const;
  /// Where a world point lands on a screen of `screenSize` pixels: x, y in pixels from the top
  /// left (y down, as the UI has it), z the distance in front of the camera in metres (negative
  /// behind it).
  glm::vec3 WorldToScreenPoint(glm::vec3 world, glm::vec2 screenSize) const;
  /// The same on the current screen (`Screen::size()`).
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;

  /// The main camera: the first enabled camera tagged "MainCamera" on an active object, else
  /// the first enabled camera; nullptr when there is none.
  static Camera* main();
  /// Every enabled camera on an active object, in drawing order (depth, then creation).
  static void CollectDrawOrder(std::vector<Camera*>& out);
};

}  // namespace fs
