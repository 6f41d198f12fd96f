#include "scenes/prefabs/MachineGunNest.h"

#include "npc/CharacterDamage.h"
#include "npc/MachineGunInstantiate.h"
#include "npc/MachineGunLogic.h"
#include "platform/object/SceneObject.h"
#include "platform/runtime/Runtime.h"
#include "scenes/prefabs/DestinationTrigger.h"
#include "scenes/prefabs/GunCrew.h"
#include "scenes/prefabs/PropModels.h"
#include "scenes/prefabs/PropParts.h"
#include "scenes/prefabs/ScriptedRunner.h"

namespace fs {

MachineGunInstantiate& BuildMachineGunNest(const MachineGunNestSpec& spec) {
  SceneObject& nest = CreateObject("MachineGunNest");
  nest.transform().SetPositionAndRotation(spec.position, Euler({0, spec.yaw, 0}));
  Transform& t = nest.transform();
  const Material sand = Material::Opaque({0.7f, 0.62f, 0.44f, 1});
  // Sandbags in front and at the sides, solid so they stop rounds and feet.
  MakePart(t, "SandbagsFront", PrimitiveKind::Box, {0, 0.35f, 0.9f}, {2.6f, 0.7f, 0.5f}, sand, true);
  MakePart(t, "SandbagsLeft", PrimitiveKind::Box, {-1.5f, 0.35f, 0}, {0.5f, 0.7f, 2.2f}, sand, true);
  MakePart(t, "SandbagsRight", PrimitiveKind::Box, {1.5f, 0.35f, 0}, {0.5f, 0.7f, 2.2f}, sand, true);

  auto& logic = nest.AddComponent<MachineGunInstantiate>();
  logic.totalPrefabs = spec.crews;
  logic.isEnemyCountObjective = spec.isEnemyCountObjective;
  logic.machineGunPrefab = GunCrewPrefab({.gunHitPoints = spec.gunHitPoints,
                                          .gunCountsAsEnemy = spec.isEnemyCountObjective,
                                          .shotDamage = spec.shotDamage});
  // The gunner's place behind the gun, where the runners go.
  SceneObject& post = CreateObject("GunnerPost", &t);
  post.transform().SetLocalPosition({0, 0, -0.8f});
  logic.destination = post.transform();
  MakeDestinationTrigger(post.transform().position(), {2.4f, 2, 2.4f});
  SceneObject& placeholder = MakePart(t, "FakeMachineGun", PrimitiveKind::Box, {0, 1.0f, 0.3f}, {0.15f, 0.2f, 1.2f},
                                      Material::Opaque({0.14f, 0.15f, 0.15f, 1}));
  logic.fakeMachineGun = placeholder;
  DressWithModel(t, "sandbags", {.keep = {&placeholder}, .mounts = {}, .offset = {}});

  // Each crew's gunner comes running from the rear when its turn comes.
  logic.crewActivated.AddListener([from = spec.runnerStart, to = Ref<Transform>(post.transform()), damage = spec.shotDamage](MachineGunLogic& crew) {
    SceneObject& runner = BuildScriptedRunner({.destination = to, .isMachineGunEnemy = true, .shotDamage = damage});
    runner.transform().SetPosition(from);
    // Shot down before he reaches the gun, he is the crew's gunner dead: the next crew comes,
    // or the nest would stand unmanned for good with its crews never fought.
    if (auto* body = runner.GetComponent<CharacterDamage>()) {
      body->onDie.AddListener([c = Ref<MachineGunLogic>(&crew)] {
        if (c && !c->manned()) c->EnableNewMachineGun();
      });
    }
  });
  return logic;
}

}  // namespace fs
