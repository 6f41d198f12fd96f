/*
 * Fills the scene with a town and, on top of it, one of two endless modes. BuildEndlessMode lays
 * the town first, then finds the HUD as the parent of the kill counter, links the mode to screen
 * and player, and goes on to the zombie part (4) or the free part (3). Both parts follow one
 * pattern: a root on the HUD with caption and coin text, the mode's own objects in the town, and a
 * handler that gets start points, player objects and coin text from one shared template. The HUD
 * and its text size must exist beforehand, since the texts made here are put under that size when
 * they are created.
 */
#include "scenes/EndlessModes.h"

#include <fmt/format.h>

#include "mission/LevelHandler.h"
#include "mission/SceneUIManager.h"
#include "modes/CivilianController.h"
#include "modes/FreeModeHandler.h"
#include "modes/ModeLinks.h"
#include "modes/ZombieModeHandler.h"
#include "modes/ZombieSpawnPointDetector.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/kits/minimap/MinimapItem.h"
#include "platform/object/SceneObject.h"
#include "platform/pathmove/PathMover.h"
#include "platform/pathmove/WaypointPath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Light.h"
#include "platform/render/LightingPreset.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Text.h"
#include "player/kit/FPSPlayer.h"
#include "scenes/HudAccessibility.h"
#include "scenes/LevelContent.h"
#include "scenes/ScreenKit.h"
#include "scenes/prefabs/CarPrefab.h"
#include "scenes/prefabs/CivilianPrefabs.h"
#include "scenes/prefabs/FreeCivilianPrefab.h"
#include "scenes/prefabs/MotorbikePrefab.h"
#include "scenes/prefabs/ParkedCarPrefab.h"
#include "scenes/prefabs/PlayerPrefab.h"
#include "scenes/prefabs/ZombiePrefab.h"
#include "vehicles/ControllerSwitchingLogic.h"

