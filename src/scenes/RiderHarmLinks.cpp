#include "scenes/RiderHarmLinks.h"

#include "npc/RiderTarget.h"
#include "npc/kit/PlayerLink.h"
#include "platform/object/SceneObject.h"
#include "player/kit/FPSPlayer.h"
#include "scenes/prefabs/PlayerPrefab.h"
#include "vehicles/RiderHarm.h"

namespace fs {

void LinkRiderHarm(const PlayerRig& player, SceneObject& vehicle) {
  const Ref<FPSPlayer> body(player.player);
  const auto hurt = [body](const Hit& hit) {
    if (body) body->ApplyDamage(hit);
  };
  // Put together put away: the vehicle's link takes the soldiers over only once it is ridden.
  const bool ridden = vehicle.activeSelf();
  vehicle.SetActive(false);
  vehicle.AddComponent<PlayerLink>().onHit.AddListener(hurt);
  vehicle.AddComponent<RiderTarget>().foot = player.body->GetComponent<PlayerLink>();
  auto& harm = vehicle.AddComponent<RiderHarm>();
  harm.harmed.AddListener(hurt);
  harm.riderDead = [body] { return body && body->dead(); };
  vehicle.SetActive(ridden);
}

}  // namespace fs
