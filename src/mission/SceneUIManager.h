#pragma once
// The mission controller: one per mission scene. It owns the end of a mission — the loot or
// objective gate, the countdown after a won level, the unlock of the next level, the score
// count-up and coin reward, the completion and failure dialogues, the rate-us prompt every
// third level, the revive and double-coin rewards, and the moves to the next level, a restart
// or the main menu — and shows the head-shot and kill feedback during play. The in-mission
// screen it also is (set-up, HUD operations, briefing, pause) is `MissionHudController`.
//
// The first outcome decided wins: once a failure has started, or a won level has reached its
// unlock, later calls of the other outcome are ignored (with a trace line), so one mission
// never shows both dialogues nor pays its reward twice.
#include <string>
#include <vector>

#include "core/Constants.h"
#include "core/MissionOutcome.h"
#include "mission/DoubleCoinsOffer.h"
#include "mission/KillFeedback.h"
#include "mission/MissionEvents.h"
#include "mission/MissionHudController.h"
#include "mission/ObjectivePickups.h"
#include "mission/RateUsPrompt.h"
#include "mission/ReviveOffer.h"
#include "platform/event/Event.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Button;
class Text;

class SceneUIManager : public MissionHudController, public MissionOutcome {
 public:
  static inline Ref<SceneUIManager> instance;
  /// The bridge barrel has been destroyed; survives a reload of the scene.
  static inline bool& isMainBridgeDestroyed = Constants::session.isMainBridgeDestroyed;

  /// Worth of a kill and of a head shot, in coins.
  static constexpr int kKillScore = 100;
  static constexpr int kHeadShotScore = 250;

  /// Failure lines of a player death.
  static constexpr const char* kMineText = "YOU ENCOUNTERED A MINE";
  static constexpr const char* kArmourText = "PURCHASE BODY ARMOR OR SOME GRENADES TO CLEAR THIS MISSION EASILY";

  // ---- level outcome state -----------------------------------------------------------------
  bool isVehicle1Destroyed = false;
  bool isVehicle2Destroyed = false;
  /// The countdown after a won level is running.
  bool isLevelWon = false;
  /// Remaining seconds of that countdown (scaled time).
  float timeToWaitBeforeLevelComplete = 5;
  /// Per level index: seconds given to pick up the loot, and whether the level drops loot.
  std::vector<int> levelWonWaitTime;
  std::vector<bool> isLootLevel;
  int totalscore = 0;

  // ---- scene objects -----------------------------------------------------------------------
  /// Banner asking for the loot, or announcing the objective; its first child is a text.
  Ref<SceneObject> pickTheLoot_GB;
  Ref<SceneObject> gameCompleteDialogue;
  Ref<SceneObject> gameOverDialogue;
  Ref<SceneObject> PANEL;
  Ref<SceneObject> minimapCanvas;
  /// The captain's orders panel shown before the completion dialogue in chapter 1.
  Ref<SceneObject> captainPanel;
  ObjectivePickups objectivePickups;

  // ---- texts and controls ------------------------------------------------------------------
  /// Shows the countdown after a won level.
  Ref<Text> waitTextForLevelComplete;
  /// Reason line of the failure dialogue.
  Ref<Text> missionFailDetail;
  /// Score lines and count lines of the completion dialogue, and its coin balance.
  Ref<Text> totalKillText, totalHeadShotsText, totalScoreText;
  Ref<Text> totalKillCollonText, totalHeadShotsCollonText, totalScoreCollonText;
  Ref<Text> coinsText;
  KillFeedback killFeedback;
  ReviveOffer revive;
  DoubleCoinsOffer doubleCoins;

  /// The loot placer drops the level's loot.
  Event<> onSpawnLoot;

  RateUsPrompt rateUs;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // ---- outcome -----------------------------------------------------------------------------
  /// Starts the completion sequence: loot or objective gate, countdown, unlock, reward.
  void GameComplete() override;
  /// The player died: failure dialogue 2 s later.
  void GameOver() override;
  /// A level rule failed; `Constants::missionFailDetails` holds the reason.
  void GameOverDetail() override;
  /// The bridge barrel blew up (after `isMainBridgeDestroyed` was set).
  void AfterBridgeDestroyed();
  /// A target vehicle blew up (after its flag was set).
  void AfterVehicleDestroyed();

  // ---- feedback ----------------------------------------------------------------------------
  void HeadShot() override;
  void SimpleKIllImage() override;
  void EnemyKilled() override;
  void LastEnemyKilled() override;

  // ---- rewards -----------------------------------------------------------------------------
  /// The low-health revive offer (see ReviveOffer).
  void HealthResetFunction();
  /// With `showVideo`, asks for the revive video (as `ShowRewardedFor("Health")`), leaving
  /// `revive.healthPopup` up beneath the ad until the reward hides it; without, hides the pop-up and
  /// resumes play.
  void ShowRewarded_ReviveHealth(bool showVideo);
  /// Sets `Constants::currenctMode` to `mode` ("Double" or "Health") and asks the ad facade
  /// for a rewarded video whose reward runs `RewardedVideoComplete` on the controller of this
  /// moment. Nothing is granted without a facade, without a loaded video, or when the video is
  /// not watched to its end.
  static void ShowRewardedFor(std::string mode);
  /// Grants the reward of the video that just ran to its end (`Constants::currenctMode`).
  void RewardedVideoComplete();
  void OnCrossBtn();
  void OnCrossClicked();
  void OnrewardedButtonClicekd();
  void ShowRewarded_DoubleCoins();

  // ---- leaving the mission -----------------------------------------------------------------
  /// "Next": on to the gun selection of the next level.
  void NextLevel();
  /// "Restart": the same level again.
  void Restart();
  /// "Home": back to the main menu.
  void Home();
  /// Skips the level once a rewarded video has been watched.
  void SkipLevel_WatchVideo();
  /// Unlocks as a completion would and moves on to the next level, without score or coins.
  void SkipLevel();
  /// Reloads the current scene in the background.
  void waitToLoadNextLevel();

  // ---- rate-us prompt ----------------------------------------------------------------------
  void RateUsFunc();
  /// Rates (see RateUsPrompt), then as the cross button.
  void RateUsStarBtnCallBack(int starNumber);
  void RateUsCrossBtnCallBack();

  /// Every mission button calls this with itself; its name picks what happens.
  void ButtonPressed(Button& b);

 private:
  Routine PickLoot_Coroutine();
  Routine ChecLevelObjectiveCompleted();
  void RunCountdown();
  void WaitForLevelComplete();
  Routine TextCounter(Ref<Text> text, float timeStart, int cash);
  Routine waitForDialogue(int i);
  Routine delay();
  Routine HideAfter(Ref<SceneObject> object, float seconds);
  /// Final score lines, the coins, the completion dialogue and its event; once per mission.
  void ShowCompletionDialogue();
  void ShowFailureDialogue(const std::string& reason, MissionMoment moment);
  void Send(MissionMoment moment) const;
  void UnlockNextLevel() const;
  void AdvanceLevel() const;
  void LoadInBackground(const std::string& sceneName) const;
  bool Decided() const { return failed_ || unlocked_; }

  bool completionStarted_ = false;  // GameComplete has run its gate
  bool unlocked_ = false;           // the won level reached its unlock
  bool failed_ = false;             // a failure dialogue is on its way
  bool rewardGranted_ = false;
};

}  // namespace fs
