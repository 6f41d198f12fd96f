#pragma once
// Moves its object (the camera) after a vehicle, in one of two views:
//   - Chase: behind and above the vehicle, looking at a point over it; the position and the
//     heading follow smoothly, the heading by the vehicle's course on the ground (not its roll
//     or pitch), and a sphere cast from the vehicle keeps the camera on the near side of
//     walls and props so it never looks through them.
//   - Cockpit: fixed in the vehicle at the driver's eyes, turning with it.
// It runs in LateUpdate, after the frame's movement.
//
// Units: metres, seconds; sharpness values are per second (the share of the remaining gap
// closed each second is 1 - e^-sharpness).
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Transform;
class Rigidbody;

enum class VehicleView { Chase, Cockpit };

class VehicleCamera final : public Behaviour {
 public:
  /// The vehicle followed.
  Ref<Transform> target;
  VehicleView view = VehicleView::Chase;
  /// Chase view: metres behind and above the vehicle, and the point it looks at, metres above
  /// the vehicle's origin.
  float distance = 6.5f;
  float height = 2.2f;
  float lookHeight = 1.0f;
  /// How quickly the chase camera follows the vehicle's position and its heading.
  float followSharpness = 8;
  float headingSharpness = 4;
  /// Radius of the sphere kept clear of walls, metres, and the layers that stop it.
  float clearance = 0.3f;
  uint32_t obstacleMask = 0xFFFFFFFFu & ~(1u << 2);
  /// Cockpit view: the driver's eyes, metres in the vehicle's own space.
  glm::vec3 cockpitOffset{-0.35f, 1.15f, 0.1f};

  /// Switches between the chase and the cockpit view.
  void ToggleView();
  /// Puts the camera where it belongs at once, without smoothing (after a reset or a switch
  /// of vehicle).
  void Snap();
  /// Whether the last chase placement was pulled in by something in the way.
  bool blocked() const { return blocked_; }

  void LateUpdate() override;

 private:
  void Place(float dt, bool snap);

  glm::vec3 smoothed_{0};
  glm::vec3 heading_{0, 0, 1};
  bool placed_ = false;
  bool blocked_ = false;
};

}  // namespace fs
