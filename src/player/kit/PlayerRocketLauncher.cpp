#include "player/kit/PlayerRocketLauncher.h"

#include "platform/kits/rocket/WeaponLauncher.h"
#include "platform/kits/rocket/Rocket.h"
#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"

namespace fs {

void PlayerRocketLauncher::Awake() {
  WeaponLauncher* launcher = GetComponent<WeaponLauncher>();
  if (!launcher) launcher = &gameObject().AddComponent<WeaponLauncher>();
  launcher_ = Ref<WeaponLauncher>(launcher);
  launcher->rocket.blast.occluderMask = BlastOccluderLayers();
  // The rocket may outlive the launcher (a scene change, a dropped rig): then its blast
  // still lands, with the strength the launcher had when the rocket left.
  launcher->onLaunch.AddListener([self = Ref<PlayerRocketLauncher>(this)](Rocket& rocket) {
    if (!self) return;
    rocket.onExplosion = BlastDamage(self->damage, self->pushForce, Ref<Transform>(&self->transform()),
                                     [self](const BlastResult& result) {
                                       if (self) self->lastBlast_ = result;
                                     });
  });
}

void PlayerRocketLauncher::Shoot() {
  if (WeaponLauncher* launcher = launcher_.get()) {
    if (!launcher->Shoot()) Log::Trace("RocketLauncher: not ready (reloading or too soon)");
  }
}

}  // namespace fs
