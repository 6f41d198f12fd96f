/*
 * Builds the mission's four kinds of explosive target on a common root that holds the collider,
 * the sound and the `MyExplosiveObject`. Each maker then sets the flag of its kind, adds the drawn
 * parts and hands the target those it needs later, through `childs` or a field of their own. The
 * order in which parts are made is also the order of the children, which matters for the computer
 * and the gun post.
 */
#include "scenes/prefabs/ExplosiveTargets.h"

#include "mission/props/MyExplosiveObject.h"
#include "npc/CharacterDamage.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Image.h"
#include "scenes/prefabs/PropModels.h"
#include "scenes/prefabs/PropParts.h"

namespace fs {
namespace {

const Material kOlive = Material::Opaque({0.33f, 0.38f, 0.2f, 1});
const Material kDark = Material::Opaque({0.12f, 0.12f, 0.13f, 1});
const Material kGrey = Material::Opaque({0.5f, 0.52f, 0.55f, 1});
const Material kSand = Material::Opaque({0.72f, 0.64f, 0.45f, 1});
const Material kGlass = Material::Transparent({0.5f, 0.75f, 0.9f, 0.5f});
const Material kScreen = Material::Emissive({0.2f, 0.8f, 1.0f, 1});
const Material kSmoke = Material::Transparent({0.25f, 0.25f, 0.25f, 0.6f});
const Material kMarker = Material::Emissive({1.0f, 0.2f, 0.15f, 1});

// The root of a target: its place, layer, collider, body mesh and explosion sound.
MyExplosiveObject& TargetRoot(const char* name, const ExplosiveTargetSpec& spec, glm::vec3 bodySize,
                              glm::vec3 bodyCentre) {
  // Position, yaw, hit points and the enemy count come from the spec, while the collider's size
  // and centre are fixed by each maker in the root's local space.
  SceneObject& root = CreateObject(name);
  root.SetLayer(kExplosiveTargetLayer);
  root.SetTag("Metal");
  root.transform().SetPositionAndRotation(spec.position, Euler({0, spec.yaw, 0}));
  // For the computer and the gun post the centre is half the height, which rests the box on the
  // ground: 1.3 m high, centred at 0.65. The jeep's box runs from 0.15 to 1.65 m.
  root.AddComponent<BoxCollider>(bodySize, bodyCentre);
  auto& sound = root.AddComponent<AudioSource>();
  sound.clip = SoundBank::Get("explosion");
  // The explosion must wait for the target's destruction; played on awake it would be heard as
  // soon as the target is created.
  sound.playOnAwake = false;
  sound.spatialBlend = 1;
  auto& target = root.AddComponent<MyExplosiveObject>();
  target.hitPoints = spec.hitPoints;
  target.countAsEnemy = spec.countAsEnemy;
  return target;
}

}  // namespace

MyExplosiveObject& MakeComputerTarget(const ExplosiveTargetSpec& spec) {
  MyExplosiveObject& target = TargetRoot("Computer", spec, {1.4f, 1.3f, 0.8f}, {0, 0.65f, 0});
  target.isComputer = true;
  Transform& t = target.transform();
  // Children in this order: the smoke (first, hidden), the screen and the tower (hidden when
  // it is destroyed), then the desk.
  SceneObject& smoke = MakePart(t, "Smoke", PrimitiveKind::Sphere, {0, 1.6f, 0}, {0.9f, 1.4f, 0.9f}, kSmoke);
  smoke.SetActive(false);
  MakePart(t, "Screen", PrimitiveKind::Box, {0, 1.05f, 0}, {0.7f, 0.45f, 0.05f}, kScreen);
  MakePart(t, "Tower", PrimitiveKind::Box, {0.5f, 0.95f, 0}, {0.2f, 0.4f, 0.4f}, kDark);
  // Made last so that it shifts none of the children before it. Its top is at 0.8 m, just under
  // the screen's lower edge at 0.825.
  MakePart(t, "Desk", PrimitiveKind::Box, {0, 0.4f, 0}, {1.4f, 0.8f, 0.8f}, kGrey);
  return target;
}

MyExplosiveObject& MakeEnemyJeep(const ExplosiveTargetSpec& spec) {
  MyExplosiveObject& target = TargetRoot("EnemyJeep", spec, {1.8f, 1.5f, 3.6f}, {0, 0.9f, 0});
  target.isJeep = true;
  // Goes with the `childs` filled below. The jeep and the helicopter list loose parts and set
  // this; the gun post lists its gun but leaves it unset.
  target.detacth_Child_Objects = true;
  Transform& t = target.transform();
  MakePart(t, "Body", PrimitiveKind::Box, {0, 0.8f, 0}, {1.8f, 0.8f, 3.6f}, kOlive);
  MakePart(t, "Cabin", PrimitiveKind::Box, {0, 1.5f, -0.3f}, {1.6f, 0.6f, 1.4f}, kGlass);
  for (const auto& [name, x, z] : {std::tuple{"WheelFL", -0.9f, 1.2f}, {"WheelFR", 0.9f, 1.2f},
                                   {"WheelRL", -0.9f, -1.2f}, {"WheelRR", 0.9f, -1.2f}}) {
    // The 90 degree roll lays the cylinder's axis along X, as an axle. The centre is one wheel
    // radius, 0.4 m, above the ground, so the wheel touches it.
    SceneObject& wheel = MakePart(t, name, PrimitiveKind::Cylinder, {x, 0.4f, z}, {0.8f, 0.3f, 0.8f}, kDark, false,
                                  {0, 0, 90});
    target.childs.emplace_back(wheel);
  }
  SceneObject& marker = MakePart(t, "JeepPoint", PrimitiveKind::Sphere, {0, 3.2f, 0}, glm::vec3(0.4f), kMarker);
  // The marker floats at 3.2 m, well clear of the cabin roof at 1.8 m, and the target keeps a
  // handle to it.
  target.jeepPointParticle = marker;
  return target;
}

MyExplosiveObject& MakeMachineGunPost(const ExplosiveTargetSpec& spec) {
  MyExplosiveObject& target = TargetRoot("MachineGunPost", spec, {2.4f, 1.6f, 1.4f}, {0, 0.8f, 0});
  target.isMachineGun = true;
  Transform& t = target.transform();
  // The third child is the gun: it is the part that goes when the post is destroyed.
  MakePart(t, "Sandbags", PrimitiveKind::Box, {0, 0.45f, 0.3f}, {2.4f, 0.9f, 0.6f}, kSand);
  // Keep this between the sandbags and the gun: removing it, or adding a part before the gun,
  // would change which child is third.
  MakePart(t, "Tripod", PrimitiveKind::Cylinder, {0, 1.0f, 0}, {0.12f, 0.6f, 0.12f}, kDark);
  SceneObject& gun = MakePart(t, "Gun", PrimitiveKind::Box, {0, 1.35f, 0.3f}, {0.15f, 0.2f, 1.3f}, kDark);
  target.childs.emplace_back(gun);
  // Comes after the parts are made. The mount name repeats the gun's part name, so rename the two
  // together.
  DressWithModel(t, "gun_post", {.keep = {}, .mounts = {"Gun"}, .offset = {}});
  target.damageImage = MakeScreenBar(t, "MachineGunDamage", "GUN POST", {0.95f, 0.35f, 0.2f, 1}, 0);
  return target;
}

MyExplosiveObject& MakeHelicopter(const ExplosiveTargetSpec& spec) {
  // The collider is centred on the root because the helicopter hovers: `spec.position` is the
  // middle of the fuselage, not a point on the ground.
  MyExplosiveObject& target = TargetRoot("EnemyHelicopter", spec, {2.2f, 2.2f, 6}, {0, 0, 0});
  target.isHeliEnemy = true;
  target.detacth_Child_Objects = true;
  Transform& t = target.transform();
  // The pitch of 90 degrees turns the capsule's long axis from Y to Z, so its 5.5 m lie along the
  // 6 m collider.
  MakePart(t, "Fuselage", PrimitiveKind::Capsule, {0, 0, 0}, {2, 5.5f, 2}, kOlive, false, {90, 0, 0});
  MakePart(t, "Cockpit", PrimitiveKind::Sphere, {0, 0.2f, 1.6f}, {1.6f, 1.4f, 1.6f}, kGlass);
  SceneObject& tail = MakePart(t, "Tail", PrimitiveKind::Box, {0, 0.3f, -3.2f}, {0.3f, 0.4f, 3}, kOlive);
  SceneObject& rotor = MakePart(t, "Rotor", PrimitiveKind::Box, {0, 1.3f, 0}, {8, 0.06f, 0.3f}, kDark);
  target.childs = {tail, rotor};
  // The pilot: a soldier's damage on a seated body out of the shots' reach, counted with the
  // helicopter.
  SceneObject& pilot = MakePart(t, "Pilot", PrimitiveKind::Capsule, {0, 0.1f, 1.6f}, {0.5f, 0.9f, 0.5f}, kOlive);
  target.heliEnemyDamage = pilot.AddComponent<CharacterDamage>();
  // The pilot carries the damage component stored just above, so it is on the keep list and has to
  // exist before this call.
  DressWithModel(t, "helicopter", {.keep = {&pilot}, .mounts = {"Tail", "Rotor"}, .offset = {}});
  // The wreck lies on the ground below, hidden until the explosion.
  SceneObject& wreck = MakePart(t, "DestroyedHeli", PrimitiveKind::Box, {0, -spec.position.y + 0.6f, 0},
                                {2.2f, 1.2f, 5}, kDark);
  // The wreck's local height cancels the root's: at a hover height of 20 it is -19.4, which puts
  // the 1.2 m box's centre at 0.6 and its underside at world height 0. This takes the ground to be
  // at 0 and relies on the root having yaw only, with no pitch or roll.
  wreck.SetActive(false);
  target.destroyedHeli = wreck;
  target.damageImage = MakeScreenBar(t, "HelicopterDamage", "HELICOPTER", {0.95f, 0.35f, 0.2f, 1}, 1);
  return target;
}

}  // namespace fs
