#pragma once
// The 3D objective arrow: it points at the nearest listed enemy, or, with none listed, at the
// next objective (a bomb to defuse, the barrel to blow up, then the loot), and switches itself
// off for good once nothing is left to point at.
#include <functional>
#include <vector>

#include "npc/kit/HudLinks.h"
#include "platform/object/Ref.h"

namespace fs {

class SceneObject;
class Transform;

class ArrowFollow : public NpcArrow {
 public:
  /// Name of the arrow's object, by which enemies find it to register.
  static constexpr const char* kObjectName = "arrow follow";

  /// A bomb trigger of the scene and whether its bomb has been defused.
  struct BombTrigger {
    Ref<SceneObject> trigger;
    std::function<bool()> defused;
  };

  /// Enemies in registration order, and their distances from the arrow (metres).
  std::vector<Ref<SceneObject>> Npcs;
  std::vector<float> distance;
  /// The nearest entry of `Npcs`.
  int index = 0;
  /// The objective pointed at while no enemy is listed.
  Ref<Transform> pickUps;
  /// The scene's bomb triggers, its barrel to destroy and its loot trigger, given by the
  /// scene's objectives; any may be missing.
  std::vector<BombTrigger> eventCollisionTrigger;
  Ref<SceneObject> barrelDestroy;
  Ref<SceneObject> lootTrigger;

  void Start() override;
  void Update() override;

  /// Adds an enemy to point at; friendly NPCs (with a `companion`) are refused.
  void AddNPC(SceneObject& npc) override;
  /// Fills `distance` and sets `index` to the nearest enemy (the first on ties).
  void FindCloset_Target();
  /// Forgets every entry of an enemy (it died).
  void UnregisterNPC(AI& ai) override;

 private:
  void PointAtObjectives();
  void PointAtLoot();
  void LookAtPickUps();
  bool barrelSeen_ = false;
};

}  // namespace fs
