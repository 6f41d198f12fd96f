#pragma once
// The skirmish range: a floor, the player rig and each scripted fight staged once, for trying
// them out and for the tests that play them:
//   - a route of path enemies on the left (two placed, a spawner sending two more), stopping
//     at two of its waypoints to fire;
//   - two covers on the right, the second opening once the first is cleared;
//   - a squad of three runners rushing from the far end to a "Destination" trigger;
//   - a friendly soldier running from beside the player to his post;
//   - a machine-gun nest straight ahead, manned by three crews in turn;
//   - the kill camera: the last enemy of the range falls to the slow bullet.
// The enemies' rounds sting: the player is topped up before they can bring him down. A gun
// destroyed early takes the crews that can no longer come off the range's total.
namespace fs {

class Scene;

void BuildSkirmishRange(Scene& scene);

/// Where the range puts things (metres; the player starts at the origin facing +Z).
namespace skirmish {
inline constexpr int kRouteEnemies = 4;
inline constexpr int kCoverSoldiers = 4;
inline constexpr int kRunners = 3;
inline constexpr int kCrews = 3;
/// Everything the range holds to kill: the route, the covers, the squad and the gunners.
inline constexpr int kEnemies = kRouteEnemies + kCoverSoldiers + kRunners + kCrews;
}  // namespace skirmish

}  // namespace fs
