#include "vehicles/JeepLogic.h"

#include "platform/audio/AudioSource.h"
#include "platform/kits/vehicle/AiDriver.h"
#include "platform/navigation/NavAgent.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "vehicles/RiderSenses.h"
#include "vehicles/WheelModels.h"

namespace fs {
namespace {

void SetEnabledIfAny(Behaviour* b, bool enabled) {
  if (b) b->SetEnabled(enabled);
}

}  // namespace

void JeepLogic::Start() {
  if (driver) {
    jeepGameObject = driver->transform();
    driver->pathEnded.AddListener([self = Ref<JeepLogic>(this)] {
      if (self) self->JeepHasReachedEndPoint();
    });
  }
  enemies_AI.assign(enemies.size(), nullptr);
  for (size_t i = 0; i < enemies.size(); ++i) {
    if (!enemies[i]) continue;
    // A riding soldier's agent would hold him to the ground; his body never pushes the jeep
    // (not even standing beside it after getting down).
    SetEnabledIfAny(enemies[i]->gameObject().GetComponent<NavAgent>(), false);
    IgnoreJeep(*enemies[i]);
    if (auto* senses = enemies[i]->gameObject().GetComponent<RiderSenses>()) {
      enemies_AI[i] = senses;
      DisableEnemySenses(*senses);
    }
  }
}

void JeepLogic::IgnoreJeep(Transform& rider) {
  if (!jeepGameObject) return;
  for (Collider* mine : jeepGameObject->gameObject().GetComponents<Collider>()) {
    for (Collider* theirs : rider.gameObject().GetComponentsInChildren<Collider>(true)) {
      Physics::IgnoreCollision(*mine, *theirs);
    }
  }
}

void JeepLogic::RejoinOwnBodies(Transform& rider) {
  // Riding, his parts became parts of the jeep's body; taken off it they would stay there, on
  // the jeep where no shot finds him. Each part rejoins the world, now under his own bodies.
  for (Collider* part : rider.gameObject().GetComponentsInChildren<Collider>()) {
    if (!part->enabled()) continue;
    part->SetEnabled(false);
    part->SetEnabled(true);
  }
}

void JeepLogic::DisableEnemySenses(RiderSenses& rider) {
  rider.SensesOff();
  gameObject().SetLayer(kRidingLayer);
}

void JeepLogic::EnableEnemySenses(RiderSenses& rider) {
  rider.SensesOn();
  gameObject().SetLayer(kUnloadedLayer);
}

void JeepLogic::Update() {
  // Held upright on its path: only the turn about the vertical is kept.
  if (!jeepGameObject || unloaded_) return;
  const glm::quat r = jeepGameObject->localRotation();
  glm::quat upright(r.w, 0, r.y, 0);
  const float length = glm::length(upright);
  if (length < 1e-4f) return;
  upright /= length;
  quaternion = upright;
  jeepGameObject->SetLocalRotation(upright);
}

void JeepLogic::PlayJeepRunningAudioSource() {
  if (jeepAudioSource) jeepAudioSource->SetEnabled(true);
}

void JeepLogic::JeepHasReachedEndPoint() {
  if (unloaded_) return;
  unloaded_ = true;
  StartRoutine("Unload", Unload());
}

Routine JeepLogic::Unload() {
  // 1. The jeep holds still, the decorative rider goes.
  if (jeep_Rigidbody) jeep_Rigidbody->SetFreezeRotation(true);
  if (fakeEnemy) fakeEnemy->SetActive(false);
  // 2. A moment's pause.
  co_await Seconds(1);
  // 3. The jeep is a free body again, its tyres stop.
  if (jeep_Rigidbody) {
    jeep_Rigidbody->SetKinematic(false);
    jeep_Rigidbody->SetFreezeRotation(true);
  }
  for (const auto& tyres : tyresAnimator) {
    if (tyres) tyres->SetEnabled(false);
  }
  // 4. The riders get down and fight.
  for (size_t i = 0; i < enemies.size(); ++i) {
    if (!enemies[i]) continue;
    Transform& rider = *enemies[i];
    // He steps down on his side of the jeep, clear of its body.
    const glm::vec3 seat = rider.localPosition();
    const glm::vec3 ground = jeepGameObject ? jeepGameObject->TransformPoint({seat.x < 0 ? -kStepOut : kStepOut, 0, seat.z})
                                            : rider.position();
    rider.SetParent(nullptr);
    RejoinOwnBodies(rider);
    if (!rider.gameObject().activeSelf()) rider.gameObject().SetActive(true);
    if (auto* agent = rider.gameObject().GetComponent<NavAgent>()) {
      agent->SetEnabled(true);
      agent->Warp(ground);
    }
    if (i < enemies_AI.size() && enemies_AI[i]) EnableEnemySenses(*enemies_AI[i]);
  }
  // 5. The driver's work is done.
  if (driver) driver->SetEnabled(false);
}

}  // namespace fs
