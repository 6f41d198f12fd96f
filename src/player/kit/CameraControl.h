#pragma once
// The first-person camera: follows the player's body at eye height, rolls with the lean,
// narrows the field of view (of the `Camera` on its object) while zooming, and tells whether
// the view is third person.
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class FPSPlayer;
class FPSRigidBodyWalker;
class SmoothMouseLook;
class SceneObject;
class Transform;

class CameraControl : public Behaviour {
 public:
  /// The player's body (input, body mover, player body, iron sights).
  Ref<SceneObject> playerObj;
  /// The weapon in hand (set by the weapon rig on each switch).
  Ref<Transform> gun;
  bool thirdPersonActive = false;

  /// Field of view now, at rest (the player's setting), and wanted while zoomed, degrees.
  float fieldOfView = 60;
  float defaultFov = 60;
  float zoomFov = 60;
  /// How fast the field of view follows, per second.
  float zoomSpeed = 10;
  /// Roll of the view at full lean, degrees.
  float leanRoll = 10;
  /// Share of the weapons' recoil that wears off per second.
  float recoilRecovery = 8;

  void Awake() override;
  void LateUpdate() override;

 private:
  Ref<FPSRigidBodyWalker> walker_;
  Ref<FPSPlayer> body_;
  Ref<SmoothMouseLook> look_;
};

}  // namespace fs
