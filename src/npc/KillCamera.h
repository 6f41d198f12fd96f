#pragma once
// The finishing shot as a kill camera. When the enemy whose death ends the mission (the last
// path enemy, or on levels that choose it the last enemy of any kind) is in the player's sights
// and fired upon, the round does not land at once: a slow bullet leaves the muzzle, the view
// follows it from its own camera in slow motion to the target, its closing shot plays on the
// impact, and then the player's view, controls and the normal time scale come back.
//
// Coming back is guaranteed: when the bullet lands, when the target dies of something else on
// the way, when the flight outlasts `maxFlightSeconds` of unpaused real time, and when this
// component goes away. The time scale is put back to 1 only while it still is the slow scale
// this set, so a pause taken during the flight (scale 0) is left to its own "Resume".
#include <vector>

#include <glm/glm.hpp>

#include "npc/BulletMover.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Runtime.h"
#include "core/FinishingShot.h"

namespace fs {

class Camera;
class SceneObject;

class KillCamera : public FinishingShot {
 public:
  /// The slow bullet: a `BulletMover` with its trail and a child "Camera" (camera and animator).
  Prefab bullet;
  /// Time scale while the bullet flies.
  float slowTimeScale = 0.4f;
  /// The last enemy of any kind gets the finishing shot, not only the last path enemy.
  bool lastEnemyOfAnyKind = false;
  /// Real seconds (pauses not counted) after which the view comes back whatever happened.
  float maxFlightSeconds = 8;
  /// Real seconds the closing shot holds after the impact.
  float finishHoldSeconds = 1.2f;
  /// What is held while the bullet's camera has the view: the player's look and body mover,
  /// his HUD.
  std::vector<Ref<Behaviour>> heldControls;

  bool TakeShot(const RaycastHit& hit, glm::vec3 muzzle) override;
  void OnDisable() override;
  void OnDestroy() override;

  /// A bullet is in flight and its camera has the view.
  bool isFollowing() const { return following_; }
  BulletMover* flyingBullet() const { return bullet_.get(); }

 private:
  /// The object of the enemy whose death would end the mission, when `hit` is on it.
  SceneObject* FinishTarget(SceneObject& hit) const;
  bool TargetAlive() const;
  void Begin(BulletMover& flying);
  void End();
  Routine Follow();

  bool following_ = false;
  Ref<BulletMover> bullet_;
  Ref<SceneObject> target_;
  glm::vec3 localAim_{0};  // the hit point in the target's own space: the bullet homes on it
  std::vector<Ref<Camera>> hiddenCameras_;
  std::vector<Ref<Behaviour>> heldNow_;
  Ref<Camera> bulletCamera_;
};

}  // namespace fs
