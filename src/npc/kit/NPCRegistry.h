#pragma once
// The list of living NPCs of a scene, on the object named "NPC Manager", and the search for the
// nearest target an NPC may fight.
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class AI;

class NPCRegistry : public Behaviour {
 public:
  std::vector<Ref<AI>> Npcs;

  void Register(AI& ai);
  void Unregister(AI& ai);

  /// Points `npc` at its nearest foe within `range` metres: the nearest registered NPC of a
  /// hostile faction, or, for factions 2 and 3, the player when he is nearer than that NPC and
  /// within the player range (`range`, × `sneakRangeMod` crouching, × `sneakRangeMod` × 0.75
  /// prone, the full range once the NPC heard him). Writes `target`, `TargetAIComponent`,
  /// `targetEyeHeight` and, for an NPC, `lastVisibleTargetPosition`. Changes nothing when
  /// nothing qualifies or when `npc` is a charging faction-1 NPC.
  void FindClosestTarget(AI& npc, float range, int faction);
};

}  // namespace fs
