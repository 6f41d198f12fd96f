#pragma once
// Game tests on the combat range: the real rig, the real physics, the practice targets, and a
// mission screen that writes down what the player's weapons and body tell it.
#include <string>
#include <vector>

#include "player/InputControl.h"
#include "player/PlayerWeapons.h"
#include "player/SmoothMouseLook.h"
#include "player/kit/CameraControl.h"
#include "player/kit/CombatHud.h"
#include "player/kit/FPSPlayer.h"
#include "player/kit/WeaponBehavior.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/Runtime.h"
#include "npc/CharacterDamage.h"
#include "scenes/prefabs/CombatRange.h"
#include "scenes/prefabs/RangeTargets.h"
#include "support/GameTest.h"

namespace fs::test {

class RecordingHud final : public CombatHud {
 public:
  std::vector<float> jacketDamage;
  std::vector<bool> zoomSlider;
  bool grabHint = false;
  bool reloading = false;
  bool run = false;
  bool autoFire = false;
  int targetIndicatorHidden = 0;

  void ZoomSliderActive(bool active) override { zoomSlider.push_back(active); }
  void JacketDamage(float damage) override { jacketDamage.push_back(damage); }
  void GrabGun(bool show) override { grabHint = show; }
  void showTargetDistanceIndicator(bool show) override { targetIndicatorHidden += show ? 0 : 1; }
  void SetReloading(bool r) override { reloading = r; }
  void ShowRun(bool show) override { run = show; }
  bool IsAutoShooting() const override { return autoFire; }
};

class RangeTest : public GameTest {
 protected:
  /// Loads the combat range and puts a recording mission screen in it.
  void LoadRange() {
    Load("CombatRange");
    hud = &CreateObject("RecordingHud").AddComponent<RecordingHud>();
    runtime().WakePending();
    StepFrames(1);
  }

  SceneObject& Object(std::string_view name) {
    SceneObject* o = FindObject(name);
    if (!o) ADD_FAILURE() << "no object " << name;
    return *o;
  }
  PlayerWeapons& weapons() { return *FindObjectOfType<PlayerWeapons>(); }
  FPSPlayer& player() { return *FindObjectOfType<FPSPlayer>(); }
  InputControl& input() { return *FindObjectOfType<InputControl>(); }
  SmoothMouseLook& look() { return *FindObjectOfType<SmoothMouseLook>(); }
  Transform& camera() { return FindWithTag("MainCamera")->transform(); }

  /// A real ray from 5 m in front of `point` straight at it.
  RaycastHit RayAt(glm::vec3 point, uint32_t mask = WeaponBehavior::kShotMask) {
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(point - glm::vec3(0, 0, 5), {0, 0, 1}, hit, 10, mask, QueryTriggers::Ignore));
    return hit;
  }
  /// The real hit of a ray from 5 m in front of `object` on that object's own collider, even
  /// where another collider around it comes first.
  RaycastHit RayOn(SceneObject& object) {
    const glm::vec3 point = object.transform().position();
    for (const RaycastHit& hit : Physics::RaycastAll(point - glm::vec3(0, 0, 5), {0, 0, 1}, 10,
                                                     WeaponBehavior::kShotMask, QueryTriggers::Ignore)) {
      if (hit.gameObject() == &object) return hit;
    }
    ADD_FAILURE() << "no ray reaches " << object.name();
    return {};
  }
  /// Turns the view so the camera looks at `point`, as the look would leave it.
  void AimAt(glm::vec3 point) {
    const glm::vec3 d = glm::normalize(point - camera().position());
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    const float pitch = glm::degrees(std::asin(d.y));
    look().rotationY = pitch;
    camera().SetLocalRotation(Euler({-pitch, yaw, 0}));
  }

  /// What a practice target has taken, whatever its kind.
  static float Taken(const SceneObject& o) {
    float sum = 0;
    if (auto* t = o.GetComponent<CharacterDamage>()) sum += kSoldierHitPoints - t->hitPoints;
    if (auto* t = o.GetComponent<RangeZombie>()) sum += t->damageTaken;
    if (auto* t = o.GetComponent<RangeCivilian>()) sum += t->damageTaken;
    if (auto* t = o.GetComponent<RangeMissionExplosive>()) sum += t->damageTaken;
    if (auto* t = o.GetComponent<RangeBreakable>()) sum += t->damageTaken;
    if (auto* t = o.GetComponent<RangeFruit>()) sum += t->damageTaken;
    return sum;
  }

  RecordingHud* hud = nullptr;
};

}  // namespace fs::test
