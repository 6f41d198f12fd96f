#pragma once
// The parts of a soldier that the scripted set-ups switch off and on (its behaviour, damage and
// weapon), and the two switches they share: senses off while a script steers the soldier, and
// senses on when it hands him back to his own behaviour.
#include <glm/glm.hpp>

#include "npc/AI.h"
#include "npc/CharacterDamage.h"
#include "npc/kit/NPCAttack.h"
#include "platform/object/Ref.h"

namespace fs {

class NavAgent;
class SceneObject;

struct ScriptedSenses {
  Ref<AI> ai;
  Ref<CharacterDamage> damage;
  Ref<NPCAttack> attack;

  /// Layer of a soldier whose senses are off (hits and sight pass him by) and on (the NPC layer).
  static constexpr int kSensesOffLayer = 0;

  /// The parts on `npc`.
  static ScriptedSenses Of(SceneObject& npc);

  /// Turns the behaviour, damage and weapon on or off together. Off also ends the behaviour's
  /// routines, so a script alone moves the soldier.
  void Enable(bool on) const;
  /// Deaf, disabled, without a target; `layerOwner` goes to layer 0.
  void Off(SceneObject& layerOwner) const;
  /// Guards where he stands, hears from far off and takes his target at once; `layerOwner`
  /// goes back to the NPC layer.
  void On(SceneObject& layerOwner) const;
  /// While his senses are off: orders him to run to `to` and steers `agent` there (a stopped
  /// agent drops its old path and goes again).
  void RunTo(NavAgent* agent, glm::vec3 to) const;
};

}  // namespace fs
