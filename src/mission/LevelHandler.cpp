/*
 * Sets up the chosen level when the scene object is created, then watches the kill counter each
 * frame to fire the story beats of single levels. Awake fixes the mode and the level index first,
 * because the table row, the level objects and the start point are all looked up from them. Update
 * polls shared state in Constants, so each beat relies on a one-shot flag to run once. Work that
 * must wait runs in routines, which finish the set-up, a cut-scene or the change from vehicle to
 * on-foot control.
 */
#include "mission/LevelHandler.h"

#include "core/Constants.h"
#include "mission/LevelTable.h"
#include "mission/SceneUIManager.h"
#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "player/kit/FPSPlayer.h"

namespace fs {
namespace {

// Reads the preference afresh on each call, whereas chapterSelected keeps the value Awake took;
// the two differ if the preference changes while the scene runs.
int ChapterPref() { return Prefs::GetInt("ChapterSelected"); }

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
  for (const auto& o : objects) {
    if (o) o->SetActive(active);
  }
}

// An index outside the list is traced and ignored, so a scene with fewer objects than levels still
// runs. An empty slot inside the list is skipped without a trace.
void ActivateAt(const std::vector<Ref<SceneObject>>& objects, int index) {
  if (index < 0 || index >= static_cast<int>(objects.size())) {
    Log::Tracef("LevelHandler: no level object for level index {}", index);
    return;
  }
  if (objects[index]) objects[index]->SetActive(true);
}

}  // namespace

FPSPlayer* LevelHandler::Body() const { return fpsPlayer ? fpsPlayer->GetComponent<FPSPlayer>() : nullptr; }

Transform* LevelHandler::StartPoint() const {
  const int index = Constants::levelSelected;
  if (index < 0 || index >= static_cast<int>(playerPositions.size()) || !playerPositions[index]) {
    Log::Tracef("LevelHandler: no start point for level index {}", index);
    return nullptr;
  }
  return playerPositions[index].get();
}

void LevelHandler::Awake() {
  instance = this;
  PlayerPlacement::instance = this;
  chapterSelected = ChapterPref();
  if (IsLevelledMode(chapterSelected)) {
    Constants::levelSelected = Constants::LevelOfMode();
    ApplyLevelRow();
    ActivatedLevel();
  }
  // Only the bike mode (5) and the car mode (6) are placed from here. The on-foot objects stay
  // active for two more seconds, until the routine turns them off.
  if (chapterSelected == 5 || chapterSelected == 6) {
    SetAllActive(chapterSelected == 5 ? bike_GameObjects : car_GameObjects, true);
    StartRoutine("DisableRFPS_Objects", DisableRFPS_Objects());
    ResetPlayer();
  }
}

// The enemy total is set before the body is looked up, so a scene without a player body still gets
// its kill target.
void LevelHandler::ApplyLevelRow() {
  const LevelRow row = LevelTableRow(chapterSelected, Constants::levelSelected);
  Constants::totalEnemies = row.totalEnemies;
  FPSPlayer* body = Body();
  if (!body) {
    Log::Trace("LevelHandler: no player body; the armour strength is left as it was");
    return;
  }
  // The row's value is added to what the body already has, and the sum becomes the armour
  // strength: 100 on the body and 50 in the row give 150 for both. A second call would add the row
  // again.
  body->hitPoints += row.hitPointsAdded;
  Constants::jacketPower = body->hitPoints;
  if (row.kinematicBody) {
    if (auto* rigidbody = fpsPlayer->GetComponent<Rigidbody>()) rigidbody->SetKinematic(true);
  }
}

void LevelHandler::ActivatedLevel() {
  const int mode = ChapterPref();
  if (mode == 3 || mode == 4) return;
  if (mode == 5 || mode == 6) {
    // With 5 checkpoint sets, index 5 or above returns here, so the level's own objects stay
    // inactive too.
    if (Constants::levelSelected >= static_cast<int>(chapter5_VehicleCheckPoints.size())) return;
    ActivateAt(chapter5_VehicleCheckPoints, Constants::levelSelected);
  }
  ActivateAt(levels, Constants::levelSelected);
}

