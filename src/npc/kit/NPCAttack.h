#pragma once
// The weapon of an NPC: `Fire` shoots a burst at the NPC's current target with its own range,
// inaccuracy, fire rate and damage. Hits on the player's body take his hit points (the armour
// rules are the body's own); hits on NPCs go through their damage component with this NPC as
// the attacker. Before every shot the hit-direction marker is turned toward this NPC.
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class AI;
class AudioSource;
class SceneObject;
class Transform;

class NPCAttack : public Behaviour {
 public:
  /// Reach of a shot, metres.
  float range = 100;
  /// Half-angle of the cone shots scatter in, degrees.
  float inaccuracy = 1.5f;
  /// Seconds between the shots of a burst.
  float fireRate = 0.1f;
  /// Shots per `Fire`.
  int burstShots = 3;
  /// Hit points one shot takes.
  float damage = 5;
  /// Where shots start; the NPC's eye point when not set.
  Ref<Transform> muzzle;
  /// Shown for a moment at each shot.
  Ref<SceneObject> muzzleFlash;
  AudioClip fireSnd;
  float fireVol = 0.9f;

  void Awake() override;
  /// Starts a burst at the NPC's target; ignored while a burst is under way.
  void Fire();
  void HideMuzzleFlash();
  /// Shots fired since this component woke.
  int shotsFired() const { return shotsFired_; }

 private:
  Routine Burst();
  void Shot();
  Ref<AI> ai_;
  Ref<AudioSource> fireFx_;
  int shotsFired_ = 0;
};

}  // namespace fs
