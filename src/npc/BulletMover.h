#pragma once
// The slow bullet: flies from where it is launched to a hit point, slowly first and faster
// over the second half of the way, facing it; near the end it tells its camera to close in
// on the impact (the "Finish" bool of the animator on its child "Camera"). What it passes
// through on the way decides the kill: a path enemy dies of it, a soldier takes 1000 on a
// "Flesh" or "Head" collider; colliders with other tags are flown through. A bullet fired at a
// body (the kill camera's) ends only on that body: it leaves from the muzzle, not from the eye
// whose ray struck the target, so its line may graze someone the eye's line passed by (the
// friendly soldier at his post, a path enemy walking past), and he is flown by untouched.
//
// Its trail is child 0 and the child named "Laser". Units: metres, metres per second of game
// time, seconds.
#include <unordered_set>

#include <glm/glm.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/event/Event.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Runtime.h"

namespace fs {

class Collider;
class SceneObject;

class BulletMover : public Behaviour {
 public:
  bool fire = false;
  /// The hit point it flies to.
  glm::vec3 targetPoint{0};
  /// Distance to `targetPoint` now, and at launch.
  float distance = 5000;
  float targetDistance = 5;
  /// Played on impact.
  AudioClip deathSound;
  /// Blood burst spawned on impact.
  Prefab blood;

  /// Raised once, when it strikes a body ("Flesh" or "Head").
  Event<> onImpact;

  static constexpr float kSlowSpeed = 10;
  static constexpr float kFastSpeed = 28;
  /// Within this of the hit point the camera's closing shot starts.
  static constexpr float kFinishDistance = 2;
  /// Seconds the bullet stays after its impact, and the blood burst lasts.
  static constexpr float kAfterImpact = 2;
  static constexpr float kBloodTime = 0.5f;

  /// Launches it at `point`.
  void BulletFired(glm::vec3 point);
  /// Launches it at `point` on `body`: only the colliders of `body` and its children end the
  /// flight (once `body` is gone, nothing does).
  void BulletFired(glm::vec3 point, SceneObject& body);
  void Update() override;
  /// What it enters on its way (its sweep calls this too, once per collider).
  void OnTriggerEnter(Collider& other) override;

  bool impacted() const { return impacted_; }

 private:
  void Sweep(glm::vec3 from, glm::vec3 to);
  void HideTrail();
  void Impact();
  /// Whether `OnTriggerEnter` ends the flight on what `other` belongs to.
  bool InTheWay(const SceneObject& other) const;
  bool impacted_ = false;
  bool finishShown_ = false;
  bool aimed_ = false;
  Ref<SceneObject> body_;
  std::unordered_set<const Collider*> entered_;
};

}  // namespace fs
