#pragma once
// The mission HUD widgets the NPCs call: the red marker that shows where fire comes from and
// the objective arrow that points at the nearest enemy. The HUD's widgets derive from these;
// without them in the scene every call is skipped.
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class AI;
class SceneObject;
class Transform;

/// The hit-direction marker, one per scene.
class HitDirectionMarker : public Behaviour {
 public:
  static inline Ref<HitDirectionMarker> instance;
  void Awake() override { instance = this; }
  /// Turns the marker toward `attacker` and shows it (`show`) or hides it.
  virtual void showHitDirection(Transform& attacker, bool show) = 0;
};

/// The objective arrow, on the object named "arrow follow".
class NpcArrow : public Behaviour {
 public:
  /// Lists an NPC to point at (with a distance of 0 until the arrow measures it).
  virtual void AddNPC(SceneObject& npc) = 0;
  /// Drops every entry of this NPC.
  virtual void UnregisterNPC(AI& ai) = 0;
};

}  // namespace fs
