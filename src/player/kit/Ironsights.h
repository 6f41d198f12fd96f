#pragma once
// The gun's place in front of the view: the weapon bob while walking, the lowering during a
// weapon switch, the centring while zoomed and the kick of each shot; and the reload state.
//
// It moves the weapon mesh (the child of the weapon slot that is drawn), never the slot itself.
// Offsets are in metres in the camera's local axes.
#include <glm/glm.hpp>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class FPSPlayer;
class FPSRigidBodyWalker;
class SceneObject;
class Transform;
class WeaponBehavior;

class Ironsights : public Behaviour {
 public:
  /// The weapon in hand: its slot transform, slot object and behaviour.
  Ref<Transform> gun;
  Ref<SceneObject> gunObj;
  Ref<WeaponBehavior> WeaponBehaviorComponent;
  Ref<FPSRigidBodyWalker> FPSWalkerComponent;
  Ref<FPSPlayer> FPSPlayerComponent;

  /// The weapon's reload is under way.
  bool reloading = false;
  /// Vertical offset a switch lowers the gun by (0 once it is up).
  float switchMove = 0;
  /// Bob height and sway at walking speed, and its cycles per metre walked.
  float bobAmount = 0.02f;
  float bobRate = 0.9f;
  /// Kick back per shot, metres, recovered at `kickRecovery` per second.
  float kickBack = 0.04f;
  float kickRecovery = 6.0f;

  void Awake() override;
  void LateUpdate() override;
  /// Pushes the gun back by one shot's kick.
  void Kick();

  /// The offset applied this frame (for the camera's bob and for tests).
  glm::vec3 offset() const { return offset_; }

 private:
  float bobPhase_ = 0;
  float kick_ = 0;
  float currentSwitch_ = 0;
  glm::vec3 offset_{0};
};

}  // namespace fs
