#include <fmt/format.h>

#include "hud/MissionScreen.h"
#include "mission/LevelData.h"
#include "mission/LevelHandler.h"
#include "mission/LevelTable.h"
#include "mission/SceneUIManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Runtime.h"
#include "player/kit/FPSPlayer.h"
#include "scenes/MissionUi.h"
#include "scenes/SceneBuilders.h"
#include "scenes/prefabs/LootPlacerPrefab.h"
#include "scenes/MissionLinks.h"
#include "scenes/prefabs/PlayerPrefab.h"

namespace fs {
namespace {

SceneObject& Hidden(std::string name, Transform* parent = nullptr) {
  SceneObject& o = CreateObject(std::move(name), parent);
  o.SetActive(false);
  return o;
}

// Start points, level contents and, in the vehicle scene, checkpoint sets, one per level.
void BuildLevels(LevelHandler& handler, const LevelData& data, bool vehicleScene) {
  Transform& starts = CreateObject("StartPoints").transform();
  Transform& contents = CreateObject("Levels").transform();
  Transform* checkpoints = vehicleScene ? &CreateObject("VehicleCheckPoints").transform() : nullptr;
  for (size_t i = 0; i < data.levels.size(); ++i) {
    const LevelEntry& level = data.levels[i];
    Transform& start = CreateObject(fmt::format("StartPoint {}", i + 1), &starts).transform();
    start.SetPositionAndRotation(level.startPosition, Euler(level.startRotation));
    handler.playerPositions.emplace_back(start);
    handler.levels.emplace_back(Hidden(fmt::format("Level {}", i + 1), &contents));
    handler.levelObjectives.push_back(level.objective);
    if (checkpoints) {
      handler.chapter5_VehicleCheckPoints.emplace_back(Hidden(fmt::format("CheckPoints {}", i + 1), checkpoints));
    }
  }
}

}  // namespace

void BuildMissionScene(Scene& /*scene*/, const std::string& sceneName) {
  const LevelData data = LoadLevelData(sceneName, kLevelsPerMode);
  const bool vehicleScene = sceneName == "FreeZombieMode";

  MakeGameManagers();
  MakeAudioManager("music_loop");

  // The on-foot rig: its root with the view and weapons, and the body the level places.
  const PlayerRig playerRig = MakePlayerRig();
  SceneObject& rig = *playerRig.root;
  Transform& camera = playerRig.camera->transform();
  SceneObject& body = *playerRig.body;
  FPSPlayer& player = *playerRig.player;
  // The ground every level stands on until the levels bring their own.
  SceneObject& ground = CreateObject("Ground");
  ground.transform().SetPosition({0, -0.5f, 0});
  ground.AddComponent<BoxCollider>(glm::vec3(140, 1, 140));

  auto& handler = CreateObject("LevelHandler").AddComponent<LevelHandler>();
  handler.mainFpsPlayer = rig;
  handler.fpsPlayer = body;
  handler.playerCamera = camera;
  handler.rfps_GameObjects = {rig, body};
  handler.fader = Hidden("Fader");
  if (vehicleScene) {
    SceneObject& bike = Hidden("Bike");
    SceneObject& car = Hidden("Car");
    handler.realBike = bike;
    handler.realCar = car;
    handler.bike_GameObjects = {bike};
    handler.car_GameObjects = {car};
    handler.zombieSpawnPointDetector = Hidden("ZombieSpawnPointDetector");
  } else {
    handler.Bridge = CreateObject("Bridge");
  }
  BuildLevels(handler, data, vehicleScene);

  auto& ui = CreateObject("SceneUIManager").AddComponent<SceneUIManager>();
  ui.fPSPlayer = body;
  ui.fps_player_script = player;
  BuildMissionUi(ui, data);
  BuildMissionScreen(ui, camera);
  LinkMissionScreenToRig(ui, playerRig);
  MakeLootPlacer(ui, data, handler.playerPositions);
}

}  // namespace fs
