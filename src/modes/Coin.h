#pragma once
// The coin a dead zombie or civilian drops: it pops up when it appears, and the player (on foot
// or on the bike) collects it by touching it. Collecting shows the mode's coin text; it changes
// no stored balance, the coin is a visual reward.
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Animator;
class AudioSource;
class Rigidbody;
class Text;

class Coin final : public Behaviour {
 public:
  /// Own, if any.
  Ref<Rigidbody> m_rigidbody;
  /// Upward pop strength: the impulse is this times the fixed step, newton seconds.
  float force = 250;
  /// Own; a coin without one cannot be collected.
  Ref<AudioSource> coinAudioSource;

  void Awake() override;
  void OnCollisionEnter(const Collision& collision) override;

  /// A coin was collected: counts it for the match and shows `text` (the coins so far) under
  /// `anim`'s object, its animation from the start.
  static void ShowCollected(Animator* anim, Text* text);
};

}  // namespace fs
