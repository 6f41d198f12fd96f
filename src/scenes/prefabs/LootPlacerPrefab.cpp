/*
 * Prepares a mission's pickups from its level data and start points. Loot points are laid out for
 * every loot level at once, and crates appear only when the mission controller raises its loot
 * event. The objective pickup is made straight away, but only for the selected level, and both the
 * placer and the controller receive it.
 */
#include "scenes/prefabs/LootPlacerPrefab.h"

#include <cmath>

#include "core/Constants.h"
#include "mission/LevelData.h"
#include "mission/SceneUIManager.h"
#include "mission/props/PickLoot.h"
#include "mission/props/TriggerEnterCheckForPickUps.h"
#include "platform/object/SceneObject.h"
#include "platform/runtime/Runtime.h"
#include "scenes/prefabs/MissionProps.h"

namespace fs {
namespace {

// Loot lies in a ring this far ahead of the start point, metres, this many pieces.
constexpr float kLootDistance = 9;
constexpr float kLootRing = 3;
constexpr int kLootPieces = 4;
// Objective pickups wait this far ahead of the start point, metres.
constexpr float kPickupDistance = 14;

glm::vec3 Ahead(const Transform& start, float metres) { return start.position() + start.forward() * metres; }

}  // namespace

PickLoot& MakeLootPlacer(SceneUIManager& ui, const LevelData& data, const std::vector<Ref<Transform>>& startPoints) {
  SceneObject& root = CreateObject("PickLoot");
  auto& placer = root.AddComponent<PickLoot>();
  placer.pickUpGroup = CreateObject("PickUpGroup", &root.transform());
  placer.loots = {[]() -> SceneObject& { return MakeLootCrate(); }};
  // One entry per level, so a level's number indexes it directly; levels without loot keep an
  // empty entry.
  placer.lootSpawnPoints.resize(data.levels.size());
  placer.isLootLevel.clear();
  for (size_t level = 0; level < data.levels.size(); ++level) {
    placer.isLootLevel.push_back(data.levels[level].isLootLevel);
    const Transform* start = level < startPoints.size() ? startPoints[level].get() : nullptr;
    // This skip comes after the flag is pushed, so isLootLevel stays in step with the levels even
    // when a start point is missing.
    if (!start || !data.levels[level].isLootLevel) continue;
    const glm::vec3 centre = Ahead(*start, kLootDistance);
    for (int i = 0; i < kLootPieces; ++i) {
      const float angle = 6.2831853f * static_cast<float>(i) / kLootPieces;
      Transform& point = CreateObject("LootSpawnPoint", &placer.pickUpGroup->transform()).transform();
      // Four pieces stand 90 degrees apart. The ring's radius scales the height as well, so each
      // point is 0.9 m (3 * 0.3) above the start point's height.
      point.SetPosition(centre + kLootRing * glm::vec3(std::cos(angle), 0.3f, std::sin(angle)));
      placer.lootSpawnPoints[level].spawnPoints.emplace_back(point);
    }
  }
  // Holds a Ref and tests it, so the event does nothing once the placer is gone.
  ui.onSpawnLoot.AddListener([placer = Ref<PickLoot>(placer)] {
    if (placer) placer->Instantiate_Loots();
  });

  // The objective pickup of the level being played, ahead of its start point.
  const int level = Constants::levelSelected;
  // A selected level outside the list, or one with no start point, puts the pickup at the world
  // origin.
  const Transform* start = level >= 0 && level < static_cast<int>(startPoints.size()) ? startPoints[level].get() : nullptr;
  const glm::vec3 at = start ? Ahead(*start, kPickupDistance) : glm::vec3(0);
  auto pickup = [&](ObjectivePickupKind kind) -> SceneObject& {
    return MakeObjectivePickup(kind, at).gameObject();
  };
  // The selected level counts from zero while the field names count from one: case 1 fills the
  // Level_2 field. The pickup is built inside the chosen case, so other levels create none, and
  // MakeObjectivePickup returns it inactive.
  switch (level) {
    case 1: ui.timeBombPickup = placer.timeBombPickUp_Level_2 = pickup(ObjectivePickupKind::TimeBomb); break;
    case 3: ui.sniperRiflePickup = placer.sniperPickUp_Level_4 = pickup(ObjectivePickupKind::SniperRifle); break;
    case 5: ui.sniperRiflePickup = placer.sniperPickUp_Level_6 = pickup(ObjectivePickupKind::SniperRifle); break;
    case 7: ui.sniperRiflePickup = placer.sniperPickUp_Level_8 = pickup(ObjectivePickupKind::SniperRifle); break;
    case 11: ui.keyPickup = placer.keyPickUp_Level_12 = pickup(ObjectivePickupKind::Key); break;
    case 12: ui.sniperRiflePickup = placer.sniperPickUp_Level_13 = pickup(ObjectivePickupKind::SniperRifle); break;
    case 14: ui.sniperRiflePickup = placer.sniperPickUp_Level_15 = pickup(ObjectivePickupKind::SniperRifle); break;
    case 16: ui.sniperRiflePickup = placer.sniperPickUp_Level_17 = pickup(ObjectivePickupKind::SniperRifle); break;
    default: break;
  }
  return placer;
}

}  // namespace fs
