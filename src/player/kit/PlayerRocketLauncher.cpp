#include "player/kit/PlayerRocketLauncher.h"

#include "core/HitLayers.h"
#include "platform/kits/rocket/WeaponLauncher.h"
#include "platform/kits/rocket/Rocket.h"
#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"

namespace fs {

void PlayerRocketLauncher::Awake() {
  WeaponLauncher* launcher = GetComponent<WeaponLauncher>();
  if (!launcher) launcher = &gameObject().AddComponent<WeaponLauncher>();
  launcher_ = Ref<WeaponLauncher>(launcher);
  launcher->rocket.blast.occluderMask = LayerBit(LayerIndex(HitLayer::Default)) |
                                        LayerBit(LayerIndex(HitLayer::Breakable)) |
                                        LayerBit(LayerIndex(HitLayer::MissionTarget));
  // The rocket may outlive the launcher (a scene change, a dropped rig): then its blast
  // still lands, with the strength the launcher had when the rocket left.
  launcher->onLaunch.AddListener([self = Ref<PlayerRocketLauncher>(this)](Rocket& rocket) {
    if (!self) return;
    rocket.onExplosion = [self, source = Ref<Transform>(&self->transform()), damage = self->damage,
                          push = self->pushForce](const Explosion& blast) {
      const BlastResult result = ApplyBlast(blast, damage, push, source.get());
      if (self) self->lastBlast_ = result;
    };
  });
}

void PlayerRocketLauncher::Shoot() {
  if (WeaponLauncher* launcher = launcher_.get()) {
    if (!launcher->Shoot()) Log::Trace("RocketLauncher: not ready (reloading or too soon)");
  }
}

}  // namespace fs