namespace fs {
namespace {

using namespace screen;

// Seconds between a death and the zombie or civilian that takes its place.
constexpr float kZombieDelay = 2;
constexpr float kCivilianDelay = 3;

// One transform per player start, in the order of the town's list, all under a common parent. The
// yaw is in degrees and turns the start about the vertical axis only. MakeHandler calls this, so
// the points are made along with the mode's handler.
std::vector<Ref<Transform>> StartPoints(const TownData& town) {
  std::vector<Ref<Transform>> starts;
  Transform& parent = CreateObject("PlayerPositions").transform();
  for (size_t i = 0; i < town.playerStarts.size(); ++i) {
    Transform& start = CreateObject(fmt::format("PlayerPosition {}", i + 1), &parent).transform();
    start.SetPositionAndRotation(town.playerStarts[i].position, Euler({0, town.playerStarts[i].yaw, 0}));
    starts.emplace_back(start);
  }
  return starts;
}

// Wraps the town's blocks in an otherwise default LevelEntry, so that a town is laid by the same
// code as a level. BuildLevelPlace reads only the blocks, so no other member has to be filled.
void BuildTown(const TownData& town) {
  LevelEntry place;
  place.blocks = town.blocks;
  BuildLevelPlace(place);
  for (size_t i = 0; i < town.parkedVehicles.size(); ++i) {
    MakeParkingCar(town.parkedVehicles[i].position, town.parkedVehicles[i].yaw, static_cast<int>(i));
  }
  // People strolling round the square and the park.
  for (size_t i = 0; i < town.walkLoops.size(); ++i) {
    Transform& loop = CreateObject(fmt::format("WalkLoop {}", i + 1)).transform();
    std::vector<Transform*> points;
    for (size_t k = 0; k < town.walkLoops[i].size(); ++k) {
      Transform& point = CreateObject(fmt::format("WalkPoint {}", k + 1), &loop).transform();
      point.SetPosition(town.walkLoops[i][k]);
      points.push_back(&point);
    }
    // The walker starts on the loop's first point. The test keeps front() from being called on an
    // empty list; a loop without points leaves just its empty object in the scene.
    if (!points.empty()) MakeCivilian(points.front()->position(), points);
  }
}

// The coin text pops up and fades out over a second each time a coin is collected.
Animator& CoinTextAnimator(Text& text) {
  // Built on the first call and shared by the animators of later calls, so it must not be changed
  // for one text alone. The scale starts at 0.4, overshoots to 1.3 at 0.15 s, settles at 1 by 0.3
  // s, holds until 1.0 s and shrinks to 0 at 1.2 s. Clamping keeps it at 0 afterwards, so the text
  // does not spring back to full size.
  static const auto controller = [] {
    auto pop = std::make_shared<AnimationClip>("pop", 1.2f, WrapMode::ClampForever);
    pop->AddKey("", CurveProperty::LocalScale, 0, glm::vec3(0.4f))
        .AddKey("", CurveProperty::LocalScale, 0.15f, glm::vec3(1.3f))
        .AddKey("", CurveProperty::LocalScale, 0.3f, glm::vec3(1))
        .AddKey("", CurveProperty::LocalScale, 1.0f, glm::vec3(1))
        .AddKey("", CurveProperty::LocalScale, 1.2f, glm::vec3(0));
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Pop", pop);
    c->SetDefaultState("Pop");
    return c;
  }();
  Animator& anim = text.gameObject().AddComponent<Animator>();
  anim.SetController(controller);
  return anim;
}

// The mode's root on the mission screen: what the counter counts, and the coin text.
struct ModeRoot {
  SceneObject* root = nullptr;
  Text* coinText = nullptr;
  Animator* coinAnim = nullptr;
};

// Makes the root with its two gold lines and returns pointers to what the handler needs later. The
// caller stores the root in the screen's field for its mode; the coin text starts inactive, with
// its animator already attached.
ModeRoot BuildModeRoot(Transform& hud, const char* name, const char* caption) {
  ModeRoot out;
  SceneObject& root = CreateObject(name, &hud);
  root.AddComponent<RectTransform>().Stretch();
  Text& killCaption = PlacedText(root.transform(), "KillCaption", caption, kTopCentre, {0, -62}, {320, 26}, 20);
  killCaption.color = kGold;
  Text& coins = PlacedText(root.transform(), "CoinText", "+0", kTopCentre, {0, -150}, {240, 60}, 40);
  // The caption under the kill count moves down with the top's stack.
  ScaleWithHudText(hud, {&killCaption}, {.growth = kHudTopGrowth, .spread = true});
  // Given no fit, the coin line takes the default growth of 1 and stays within its own rectangle,
  // while the caption above uses the top stack's 1.18.
  ScaleWithHudText(hud, {&coins});
  coins.color = kGold;
  out.coinAnim = &CoinTextAnimator(coins);
  coins.gameObject().SetActive(false);
  out.coinText = &coins;
  out.root = &Hidden(root);
  return out;
}

// A mode's handler: the town's start points, the two player objects, the replacement delay and
// the coin text are the same for both modes.
template <class Handler>
Handler& MakeHandler(const char* name, const TownData& town, const PlayerRig& rig, const ModeRoot& root, float delay) {
  // Handler can be any component with the six fields set here. The reference is returned so that
  // the caller can add what differs between the modes, the zombie or civilian templates.
  auto& handler = CreateObject(name).AddComponent<Handler>();
  handler.playerPositions = StartPoints(town);
  // Two different objects of the rig: the body here, the root of the whole rig on the next line.
  // They must not be swapped.
  handler.fpsPlayer = rig.body;
  handler.mainFpsPlayer = rig.root;
  handler.reInstantiate_Time = delay;
  handler.coinTextAnim = root.coinAnim;
  handler.coinText = root.coinText;
  return handler;
}

// Gives the mode its way to the player and the counter through one ModeLinks object. The counter
// text has to be set before the count of 0 is shown on it.
void LinkMode(SceneUIManager& ui, const PlayerRig& rig) {
  auto& links = CreateObject("ModeLinks").AddComponent<ModeLinks>();
  links.player = rig.body->transform();
  links.killCounterText = ui.killCounterText;
  links.ShowKillCount(0);
  // Both functions below keep their own copy of this reference and test it at each call. With no
  // player behind it, a hit is dropped and playerDead answers false.
  const Ref<FPSPlayer> player(rig.player);
  links.damagePlayer = [player](const Hit& hit) {
    if (player) player->ApplyDamage(hit);
  };
  links.playerDead = [player] { return player && player->dead(); };
}

// Builds the zombie side in order: HUD root, tagged spawn points, the detector's parts, the
// handler with its templates, and last the night light.
void BuildZombieMode(const TownData& town, SceneUIManager& ui, const PlayerRig& rig, LevelHandler& level, Transform& hud) {
  const ModeRoot root = BuildModeRoot(hud, "ZombieMode", "ZOMBIES KILLED");
  ui.zombieMode = *root.root;
  // Spawn points on the streets; the detector takes in those around the player.
  Transform& points = CreateObject("ZombieSpawnPoints").transform();
  for (size_t i = 0; i < town.zombieSpawnPoints.size(); ++i) {
    SceneObject& point = CreateObject(fmt::format("ZombieSpawnPoint {}", i + 1), &points);
    // The tag comes from the detector's own constant, so that both sides keep to the same string.
    point.SetTag(ZombieSpawnPointDetector::kSpawnPointTag);
    point.transform().SetPosition(town.zombieSpawnPoints[i]);
    // A trigger of half a metre gives the detector's box something to overlap without blocking
    // anyone's way.
    point.AddComponent<SphereCollider>(0.5f).SetTrigger(true);
  }
  // The detector object belongs to the level handler and may be absent; the spawn points are made
  // all the same. The size of its box comes from the town's data.
  if (SceneObject* detector = level.zombieSpawnPointDetector.get()) {
    detector->AddComponent<BoxCollider>(town.detectorSize).SetTrigger(true);
    detector->AddComponent<ZombieSpawnPointDetector>();
  }
  MakeHandler<ZombieModeHandler>("ZombieModeHandler", town, rig, root, kZombieDelay).zombies = ZombieTemplates();
  // The dead walk at night.
  if (Light* sun = ui.lighting.directionalLight.get()) {
    if (const LightingPreset* night = LightingPreset::Find("night")) night->ApplyTo(RenderSettings::Current(), *sun);
  }
}

// The bike and car the player may board, parked in the town; the switcher shows them a moment
// after the start.
void BoardableVehicles(const TownData& town, ControllerSwitchingLogic& switcher) {
  // One holder carries all the bikes and cars, so the switcher can show them together through a
  // single object.
  SceneObject& holder = CreateObject("BikeCarSpawnPoints");
  for (const TownPlace& p : town.bikeSpawnPoints) MakeParkedBike(p.position, p.yaw).transform().SetParent(&holder.transform());
  for (const TownPlace& p : town.carSpawnPoints) MakeParkedCar(p.position, p.yaw).transform().SetParent(&holder.transform());
  // This has to come after both loops above, because it marks whatever hangs on the holder by
  // then, bikes and cars alike, with the same blue on the minimap.
  for (Transform* child : holder.transform().children()) child->gameObject().AddComponent<MinimapItem>().color = {0.3f, 0.6f, 1, 1};
  switcher.bikeCar_SpawnPoints = Hidden(holder);
}

// Builds the free side: HUD root, paths with their walkers, the handler with its templates and,
// given a switcher, the boardable vehicles.
void BuildFreeMode(const TownData& town, SceneUIManager& ui, const PlayerRig& rig, Transform& hud,
                   ControllerSwitchingLogic* switcher) {
  const ModeRoot root = BuildModeRoot(hud, "FreeMode", "CIVILIANS KILLED");
  ui.freeMode = *root.root;
  // The people on the town's paths, spread along each.
  int made = 0;
  for (size_t i = 0; i < town.civilianPaths.size(); ++i) {
    const TownPath& p = town.civilianPaths[i];
    SceneObject& pathObject = CreateObject(fmt::format("CivilianPath {}", i + 1));
    auto& path = pathObject.AddComponent<WaypointPath>();
    path.points = p.points;
    path.closed = p.closed;
    for (int k = 0; k < p.civilians; ++k) {
      // The number runs on across all paths instead of restarting with each, so no two civilians
      // are made with the same one.
      SceneObject& civilian = MakeFreeCivilian(made++);
      // Spreads the walkers evenly over the path's points, rounding down. With 8 points and 3
      // civilians they start at points 0, 2 and 5. As k stays below the number of civilians, the
      // result stays below the number of points; with more civilians than points, some share a
      // start.
      const int start = static_cast<int>(k * p.points.size() / std::max(1, p.civilians));
      civilian.transform().SetPosition(p.points[start]);
      if (auto* mover = civilian.GetComponent<PathMover>()) {
        mover->path = path;
        mover->startPoint = start;
        // Every second walker of a path goes the other way round, so the people on it meet instead
        // of walking in file.
        mover->reverse = k % 2 == 1;
      }
    }
  }
  MakeHandler<FreeModeHandler>("FreeModeHandler", town, rig, root, kCivilianDelay).civilians = FreeCivilianTemplates();
  if (switcher) BoardableVehicles(town, *switcher);
}

}  // namespace

// The town is built for whatever mode is passed. Only the zombie mode uses the level handler, and
// only the free mode uses the switcher, which may be null.
void BuildEndlessMode(int mode, const TownData& town, SceneUIManager& ui, const PlayerRig& rig, LevelHandler& level,
                      ControllerSwitchingLogic* switcher) {
  BuildTown(town);
  Text* counter = ui.killCounterText.get();
  // Without a counter, or with one that has no parent, there is no HUD to build on, and the scene
  // is left with the town alone.
  if (!counter || !counter->transform().parent()) return;
  Transform& hud = *counter->transform().parent();
  LinkMode(ui, rig);
  if (mode == 4) BuildZombieMode(town, ui, rig, level, hud);
  if (mode == 3) BuildFreeMode(town, ui, rig, hud, switcher);
}

}  // namespace fs
