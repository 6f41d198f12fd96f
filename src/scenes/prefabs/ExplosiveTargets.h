#pragma once
// The mission's explosive targets, built from primitives on the explosive-target layer (10):
// a computer, an enemy jeep, a machine-gun post and an enemy helicopter. Each carries a
// `MyExplosiveObject` of its kind with an explosion sound; the gun post and the helicopter
// show a damage bar across the top of the screen.
#include <glm/glm.hpp>

#include "core/HitLayers.h"

namespace fs {

class MyExplosiveObject;
class SceneObject;

/// Layer of the explosive targets: the weapon's hits reach their `MyExplosiveObject` there.
inline constexpr int kExplosiveTargetLayer = LayerIndex(HitLayer::MissionTarget);

struct ExplosiveTargetSpec {
  glm::vec3 position{0};  // metres
  float yaw = 0;          // degrees
  float hitPoints = 100;
  bool countAsEnemy = false;
};

/// A desk with a screen and a tower; smoke rises from it once it is destroyed.
MyExplosiveObject& MakeComputerTarget(const ExplosiveTargetSpec& spec);
/// An olive jeep with four wheels that fly off, and a marker above it.
MyExplosiveObject& MakeEnemyJeep(const ExplosiveTargetSpec& spec);
/// Sandbags, a tripod and a gun barrel; the gun (its third child) goes when it is destroyed.
MyExplosiveObject& MakeMachineGunPost(const ExplosiveTargetSpec& spec);
/// A helicopter hovering `spec.position`, a pilot in its cockpit (`heliEnemyDamage`) and a
/// wreck shown on the ground below once it explodes.
MyExplosiveObject& MakeHelicopter(const ExplosiveTargetSpec& spec);

}  // namespace fs
