#include "scenes/prefabs/PathEnemy.h"

#include <algorithm>

#include "core/HitLayers.h"
#include "npc/EnemyAi.h"
#include "npc/kit/RemoveBody.h"
#include "platform/animation/Animation.h"
#include "platform/object/SceneObject.h"
#include "platform/pathmove/PathMover.h"
#include "scenes/prefabs/Soldier.h"

namespace fs {
namespace {

constexpr int kFaction = 2;

/// Every "Flesh" tag under `root` but its own goes: the spawner counts the living by their
/// "Flesh" objects, one a path enemy, none a dead body.
void OneFleshObject(SceneObject& root, bool keepRoot) {
  for (Transform* part : root.GetComponentsInChildren<Transform>(true)) {
    SceneObject& o = part->gameObject();
    if ((&o != &root || !keepRoot) && o.CompareTag(TagName(HitTag::Flesh))) o.SetTag("Untagged");
  }
}

SceneObject& BuildPathEnemyBody() {
  SceneObject& body = BuildDeadSoldier(kFaction);
  OneFleshObject(body, false);
  if (auto* removal = body.GetComponent<RemoveBody>()) removal->SetEnabled(true);
  return body;
}

}  // namespace

SceneObject& BuildPathEnemy(const PathEnemySpec& spec) {
  const SoldierFigure figure = BuildSoldierFigure("PathEnemy", kFaction);
  SceneObject& root = *figure.root;
  OneFleshObject(root, true);
  auto& anim = *root.GetComponent<Animation>();
  anim.SetWrapMode(WrapMode::Loop);
  if (AnimationState* shoot = anim.GetState("shoot")) shoot->wrapMode = WrapMode::Once;

  auto& mover = root.AddComponent<PathMover>();
  mover.path = spec.route;
  mover.speed = spec.walkSpeed;
  mover.moveToPath = true;
  mover.loopType = PathLoop::Loop;
  mover.facing = PathFacing::Level;
  mover.turnSpeed = 360;

  auto& enemy = root.AddComponent<EnemyAi>();
  enemy.anim = anim;
  enemy.muzzleFlash = figure.flash;
  enemy.damagePower = spec.damagePower;
  enemy.deadReplacement = BuildPathEnemyBody;
  // The route's attack waypoints: a scene event of the route, as the level lays it out.
  mover.waypointReached.AddListener([e = Ref<EnemyAi>(&enemy), stops = spec.attackWaypoints](int index) {
    if (e && std::find(stops.begin(), stops.end(), index) != stops.end()) e->Attack();
  });
  root.SetLayerRecursively(LayerIndex(HitLayer::Npc));
  return root;
}

Prefab PathEnemyPrefab(PathEnemySpec spec) {
  return [spec]() -> SceneObject& { return BuildPathEnemy(spec); };
}

}  // namespace fs
