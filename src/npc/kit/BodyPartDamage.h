#pragma once
// A limb collider of an NPC that passes hits on to the NPC's damage component, scaled by the
// part's factor.
#include "core/Hit.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

#include <glm/glm.hpp>

namespace fs {

class CharacterDamage;
class Rigidbody;
class Transform;

class BodyPartDamage : public Behaviour {
 public:
  /// The owner; the nearest `CharacterDamage` above this object when not set.
  Ref<CharacterDamage> damageComponent;
  /// Factor on the damage of a hit on this part.
  float damageMultiplier = 1;

  void Awake() override;
  /// Whether the owning NPC's `AI` is enabled (a dead NPC's parts take no hits).
  bool ownerAiEnabled() const;
  /// `CharacterDamage::ApplyDamage` with the hit's amount × `damageMultiplier`.
  void ApplyDamage(const Hit& hit);
};

}  // namespace fs
