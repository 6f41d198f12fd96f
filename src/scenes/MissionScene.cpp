#include <cmath>

#include <fmt/format.h>

#include "core/Constants.h"
#include "scenes/MissionScreen.h"
#include "mission/props/PickLoot.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "npc/kit/NPCRegistry.h"
#include "npc/kit/PlayerLink.h"
#include "player/InputControl.h"
#include "scenes/EndlessModes.h"
#include "scenes/LevelContent.h"
#include "scenes/prefabs/CoursePrefabs.h"
#include "scenes/prefabs/KillCameraPrefab.h"
#include "hud/MarkedTargets.h"
#include "scenes/prefabs/DoorLamps.h"
#include "scenes/prefabs/LevelFights.h"
#include "scenes/prefabs/LevelLights.h"
#include "scenes/prefabs/MissionProps.h"
#include "scenes/prefabs/MovingPlatformPrefab.h"
#include "mission/props/MovingPlatform.h"
#include "mission/LevelData.h"
#include "scenes/LevelHaze.h"
#include "mission/LevelHandler.h"
#include "mission/LevelTable.h"
#include "mission/SceneUIManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "player/kit/FPSPlayer.h"
#include "scenes/MissionUi.h"
#include "scenes/PageToastUi.h"
#include "scenes/TutorialUi.h"
#include "scenes/SceneBuilders.h"
#include "scenes/VehicleRigSet.h"
#include "platform/kits/vehicle/MotorbikeController.h"
#include "platform/kits/vehicle/VehicleCamera.h"
#include "vehicles/CheckpointArrow.h"
#include "vehicles/CheckpointCourse.h"
#include "scenes/ScreenKit.h"
#include "scenes/prefabs/ArrowShape.h"
#include "vehicles/ControllerSwitchingLogic.h"
#include "vehicles/SwitchControllerDetection.h"
#include "scenes/MissionLinks.h"
#include "scenes/MissionVideo.h"
#include "scenes/prefabs/PlayerPrefab.h"
#include "services/AdsManagerPrefab.h"

