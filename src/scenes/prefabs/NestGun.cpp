/*
 * Assembles the gun from primitive parts under one root object, lets DressWithModel cover them
 * with the "nest_gun" model when that loads, then gives the root its collider, sound and target
 * component. The parts have to stand before the dressing step, which hides their shapes and looks
 * up "Barrel" among them by name. The result is the target component on the root, so a caller
 * reaches the whole gun through its object.
 */
#include "scenes/prefabs/NestGun.h"

#include "core/HitLayers.h"
#include "mission/props/MyExplosiveObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Image.h"
#include "scenes/prefabs/PropModels.h"
#include "scenes/prefabs/PropParts.h"

namespace fs {

MyExplosiveObject& BuildNestGun(float hitPoints, bool countAsEnemy) {
  const Material steel = Material::Opaque({0.14f, 0.15f, 0.15f, 1});
  const Material plate = Material::Opaque({0.3f, 0.34f, 0.22f, 1});
  SceneObject& gun = CreateObject("NestGun");
  gun.SetLayer(LayerIndex(HitLayer::MissionTarget));
  gun.SetTag(TagName(HitTag::Metal));
  Transform& t = gun.transform();
  // The shield stops below a standing gunner's eyes, so he sees over it.
  MakePart(t, "Shield", PrimitiveKind::Box, {0, 0.95f, 0.35f}, {0.9f, 0.5f, 0.05f}, plate);
  SceneObject& tripod = MakePart(t, "Tripod", PrimitiveKind::Cylinder, {0, 0.5f, 0}, {0.08f, 0.9f, 0.08f}, steel);
  // Each leg is an empty pivot turned about the vertical, so one and the same foot offset and tilt
  // yields three feet spread 120 degrees apart.
  for (const float yaw : {0.0f, 120.0f, 240.0f}) {
    SceneObject& leg = CreateObject("Leg", &tripod.transform());
    leg.transform().SetLocalEulerAngles({0, yaw, 0});
    MakePart(leg.transform(), "Foot", PrimitiveKind::Cylinder, {0, -0.25f, 0.22f}, {0.05f, 0.6f, 0.05f}, steel, false, {-35, 0, 0});
  }
  // The 90 degree pitch lays the upright cylinder along Z. Centred at 0.45 with length 1.1 it ends
  // at z = 1.0, just behind the muzzle at 1.02.
  MakePart(t, "Barrel", PrimitiveKind::Cylinder, {0, 1.02f, 0.45f}, {0.07f, 1.1f, 0.07f}, steel, false, {90, 0, 0});
  SceneObject& muzzle = CreateObject("Muzzle", &t);
  muzzle.transform().SetLocalPosition({0, 1.02f, 1.02f});
  SceneObject& flash = MakePart(muzzle.transform(), "MuzzleFlash", PrimitiveKind::Sphere, {0, 0, 0.1f}, {0.3f, 0.3f, 0.45f},
                                Material::Emissive({1, 0.8f, 0.3f, 1}));
  // Inactive and emissive, the flash is passed over when the model hides the primitives, so it
  // still shows once activated.
  flash.SetActive(false);
  MakePart(t, "Receiver", PrimitiveKind::Box, {0, 1.02f, -0.05f}, {0.16f, 0.18f, 0.45f}, steel);
  // The barrel is the part that goes when the gun is destroyed.
  DressWithModel(t, "nest_gun", {.keep = {}, .mounts = {"Barrel"}, .offset = {}});
  // One box on the root spans y from 0.5 to 1.2, which is the top edge of the shield.
  gun.AddComponent<BoxCollider>(glm::vec3(0.9f, 0.7f, 1.2f), glm::vec3(0, 0.85f, 0.35f));
  auto& sound = gun.AddComponent<AudioSource>();
  sound.clip = SoundBank::Get("explosion");
  sound.playOnAwake = false;
  sound.spatialBlend = 1;
  auto& target = gun.AddComponent<MyExplosiveObject>();
  target.isMachineGun = true;
  target.hitPoints = hitPoints;
  target.countAsEnemy = countAsEnemy;
  target.damageImage = MakeScreenBar(t, "NestGunDamage", "MACHINE GUN", {0.95f, 0.35f, 0.2f, 1}, 0);
  return target;
}

}  // namespace fs
