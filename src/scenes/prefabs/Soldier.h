#pragma once
// The soldier NPC: a body of primitives on the NPC layer (13) with its navigation agent,
// behaviour (`AI`), weapon (`NPCAttack`) and damage (`CharacterDamage`), its clips ("idle",
// "walk", "run", "shoot"), and the dead body that replaces it on death.
//
// The tree, every part a direct child of the root so the dead body can take the living pose
// part by part: "Hips", "Chest" (tag "Flesh"), "Head" (tag "Head"), "ArmL", "ArmR", "LegL",
// "LegR" (limbs with damage relays) and "Gun" with its "Muzzle" and hidden "MuzzleFlash". Each
// part is drawn by a child "Look" in the uniform's colour (skin for the head, under a helmet;
// steel for the gun). The root carries the body capsule (tag "Flesh"); its origin is at the feet.
#include <glm/glm.hpp>

#include "platform/object/Ref.h"
#include "platform/runtime/Runtime.h"

namespace fs {

struct SoldierSpec {
  /// 1 a friendly soldier (follows the player on use, named "Companion"), 2 or 3 an enemy.
  int faction = 2;
  float hitPoints = 100;
  /// Hit points one shot of its rifle takes.
  float shotDamage = 5;
};

/// Colour of a soldier's uniform by faction (linear RGB), for the renderer.
glm::vec3 SoldierColour(int faction);

/// The soldier's figure alone, at the origin: the root named `name` (tag "Flesh", body
/// capsule), the parts with their looks, colliders and limb relays, and the clips on the root;
/// no behaviour, damage, weapon or agent. Its gun's "Muzzle" and hidden "MuzzleFlash" are
/// handed back for whatever fires from it.
struct SoldierFigure {
  SceneObject* root = nullptr;
  Ref<Transform> muzzle;
  SceneObject* flash = nullptr;
};
SoldierFigure BuildSoldierFigure(const char* name, int faction);

/// Builds a living soldier at the origin.
SceneObject& BuildSoldier(const SoldierSpec& spec = {});
Prefab SoldierPrefab(SoldierSpec spec = {});
/// The dead body of a soldier of `faction`: the same parts as rigid bodies; its gun falls
/// with it and is a weapon pickup.
SceneObject& BuildDeadSoldier(int faction = 2);

}  // namespace fs
