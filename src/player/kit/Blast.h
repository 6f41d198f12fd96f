#pragma once
// One blast of an explosive or a mine: what lies within its radius takes its damage.
#include <glm/glm.hpp>

namespace fs {

class Transform;

struct BlastResult {
  int npcsHit = 0;
  int pathEnemiesKilled = 0;
  bool playerHit = false;
};

/// Damages everything within `radius` metres of `centre`: every NPC with a damage component
/// (as an explosion), every path enemy (it dies), and the player's body; loose bodies are
/// thrown outward by `pushForce`. Damage falls off to a quarter at the edge. `source` is the
/// exploding object's transform (may be null); `includePlayer` false spares the player.
BlastResult ApplyBlast(glm::vec3 centre, float radius, float damage, float pushForce, Transform* source,
                       bool includePlayer = true);

}  // namespace fs
