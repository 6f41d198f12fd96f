#pragma once
// The other props of the missions, built from primitives: the time bomb, the bridge barrel
// with its broken road, the two target vehicles with their pointer arrows, a deadly volume,
// a loot crate and the objective pickups.
#include <string>

#include <glm/glm.hpp>

namespace fs {

class BarrelDestroy;
class GameOverTrigger;
class SceneObject;
class TimeBomb;
class Transform;
class TriggerEnterCheckForPickUps;

/// A bomb on the ground, tagged "Metal" so the aim ray defuses it, with its children in order:
/// the body, the minimap marker (a red disc high above it and a minimap icon) and the beeping
/// lamp; its defuse bar sits across the top of the screen, hidden until defusing. Walking into
/// it sets it off (unless `isChapterTwo`). `detonateTime` seconds of fuse once defusing begins.
TimeBomb& MakeTimeBomb(glm::vec3 position, float detonateTime, bool isEnemy, bool isChapterTwo);

/// A red fuel barrel that blows up when shot, and with it the bridge: `brokenRoad` (may be
/// null) is the broken road shown on level index 3.
BarrelDestroy& MakeBridgeBarrel(glm::vec3 position, SceneObject* brokenRoad, bool isEnemyCounter);
/// Lays a timber bridge under `bridge` along its Z axis, 14 m between its stone abutments
/// with its deck 1 m up, ramps down to the banks at both ends and piers in the water.
void MakeBridge(Transform& bridge);
/// Drops both halves of a bridge laid by `MakeBridge` into the river.
void CollapseBridge(Transform& bridge);

/// The broken road of the bridge: the bridge of `MakeBridge` fallen into the river, hidden
/// until shown.
SceneObject& MakeBrokenRoad(glm::vec3 position, float yaw);

/// A target truck that explodes when shot enough, leaving a burnt wreck. `second` makes it the second vehicle, with
/// three pointer arrows above it; otherwise it is the first.
SceneObject& MakeTargetVehicle(glm::vec3 position, float yaw, bool second);

/// A deadly volume `size` metres across: the player entering it fails the mission. Drawn as a
/// faint red box.
GameOverTrigger& MakeDeadlyVolume(glm::vec3 position, glm::vec3 size);

/// The loot left for the player on a won loot level: an ammunition crate.
SceneObject& MakeLootCrate();

/// The objective pickups: "TimeBomb", "SniperRifle" or "Key"; hidden until the level's
/// objective is announced.
enum class ObjectivePickupKind { TimeBomb, SniperRifle, Key };
TriggerEnterCheckForPickUps& MakeObjectivePickup(ObjectivePickupKind kind, glm::vec3 position);

}  // namespace fs
