#include "scenes/prefabs/GunCrew.h"

#include "core/HitLayers.h"
#include "mission/props/MyExplosiveObject.h"
#include "npc/AI.h"
#include "npc/CharacterDamage.h"
#include "npc/MachineGunLogic.h"
#include "npc/kit/NPCAttack.h"
#include "platform/audio/SoundBank.h"
#include "platform/object/SceneObject.h"
#include "scenes/prefabs/NestGun.h"
#include "scenes/prefabs/PropParts.h"
#include "scenes/prefabs/Soldier.h"

namespace fs {

SceneObject& BuildGunCrew(const GunCrewSpec& spec) {
  SceneObject& crew = CreateObject("MachineGunCrew");
  auto& logic = crew.AddComponent<MachineGunLogic>();

  SceneObject& gunner = BuildSoldier({.faction = 2, .hitPoints = spec.gunnerHitPoints, .shotDamage = spec.shotDamage});
  gunner.SetName("MachineGunner");
  gunner.transform().SetParent(&crew.transform(), false);
  gunner.transform().SetLocalPosition({0, 0, -0.8f});

  MyExplosiveObject& gun = BuildNestGun(spec.gunHitPoints, spec.gunCountsAsEnemy);
  gun.transform().SetParent(&crew.transform(), false);
  gun.transform().SetLocalPosition({0, 0, 0});

  // The gunner fires the gun: from its muzzle, with its flash and its own heavy sound.
  auto& attack = *gunner.GetComponent<NPCAttack>();
  if (Transform* muzzle = gun.transform().Find("Muzzle")) {
    attack.muzzle = muzzle;
    if (Transform* flash = muzzle->Find("MuzzleFlash")) attack.muzzleFlash = flash->gameObject();
  }
  attack.fireSnd = SoundBank::Get("shot_machinegun");
  attack.burstShots = 6;
  attack.fireRate = 0.09f;
  attack.inaccuracy = 2.5f;
  auto& ai = *gunner.GetComponent<AI>();
  ai.isMachineGunNPC = true;
  // His death hands the nest to the next crew while the gun still holds.
  gunner.GetComponent<CharacterDamage>()->onDie.AddListener([l = Ref<MachineGunLogic>(&logic)] {
    if (l) l->EnableNewMachineGun();
  });

  // The fake gunner: a figure kneeling behind the shield, out of the way of shots and sight.
  SceneObject& fake = CreateObject("FakeGunner", &crew.transform());
  fake.transform().SetLocalPosition({-0.55f, 0, -0.35f});
  const Material uniform = Material::Opaque(glm::vec4(SoldierColour(2) * 0.9f, 1));
  MakePart(fake.transform(), "Body", PrimitiveKind::Capsule, {0, 0.5f, 0}, {0.45f, 1.0f, 0.45f}, uniform);
  MakePart(fake.transform(), "Helmet", PrimitiveKind::Sphere, {0, 1.1f, 0}, {0.3f, 0.22f, 0.3f}, uniform);

  logic.machineGunSoldier_Real = gunner;
  logic.machineGunSoldier_Fake = fake;
  logic.machineGun = gun.gameObject();
  return crew;
}

Prefab GunCrewPrefab(GunCrewSpec spec) {
  return [spec]() -> SceneObject& { return BuildGunCrew(spec); };
}

}  // namespace fs