namespace fs {
namespace {

// Metres between a checkpoint gate's posts: the width of the road.
constexpr float kGateWidth = 10;

SceneObject& Hidden(std::string name, Transform* parent = nullptr) {
  SceneObject& o = CreateObject(std::move(name), parent);
  o.SetActive(false);
  return o;
}

// The checkpoint gates of a ride, each across the road toward the next, and in the bike mode
// the bay where the ride ends; they show with the level's checkpoint set.
void BuildCourse(const LevelHandler& handler, const LevelCourse& course, SceneObject& set) {
  auto& tracker = set.AddComponent<CheckpointCourse>();
  tracker.riders = {handler.realBike, handler.realCar, handler.fpsPlayer};
  for (size_t c = 0; c < course.checkpoints.size(); ++c) {
    const glm::vec3 at = course.checkpoints[c];
    const glm::vec3 from = c > 0 ? course.checkpoints[c - 1] : at - glm::vec3(0, 0, 1);
    const glm::vec3 along = c + 1 < course.checkpoints.size() ? course.checkpoints[c + 1] - from : at - from;
    const float yaw = glm::degrees(std::atan2(along.x, along.z));
    tracker.gates.emplace_back(MakeCheckpointGate(set.transform(), static_cast<int>(c) + 1, at, yaw, kGateWidth));
  }
  const int mode = Prefs::GetInt("ChapterSelected");
  if (course.parking && (mode == 5 || (mode == 6 && course.carParks))) {
    tracker.parkingBay = MakeParkingBay(set.transform(), *course.parking, course.parkingYaw);
  }
}

// The platform a level starts on carries the player, and in the vehicle modes the vehicle, held
// on its deck until it stops; a player who has stepped off it is not taken back.
void BuildMovingStart(LevelHandler& handler, const LevelMovingStart& moving, Transform& start) {
  MovingPlatform& platform = MakeMovingPlatform(moving, start);
  platform.riders.push_back(handler.fpsPlayer);
  const int mode = Prefs::GetInt("ChapterSelected");
  const Ref<SceneObject> vehicle = mode == 5 ? handler.realBike : mode == 6 ? handler.realCar : Ref<SceneObject>();
  if (vehicle) {
    platform.riders.push_back(vehicle);
    platform.cargo.push_back(vehicle);
  }
  platform.onRiderLeft.AddListener([h = Ref<LevelHandler>(&handler)](SceneObject& rider) {
    if (h && h->fpsPlayer.get() == &rider) h->steppedOffStart = true;
  });
}

// Start points, level contents and, in the vehicle scene, checkpoint sets, one per level. Only
// the level being played is filled in: a scene holds one level at a time.
void BuildLevels(LevelHandler& handler, const LevelData& data, bool vehicleScene, PickLoot& loot) {
  const int playing = Constants::LevelOfMode();
  Transform& starts = CreateObject("StartPoints").transform();
  Transform& contents = CreateObject("Levels").transform();
  Transform* checkpoints = vehicleScene ? &CreateObject("VehicleCheckPoints").transform() : nullptr;
  for (size_t i = 0; i < data.levels.size(); ++i) {
    const LevelEntry& level = data.levels[i];
    Transform& start = CreateObject(fmt::format("StartPoint {}", i + 1), &starts).transform();
    start.SetPositionAndRotation(level.startPosition, Euler(level.startRotation));
    handler.playerPositions.emplace_back(start);
    SceneObject& content = Hidden(fmt::format("Level {}", i + 1), &contents);
    handler.levels.emplace_back(content);
    if (static_cast<int>(i) == playing && handler.Bridge) {
      BuildLevelPlace(level);
      AddDoorLamps(level, playing);
      BuildLevelContents(level, playing, content.transform(), loot, *handler.Bridge);
      if (level.movingStart) BuildMovingStart(handler, *level.movingStart, start);
      AddLevelLights(level, content.transform());
      BuildLevelFights(level, playing, Prefs::GetInt("ChapterSelected"), content.transform());
    }
    handler.levelObjectives.push_back(level.objective);
    if (checkpoints) {
      SceneObject& set = Hidden(fmt::format("CheckPoints {}", i + 1), checkpoints);
      handler.chapter5_VehicleCheckPoints.emplace_back(set);
      if (static_cast<int>(i) == playing && handler.Bridge) BuildCourse(handler, level.course, set);
    }
  }
}

// The screen's fire and reload controls drive the rig's input as a finger holds them (the zoom
// button holds the "Zoom" input, read with the keys').
void BindTouchControls(SceneUIManager& ui, InputControl& input) {
  const Ref<InputControl> in(&input);
  if (SceneObject* fire = ui.autoFire.firebuttonNew.get()) {
    if (auto* b = fire->GetComponent<Button>()) {
      b->onPointerDown.AddListener([in] {
        if (in) in->Fire(true);
      });
      b->onPointerUp.AddListener([in] {
        if (in) in->Fire(false);
      });
    }
  }
  if (SceneObject* reload = ui.reload_BTN.get()) {
    if (auto* b = reload->GetComponent<Button>()) {
      b->onPointerDown.AddListener([in] {
        if (in) in->Reload(true);
      });
      b->onPointerUp.AddListener([in] {
        if (in) in->Reload(false);
      });
    }
  }
}

}  // namespace

void BuildMissionScene(Scene& /*scene*/, const std::string& sceneName) {
  const LevelData data = LoadLevelData(sceneName, kLevelsPerMode);
  const bool vehicleScene = sceneName == "FreeZombieMode";

  MakeGameManagers();
  MakeAudioManager("music_loop");
  // The ad facade, for a run that starts in the mission itself; one kept from an earlier scene
  // takes precedence and this one gives way.
  BuildAdsManager();

  // The on-foot rig: its root with the view and weapons, and the body the level places.
  const PlayerRig playerRig = MakePlayerRig();
  SceneObject& rig = *playerRig.root;
  Transform& camera = playerRig.camera->transform();
  SceneObject& body = *playerRig.body;
  FPSPlayer& player = *playerRig.player;
  // What the soldiers know of the player: where he is and that he is armed.
  if (PlayerLink* link = body.GetComponent<PlayerLink>()) link->hasWeapon = true;
  // The soldiers find each other and their targets through the registry.
  CreateObject("NPC Manager").AddComponent<NPCRegistry>();
  // The last path enemy of a level falls to the slow bullet, and on levels that choose it the
  // last enemy of any kind.
  const size_t playing = static_cast<size_t>(Constants::LevelOfMode());
  MakeKillCamera(playerRig, playing < data.levels.size() && data.levels[playing].killCameraOnAnyLastEnemy);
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
  ControllerSwitchingLogic* switcher = nullptr;
  if (vehicleScene) {
    // The rideable bike and the drivable car with their cameras and controls; the level
    // controller starts the ride in the bike and car modes, the switcher boards them in the
    // free mode, and a completed parking hands the rider back through the level controller.
    const VehicleRigSet vehicles = MakeVehicleRigSet(playerRig, nullptr, {0, 0.6f, 0}, {3, 0.6f, 0});
    handler.realBike = vehicles.bikeRig.bike->gameObject();
    handler.realCar = vehicles.carRig.car->gameObject();
    handler.bike_GameObjects = vehicles.switcher->bike_GameObjects;
    handler.car_GameObjects = vehicles.switcher->car_GameObjects;
    handler.rcc_Camera = vehicles.carCamera->gameObject();
    vehicles.switcher->fader = handler.fader;
    switcher = vehicles.switcher;
    // In the bike's and the car's views, the arrow toward the next checkpoint, where the
    // on-foot view has its objective arrow.
    for (VehicleCamera* view : {vehicles.bikeCamera, vehicles.carCamera}) {
      SceneObject& arrow = CreateObject("CheckpointArrow", &view->transform());
      arrow.transform().SetLocalPosition({0, -0.53f, 1.2f});
      arrow.AddComponent<CheckpointArrow>();
      AddArrowShape(arrow.transform(), screen::kGold);
    }
    vehicles.bikeRig.parking->onParked.AddListener([h = Ref<LevelHandler>(&handler)] {
      if (h) h->SwitchToRFPS();
    });
    // In the car mode the car parks in the bays of the levels finished on foot.
    if (Prefs::GetInt("ChapterSelected") == 6) {
      auto& carParking = vehicles.carRig.car->gameObject().AddComponent<SwitchControllerDetection>();
      carParking.controllerType = ControllerType::Car;
      carParking.parksInBays = true;
      carParking.parkingImage = vehicles.parkingImage->GetComponent<Image>();
      carParking.fpsPlayer = body.transform();
      carParking.onParked.AddListener([h = Ref<LevelHandler>(&handler)] {
        if (h) h->SwitchToRFPS();
      });
    }
    handler.zombieSpawnPointDetector = Hidden("ZombieSpawnPointDetector");
  }
  // Every levelled mode builds the level it plays; the free and zombie modes play in the town.
  if (const int chapter = Prefs::GetInt("ChapterSelected"); !vehicleScene || chapter == 5 || chapter == 6) {
    handler.Bridge = CreateObject("Bridge");
  }
  auto& loot = CreateObject("PickLoot").AddComponent<PickLoot>();
  loot.loots.push_back([]() -> SceneObject& { return MakeLootCrate(); });
  for (const LevelEntry& level : data.levels) loot.isLootLevel.push_back(level.isLootLevel);
  BuildLevels(handler, data, vehicleScene, loot);

  auto& ui = CreateObject("SceneUIManager").AddComponent<SceneUIManager>();
  ui.fPSPlayer = body;
  ui.fps_player_script = player;
  // The loot placer drops the loot and holds the objective pickup the controller shows.
  ui.objectivePickups.timeBombPickup = loot.timeBombPickUp_Level_2;
  ui.objectivePickups.keyPickup = loot.keyPickUp_Level_12;
  for (const Ref<SceneObject>* rifle : {&loot.sniperPickUp_Level_4, &loot.sniperPickUp_Level_6, &loot.sniperPickUp_Level_8,
                                        &loot.sniperPickUp_Level_13, &loot.sniperPickUp_Level_15, &loot.sniperPickUp_Level_17}) {
    if (*rifle) ui.objectivePickups.sniperRiflePickup = *rifle;
  }
  ui.onSpawnLoot.AddListener([placer = Ref<PickLoot>(&loot)] {
    if (placer) placer->Instantiate_Loots();
  });
  BuildMissionUi(ui, data);
  BuildMissionScreen(ui, camera);
  ApplyLevelHaze(data.levels[static_cast<size_t>(Constants::LevelOfMode())]);
  LinkMissionScreenToRig(ui, playerRig);
  BuildMissionVideo(ui, handler, playerRig, data);
  BindTouchControls(ui, *playerRig.input);
  // The special glasses of the levels that hand them out, and the enemies they show.
  if (const auto playing = static_cast<size_t>(Constants::LevelOfMode()); playing < data.levels.size() && data.levels[playing].glasses) {
    if (ui.glasses_GB) ui.glasses_GB->SetActive(true);
    CreateObject("MarkedTargets").AddComponent<MarkedTargets>();
  }
  // The free and zombie modes play in the town of the shared scene.
  if (const int endless = Prefs::GetInt("ChapterSelected"); data.town && (endless == 3 || endless == 4)) {
    BuildEndlessMode(endless, *data.town, ui, playerRig, handler, switcher);
  }
  // The tutorial belongs to the levels whose controls the HUD holds back for it: the first
  // level of the first two chapters. It teaches a new player only, and gives way to the
  // mission's outcome, so a player who wins or fails first stays on his dialogue.
  const int chapter = Prefs::GetInt("ChapterSelected");
  if ((chapter == 0 || chapter == 1) && Constants::levelSelected == 0) BuildTutorialUi(ui, playerRig);
  // The rate-us stars open the store page or the feedback mail; one that does not open is said so.
  MakePageToast();
}

}  // namespace fs
