#pragma once
// A rocket in flight: it flies along its aim at a set speed, sinks a little under gravity,
// leaves a trail of smoke puffs, and bursts on the first collider its path meets (or in the
// air at the end of its life). The burst shows a flash and a fireball, plays the explosion
// sound and tells its handler what the blast reached (see Explosion.h).
//
// It moves itself each frame and finds what it meets with a ray over the stretch it covers,
// so it never tunnels through a thin wall at speed; it has no collider of its own.
//
// Units: metres, seconds (scaled time), metres per second.
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/kits/rocket/Explosion.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/physics/Physics.h"

namespace fs {

class Collider;
class Rigidbody;

struct RocketSetup {
  /// Metres per second along the aim at launch.
  float speed = 40;
  /// Share of the world's gravity that pulls it down (0 flies straight).
  float gravityScale = 0.1f;
  /// Seconds before it bursts in the air.
  float lifeSeconds = 4;
  /// Layers it bursts on; triggers are flown through.
  uint32_t hitMask = Physics::kDefaultRaycastLayers;
  /// Metres of flight between two smoke puffs (0: no trail).
  float smokeSpacing = 0.6f;
  /// Metres of flight before the first puff, so the trail does not hide the shooter's view.
  float smokeDelay = 2;
  ExplosionSetup blast;
};

/// Whose rocket it is: what its flight passes through (the shooter's own body and collider).
struct RocketOwner {
  Ref<Rigidbody> body;
  Ref<Collider> collider;
};

class Rocket final : public Behaviour {
 public:
  RocketSetup setup;
  RocketOwner owner;
  ExplosionHandler onExplosion;

  /// Metres per second, world.
  glm::vec3 velocity{0};

  bool exploded() const { return exploded_; }
  /// Bursts at `centre` now (once).
  void Explode(glm::vec3 centre);

  void Awake() override;
  void Update() override;

 private:
  void Trail(glm::vec3 from, glm::vec3 to);

  float age_ = 0;
  float sinceSmoke_ = 0;  // metres flown since the last puff (negative before the first)
  bool exploded_ = false;
};

/// Makes a rocket (its body, flame and sound) at `origin` flying along `direction`.
Rocket& LaunchRocket(const RocketSetup& setup, glm::vec3 origin, glm::vec3 direction, RocketOwner owner,
                     ExplosionHandler onExplosion);

/// The flash, fireball and smoke of a blast of `radius` metres at `centre`, and its sound.
void ShowExplosion(glm::vec3 centre, float radius);

}  // namespace fs