void LevelHandler::ResetPlayer() {
  Transform* p = StartPoint();
  // Without a start point nothing is moved, and the zombie detector is not scheduled either.
  if (!p) return;
  const glm::vec3 position = p->position();
  const glm::quat rotation = p->rotation();
  if (mainFpsPlayer) mainFpsPlayer->transform().SetPositionAndRotation(position, rotation);
  if (fpsPlayer) fpsPlayer->transform().SetPositionAndRotation(position, rotation);
  if (playerCamera) {
    // The free and vehicle modes look the way the bike faces.
    const bool rideMode = chapterSelected >= 3 && chapterSelected <= 6;
    playerCamera->SetRotation(rideMode && realBike ? realBike->transform().rotation() : rotation);
  }
  if (chapterSelected == 6 && realCar) realCar->transform().SetPositionAndRotation(position, rotation);
  if (chapterSelected == 5 && realBike) realBike->transform().SetPositionAndRotation(position, rotation);
  if (ChapterPref() == 4 && zombieSpawnPointDetector) {
    StartRoutine("EnableZombieSpawnDetector", EnableZombieSpawnDetector());
  }
}

void LevelHandler::Update() {
  const int level = Constants::levelSelected;
  // 1. The start point of levels 15 and 20 moves: the body rides on it until he steps off.
  const bool ridesStart = chapterSelected == 0 || chapterSelected == 1 || chapterSelected == 2 || chapterSelected == 5;
  // The parent test makes this a single attachment: once the body hangs on the start point, later
  // frames skip it. After he steps off, steppedOffStart keeps him from being pulled back.
  if (ridesStart && HasMovingStart(level) && !steppedOffStart && fpsPlayer && !fpsPlayer->transform().parent()) {
    if (Transform* p = StartPoint()) {
      fpsPlayer->transform().SetParent(p);
      fpsPlayer->transform().SetLocalPosition({0, 0, 0});
    }
  }
  // 2. Level 4: the second kill drops the bridge, and ends a two-enemy level.
  if (level == 3 && Constants::killCounter == 2 && !isBlast) {
    if (Constants::totalEnemies == 2 && SceneUIManager::instance) SceneUIManager::instance->GameComplete();
    if (Bridge) Bridge->SetActive(false);
    // The kill counter can stay at 2 for many frames; this flag keeps the beat from repeating.
    isBlast = true;
  }
  // 3. Level 2: the first kill plays the cut-scene that meets the objective.
  if (level == 1 && Constants::killCounter == 1 && !IsPickup) StartRoutine("CutscenePlay", CutscenePlay());
  // 4. Level 3: the second kill plays the cut-scene that ends the level.
  if (level == 2 && Constants::killCounter == 2 && !isBombplaced) {
    StartRoutine("Cutscene3", Cutscene3());
    isBombplaced = true;
  }
}

void LevelHandler::SwitchToRFPS() {
  if (fader) fader->SetActive(true);
  const int mode = chapterSelected;
  if (mode == 5 || mode == 6) {
    const Ref<SceneObject>& vehicle = mode == 6 ? realCar : realBike;
    SceneUIManager* ui = SceneUIManager::instance.get();
    if (vehicle) {
      const Transform& v = vehicle->transform();
      if (ui && ui->fPSPlayer) {
        // Sets the player 2 units above the vehicle's origin, facing the way it does.
        ui->fPSPlayer->transform().SetPositionAndRotation(v.position() + glm::vec3(0, 2, 0), v.rotation());
      }
      if (playerCamera) playerCamera->SetRotation(v.rotation());
    }
    SetAllActive(mode == 6 ? car_GameObjects : bike_GameObjects, false);
  }
  SetAllActive(rfps_GameObjects, true);
  StartRoutine("EnableRFPSGun", EnableRFPSGun());
}

Routine LevelHandler::DisableRFPS_Objects() {
  co_await RealSeconds(2);
  SetAllActive(rfps_GameObjects, false);
  if (chapterSelected == 6 && rcc_Camera) rcc_Camera->SetTag("MainCamera");
}

Routine LevelHandler::EnableZombieSpawnDetector() {
  co_await Seconds(1.5);
  if (zombieSpawnPointDetector) zombieSpawnPointDetector->SetActive(true);
}

Routine LevelHandler::CutscenePlay() {
  // Set before the first wait, since Update tests this flag every frame and would otherwise start
  // the cut-scene again during the pause.
  IsPickup = true;
  co_await Seconds(1);
  playCutsceneVideo.Invoke();
  co_await Seconds(16);
  const int level = Constants::levelSelected;
  if (level >= 0 && level < static_cast<int>(levelObjectives.size())) {
    // Reached 17 seconds after the routine starts (1 + 16), so the objective counts as met only
    // then.
    levelObjectives[level].isObjectiveCompleted = true;
  }
}

Routine LevelHandler::Cutscene3() {
  co_await Seconds(1);
  playCutsceneVideo.Invoke();
  co_await Seconds(45);
  if (SceneUIManager::instance) SceneUIManager::instance->GameComplete();
}

Routine LevelHandler::EnableRFPSGun() {
  co_await Seconds(1.2);
  ActivateAt(levels, Constants::levelSelected);
}

}  // namespace fs
