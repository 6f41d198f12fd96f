#include "hud/MarkedTargets.h"

#include "hud/TargetRenderer.h"
#include "npc/AI.h"
#include "npc/EnemyAi.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"

namespace fs {

int MarkedTargets::Mark(SceneObject& enemy) {
  int marked = 0;
  for (MeshRenderer* look : enemy.GetComponentsInChildren<MeshRenderer>(true)) {
    SceneObject& part = look->gameObject();
    // A part that is its own hit box keeps it: the glasses show, they do not disarm.
    if (part.GetComponent<TargetRenderer>() || part.GetComponent<Collider>()) continue;
    part.AddComponent<TargetRenderer>();
    ++marked;
  }
  // A soldier drawn by his model: the model is the look to outline (it holds no hit box).
  for (ModelRenderer* look : enemy.GetComponentsInChildren<ModelRenderer>(true)) {
    SceneObject& part = look->gameObject();
    if (part.GetComponent<TargetRenderer>()) continue;
    part.AddComponent<TargetRenderer>();
    ++marked;
  }
  return marked;
}

void MarkedTargets::Update() {
  untilNext_ -= Time::DeltaTime();
  if (untilNext_ > 0) return;
  untilNext_ = kInterval;
  for (AI* ai : FindObjectsOfType<AI>()) {
    if (ai->factionNum != 1) Mark(ai->gameObject());
  }
  for (EnemyAi* enemy : FindObjectsOfType<EnemyAi>()) Mark(enemy->gameObject());
}

}  // namespace fs
