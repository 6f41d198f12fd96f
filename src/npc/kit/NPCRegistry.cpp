/*
 * Keeps a list of NPCs without duplicates and picks a target from it in two passes. The nearest
 * hostile NPC is found first, then the player is measured against that distance. The result is
 * written straight into the searching NPC.
 */
#include "npc/kit/NPCRegistry.h"

#include <algorithm>
#include <limits>

#include "npc/AI.h"
#include "npc/kit/PlayerLink.h"
#include "platform/object/SceneObject.h"

namespace fs {

void NPCRegistry::Register(AI& ai) {
  if (std::find(Npcs.begin(), Npcs.end(), Ref<AI>(ai)) == Npcs.end()) Npcs.emplace_back(ai);
}

void NPCRegistry::Unregister(AI& ai) {
  // Entries whose NPC no longer exists are dropped along the way.
  std::erase_if(Npcs, [&](const Ref<AI>& r) { return !r || r == &ai; });
}

void NPCRegistry::FindClosestTarget(AI& npc, float range, int faction) {
  if (faction == 1 && npc.huntPlayer) return;
  const glm::vec3 from = npc.transform().position();

  AI* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::infinity();
  for (const Ref<AI>& entry : Npcs) {
    AI* other = entry.get();
    if (!other || other == &npc || !other->enabled() || !other->gameObject().activeInHierarchy()) {
      continue;
    }
    if (!AI::Hostile(faction, other->factionNum)) continue;
    const float d = glm::distance(from, other->transform().position());
    if (d < range && d < nearestDistance) {
      nearest = other;
      nearestDistance = d;
    }
  }

  if ((faction == 2 || faction == 3) && npc.playerTransform &&
      npc.playerTransform->gameObject().activeInHierarchy()) {
    const PlayerLink* player = npc.FPSWalker.get();
    float playerRange = range;
    // With a range of 40 and a sneakRangeMod of 0.4, a crouched player is noticed within 16 metres
    // and a prone one within 12.
    if (player && !npc.heardPlayer) {
      if (player->prone) {
        playerRange *= npc.sneakRangeMod * 0.75f;
      } else if (player->crouched) {
        playerRange *= npc.sneakRangeMod;
      }
    }
    const float d = glm::distance(from, npc.playerTransform->position());
    // Both comparisons are strict, so at equal distance the NPC is chosen over the player.
    if (d < playerRange && d < nearestDistance) {
      npc.target = npc.playerTransform;
      // The player is no NPC, so a component left from an earlier target must not stay.
      npc.TargetAIComponent.Reset();
      npc.targetEyeHeight = player ? player->chestHeight() : 0.5f;
      return;
    }
  }

  if (!nearest) return;
  npc.target = nearest->transform();
  npc.TargetAIComponent = nearest;
  npc.targetEyeHeight = nearest->eyeHeight;
  npc.lastVisibleTargetPosition = nearest->transform().position() + npc.upVec * nearest->eyeHeight;
}

}  // namespace fs
