#pragma once
// The level controller of a mission scene, one per scene. When the scene is created it reads
// the mode, normalises the level index, sets the level's enemy total and the armour strength
// from the built-in table, activates the level's objects and places the player (and, in the
// bike and car modes, the vehicle) at the level's start point. During the mission it runs the
// story beats of chapter levels 2 to 4, hands the player back from a vehicle to on-foot
// control, and keeps the player on the moving start point of levels 15 and 20.
#include <vector>

#include "mission/LevelData.h"
#include "platform/event/Event.h"
#include "platform/object/Behaviour.h"
#include "player/PlayerPlacement.h"
#include "platform/object/Ref.h"

namespace fs {

class FPSPlayer;

class LevelHandler : public PlayerPlacement {
 public:
  static inline Ref<LevelHandler> instance;

  /// Per level index: the extra objective, the start point and heading, the level's content
  /// (inactive until chosen) and the checkpoint set of a bike or car level.
  std::vector<Objectives> levelObjectives;
  std::vector<Ref<Transform>> playerPositions;
  std::vector<Ref<SceneObject>> levels;
  std::vector<Ref<SceneObject>> chapter5_VehicleCheckPoints;

  /// The on-foot player body (carries the kit's `FPSPlayer`) and the root of the player rig.
  Ref<SceneObject> fpsPlayer;
  Ref<SceneObject> mainFpsPlayer;
  Ref<SceneObject> realBike;
  Ref<SceneObject> realCar;
  /// What belongs to on-foot, bike and car control.
  std::vector<Ref<SceneObject>> rfps_GameObjects;
  std::vector<Ref<SceneObject>> bike_GameObjects;
  std::vector<Ref<SceneObject>> car_GameObjects;
  Ref<SceneObject> rcc_Camera;
  /// Full-screen fade overlay.
  Ref<SceneObject> fader;
  Ref<Transform> playerCamera;
  /// Spawn-point collector of the zombie mode.
  Ref<SceneObject> zombieSpawnPointDetector;
  /// The bridge that goes in chapter level 4.
  Ref<SceneObject> Bridge;
  /// Plays the level's cut-scene video (the scene's cut-scene player, set by the builder).
  Event<> playCutsceneVideo;

  /// The preference int "ChapterSelected" taken at creation.
  int chapterSelected = 0;
  /// One-shot guards of the story beats.
  bool IsPickup = false;
  bool isBlast = false;
  bool isBombplaced = false;
  /// The player has stepped off the moving start point: from then on it no longer takes him
  /// back (set by the scene builder from the platform's report).
  bool steppedOffStart = false;

  /// Creation: the level set-up.
  void Awake() override;
  /// The moving start point and the story beats.
  void Update() override;

  void ActivatedLevel();
  /// Places player, camera and vehicle at the start point of the level.
  void ResetPlayer() override;
  /// Returns control from bike or car to on foot.
  void SwitchToRFPS();

  Routine DisableRFPS_Objects();
  Routine EnableZombieSpawnDetector();
  Routine CutscenePlay();
  Routine Cutscene3();
  Routine EnableRFPSGun();

 private:
  FPSPlayer* Body() const;
  /// The start point of the current level, or nullptr (with a trace line) when the level
  /// index is beyond the scene's start points.
  Transform* StartPoint() const;
  void ApplyLevelRow();
};

}  // namespace fs
