#pragma once
// One blast of an explosive, a mine or a rocket: what lies within its radius takes its damage.
#include <cstdint>
#include <functional>
#include <unordered_set>

#include <glm/glm.hpp>

#include "platform/kits/rocket/Explosion.h"
#include "platform/object/Ref.h"

namespace fs {

class Collider;
class Object;
class Transform;

struct BlastResult {
  int npcsHit = 0;
  int pathEnemiesKilled = 0;
  bool playerHit = false;
  /// Explosive mission targets, breakables, zombies and civilians a rocket reached.
  int targetsHit = 0;
};

/// Hands one blast to its receivers: every NPC with a damage component (as an explosion),
/// every path enemy (it dies), the player's body, and loose bodies (thrown outward). Each
/// receiver takes the blast once however many of its colliders are reached: the first share
/// it is handed counts.
class BlastDispatch {
 public:
  /// `damage` at the centre, `pushForce` newton seconds on loose bodies there; `source` is the
  /// exploding object's transform (may be null); `includePlayer` false spares the player.
  BlastDispatch(glm::vec3 centre, float damage, float pushForce, Transform* source, bool includePlayer = true);

  /// `collider` is reached with `share` (0..1) of the blast, travelling along `away` (unit).
  void Reach(Collider& collider, float share, glm::vec3 away);
  const BlastResult& result() const { return result_; }
  /// A rocket's blast also takes hit points from the explosive mission targets, breakables,
  /// zombies and civilians it reaches (a grenade's or a barrel's leaves them to the shots).
  void ReachTargets() { reachTargets_ = true; }

 private:
  glm::vec3 centre_;
  float damage_;
  float pushForce_;
  Transform* source_;
  bool includePlayer_;
  bool reachTargets_ = false;
  BlastResult result_;
  std::unordered_set<const Object*> done_;
};

/// Damages everything within `radius` metres of `centre` (see `BlastDispatch`). Damage falls
/// off to a quarter at the edge.
BlastResult ApplyBlast(glm::vec3 centre, float radius, float damage, float pushForce, Transform* source,
                       bool includePlayer = true);

/// Damages what the launcher kit's blast reached (a rocket's), each collider with its share;
/// the mission's targets and the endless modes' bodies take it too (see `ReachTargets`).
BlastResult ApplyBlast(const Explosion& blast, float damage, float pushForce, Transform* source,
                       bool includePlayer = true);

/// The layers whose colliders shield a rocket's blast: walls and props, breakables and the
/// mission's targets. Bodies (soldiers, zombies, civilians, the player) do not shield one
/// another.
uint32_t BlastOccluderLayers();

/// A handler for a launcher of the launcher kit (the player's, a car's mounted launchers)
/// that damages through `ApplyBlast` as the player's own blast, then tells `onResult` (if
/// set). `source` is the launcher or the vehicle; it may be gone by the time the rocket bursts.
ExplosionHandler BlastDamage(float damage, float pushForce, Ref<Transform> source,
                             std::function<void(const BlastResult&)> onResult = {});

}  // namespace fs
