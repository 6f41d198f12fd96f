#pragma once
// One hit of damage, as every damage source in the game sends it to the receiver's
// `ApplyDamage(const Hit&)`: weapons, melee swings, blasts (explosions, mines, explosive props)
// and a vehicle running into a body. Receivers read what they need; the kind of source decides
// the reactions that differ (a blast throws the body, a vehicle kill wakes nobody).
#include <glm/vec3.hpp>

#include "platform/object/Ref.h"

namespace fs {

class Rigidbody;
class Transform;

enum class HitSource { Bullet, Explosion, Melee, VehicleContact };

struct Hit {
  /// Hit points the hit takes.
  float amount = 0;
  /// The direction the hit travels in (zero when it has none).
  glm::vec3 direction{0};
  /// Where the hit comes from: the attacker's position or the blast's centre.
  glm::vec3 point{0};
  /// Who or what dealt it (may be empty).
  Ref<Transform> attacker{};
  HitSource source = HitSource::Bullet;
  /// The player (or the player's weapon, blast or vehicle) dealt it.
  bool byPlayer = false;
  /// The body part hit, when the source knows it.
  Rigidbody* body = nullptr;

  /// The same hit taking `hitPoints` instead.
  Hit WithAmount(float hitPoints) const {
    Hit h = *this;
    h.amount = hitPoints;
    return h;
  }

  /// The same hit with `amount` multiplied by `factor`.
  Hit Scaled(float factor) const {
    Hit h = *this;
    h.amount *= factor;
    return h;
  }
};

}  // namespace fs
