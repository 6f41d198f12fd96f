#include "scenes/prefabs/CoinPrefab.h"

#include "core/HitLayers.h"
#include "modes/Coin.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Runtime.h"
#include "scenes/prefabs/PropParts.h"

namespace fs {

SceneObject& MakeHiddenCoin(Transform& owner, float height) {
  SceneObject& coin = CreateObject("Coin", &owner);
  coin.transform().SetLocalPosition({0, height, 0});
  // On the pickup layer, which the weapons' rays pass, so a coin on the ground never takes a
  // shot meant for whoever stands behind it.
  coin.SetLayer(LayerIndex(HitLayer::Pickup));
  MakePart(coin.transform(), "Disc", PrimitiveKind::Cylinder, {0, 0, 0}, {0.5f, 0.08f, 0.5f},
           Material::Emissive({1.0f, 0.8f, 0.15f, 1}), false, {90, 0, 0});
  coin.AddComponent<CapsuleCollider>(0.25f, 0.5f, CapsuleCollider::Axis::Y);
  auto& body = coin.AddComponent<Rigidbody>(0.2f);
  body.SetFreezeRotation(true);
  auto& audio = coin.AddComponent<AudioSource>();
  audio.clip = SoundBank::Get("coin");
  audio.playOnAwake = false;
  auto& pickup = coin.AddComponent<Coin>();
  pickup.force = 60;
  coin.SetActive(false);
  return coin;
}

}  // namespace fs
