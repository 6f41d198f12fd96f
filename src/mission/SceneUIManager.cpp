/*
 * Turns a mission's win or failure into its dialogue, score and coins, and handles the buttons
 * that leave it. `GameComplete` sets `isLevelWon` at once or after a loot or objective wait;
 * `RunCountdown` then runs down the remaining time each frame and calls `WaitForLevelComplete`.
 * That unlocks the next level and leads, directly or through the rating prompt, to
 * `ShowCompletionDialogue`, which pays the coins. Failures set `failed_` at once and show their
 * dialogue 2 s later through `waitForDialogue`. The mode, level and kill counts are shared through
 * `Constants`.
 */
#include "mission/SceneUIManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/Constants.h"
#include "core/FrameRate.h"
#include "core/Saturating.h"
#include "core/_DataManager.h"
#include "mission/LevelHandler.h"
#include "mission/MissionLog.h"
#include "mission/MissionPhrase.h"
#include "mission/ShowIf.h"
#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/kit/FPSPlayer.h"
#include "services/AdsManagerWrapper.h"
#include "services/CustomAnalytics.h"

namespace fs {
namespace {

std::string CountLine(int count) { return fmt::format(" x {}", count); }
std::string ScoreLine(int score) { return fmt::format(":  {}", score); }

// The score lines of the completion dialogue; a count of any size gives a score that stops at
// the top of `int`.
int HeadShotScore(int heads) { return SaturatingMul(heads, SceneUIManager::kHeadShotScore); }
int KillScore(int kills) { return SaturatingMul(kills, SceneUIManager::kKillScore); }
int TotalScore(int heads, int kills) { return SaturatingAdd(HeadShotScore(heads), KillScore(kills)); }

// The count-up of the total score line.
constexpr const char* kTotalCounter = "TotalScoreCounter";

// The mission's end: the music gives way to the level's end sound.
void PlayEndOfLevel(bool completed) {
  AudioManager* audio = AudioManager::instance.get();
  if (!audio) return;
  audio->StopBgMusic();
  audio->PlayOneShotSound(completed ? audio->levelCompleteSound : audio->LevelFailSound);
}

bool IsStoryScene(const std::string& name) { return name == "GamePlay" || name == "Desert" || name == "NightMode"; }

// Null when there is no level handler or the level lies outside its list. Both users take null as
// "nothing to fulfil", so such a level can still be won.
Objectives* LevelObjective() {
  LevelHandler* handler = LevelHandler::instance.get();
  const int level = Constants::levelSelected;
  if (!handler || level < 0 || level >= static_cast<int>(handler->levelObjectives.size())) return nullptr;
  return &handler->levelObjectives[level];
}

// The facade that shows rewarded videos; a run started without it (a mission launched on its
// own) offers rewards that never come.
AdsManagerWrapper* RewardedVideoFacade() {
  AdsManagerWrapper* ads = AdsManagerWrapper::Instance.get();
  if (!ads) Log::Trace("rewarded video: no ad facade in this run");
  return ads;
}

}  // namespace

void SceneUIManager::Awake() {
  CombatHud::Awake();
  MissionOutcome::Attach(*this, *this);
  instance = this;
}

void SceneUIManager::Start() {
  // From now on the title screen's play button asks for an interstitial first.
  Constants::session.isAd = true;
  // Play takes back the game's own frame rate from the menu's.
  UsePlayFrameRate();
  chapterSelected = Prefs::GetInt("ChapterSelected");
  // A level beyond the table keeps the wait time the member already has.
  const int level = Constants::levelSelected;
  if (level >= 0 && level < static_cast<int>(levelWonWaitTime.size())) {
    timeToWaitBeforeLevelComplete = static_cast<float>(levelWonWaitTime[level]);
  }
  totalscore = 0;
  Constants::oneTime = true;
  // The completion score is worked out from these counters, so kills left from an earlier mission
  // would be paid again.
  Constants::ClearMissionCounters();
  Show(gameCompleteDialogue, false);
  Show(gameOverDialogue, false);
  loadingCover.Show(false);
  MissionLog::Begin(ActiveSceneName());
  Send(MissionMoment::Started);
  SetUpScreen();
}

void SceneUIManager::Update() {
  UpdateScreen();
  RunCountdown();
}

// Closes the log record however the scene is left; with neither a win nor a failure logged, its
// outcome stays "none".
void SceneUIManager::OnDestroy() { MissionLog::End(); }

void SceneUIManager::Send(MissionMoment moment) const {
  // A moment without an event name for this mode and level sends nothing.
  if (auto name = MissionEventName(moment, Constants::modeSelection_Index, Constants::levelSelected)) {
    CustomAnalytics::logDesignEvent(*name);
  }
}

// ---- completion ------------------------------------------------------------------------------

void SceneUIManager::GameComplete() {
  // The win may still be waiting on loot, an objective or the countdown when another call comes.
  // `completionStarted_` covers that time, so the waits aren't started twice.
  if (completionStarted_ || Decided()) {
    Log::Trace("GameComplete: the mission's outcome is already on its way");
    return;
  }
  completionStarted_ = true;
  const int level = Constants::levelSelected;
  // 1. The body leaves the moving start point's grip, except on level 15.
  if (LevelHandler* handler = LevelHandler::instance.get(); handler && handler->fpsPlayer) {
    if (auto* body = handler->fpsPlayer->GetComponent<Rigidbody>(); body && body->isKinematic() && level != 15) {
      body->SetKinematic(false);
    }
  }
  // 2. Loot level: time to pick the loot up before the countdown ends.
  if (level >= 0 && level < static_cast<int>(isLootLevel.size()) && isLootLevel[level]) {
    // This path returns before the wait time is zeroed, so the level's own countdown still runs.
    // With a wait of 5, the player gets 2.5 s under the banner and then a 5 s countdown.
    Show(pickTheLoot_GB, true);
    onSpawnLoot.Invoke();
    StartRoutine("PickLoot_Coroutine", PickLoot_Coroutine());
    return;
  }
  // 3. Otherwise straight on, once the level's objective is met.
  timeToWaitBeforeLevelComplete = 0;
  Objectives* objective = LevelObjective();
  // With the wait time at 0, setting `isLevelWon` is enough: the next `RunCountdown` goes below
  // zero and finishes the level.
  if (!objective || !objective->haveObjective) {
    isLevelWon = true;
    return;
  }
  if (IsStoryScene(ActiveSceneName())) objectivePickups.ShowFor(level);
  // `ShowPhrase` accepts a missing text, but `GetChild(0)` needs a child to exist.
  if (pickTheLoot_GB && pickTheLoot_GB->transform().childCount() > 0) {
    ShowPhrase(pickTheLoot_GB->transform().GetChild(0).gameObject().GetComponent<Text>(), objective->objectiveString);
  }
  Show(pickTheLoot_GB, true);
  // The banner goes after 3 s whether or not the objective is met; the wait started next has no
  // time limit.
  StartRoutine("HidePickTheLoot", HideAfter(pickTheLoot_GB, 3));
  StartRoutine("ChecLevelObjectiveCompleted", ChecLevelObjectiveCompleted());
}

Routine SceneUIManager::PickLoot_Coroutine() {
  co_await Seconds(2.5);
  Show(pickTheLoot_GB, false);
  isLevelWon = true;
  ShowText(waitTextForLevelComplete, true);
}

Routine SceneUIManager::ChecLevelObjectiveCompleted() {
  // The objective is looked up afresh at each test instead of being held across the wait, so a
  // level handler that has gone ends the wait rather than leaving a stale pointer.
  co_await Until([] {
    const Objectives* objective = LevelObjective();
    return !objective || objective->isObjectiveCompleted;
  });
  isLevelWon = true;
  ShowText(waitTextForLevelComplete, true);
}

Routine SceneUIManager::HideAfter(Ref<SceneObject> object, float seconds) {
  co_await Seconds(seconds);
  Show(object, false);
}

void SceneUIManager::RunCountdown() {
  if (!isLevelWon) return;
  timeToWaitBeforeLevelComplete -= Time::DeltaTime();
  // The cast drops the fraction: 2.4 s left shows 2, and the last second shows 0.
  SetText(waitTextForLevelComplete, std::to_string(static_cast<int>(timeToWaitBeforeLevelComplete)));
  if (timeToWaitBeforeLevelComplete > 0) return;
  ShowText(waitTextForLevelComplete, false);
  // Cleared first, so the next frame doesn't finish the level again.
  isLevelWon = false;
  WaitForLevelComplete();
}

void SceneUIManager::UnlockNextLevel() const {
  // Each mode has its own count, under a key that ends in the mode's index.
  const std::string key = Constants::lastLevelUnlock + std::to_string(Constants::modeSelection_Index);
  const int unlocked = Prefs::GetInt(key);
  // Only finishing the newest unlocked level opens another; replays open nothing. The count
  // stops at the last level there is: finishing it leaves 21, not a 22nd level.
  if (unlocked == SaturatingAdd(Constants::currentLevel, 1) && Constants::currentLevel < kLevelsPerMode) {
    Prefs::SetInt(key, std::min(unlocked + 1, kLevelsPerMode));
  }
}

void SceneUIManager::WaitForLevelComplete() {
  // A failure during the countdown wins over the pending completion: nothing is unlocked, logged
  // as completed or paid.
  if (failed_) return;
  unlocked_ = true;
  MissionLog::Completed();
  // 1. The next level.
  UnlockNextLevel();
  // 2. A level has been completed at least once.
  if (_DataManager* data = _DataManager::Instance.get()) data->SetIsFirstSession(false);
  // 3. Every third level asks for a rating, until the player has given one.
  const bool rateUsLevel = RateUsPrompt::AsksAfter(Constants::levelSelected);
  // Only one path is started. After the prompt, `RateUsCrossBtnCallBack` does the work
  // `waitForDialogue(1)` does otherwise, so the completion dialogue doesn't come up under the
  // prompt.
  if (rateUsLevel) {
    Invoke("RateUsFunc", 1, [this] { RateUsFunc(); });
  } else {
    StartRoutine("waitForDialogue", waitForDialogue(1));
  }
  // 4. The count lines, and the score lines counted up from 0.
  const int heads = Constants::headShotCounter;
  const int kills = Constants::killCounter;
  SetText(totalHeadShotsCollonText, CountLine(heads));
  SetText(totalKillCollonText, CountLine(kills));
  for (const Ref<Text>& line : {totalHeadShotsText, totalKillText, totalScoreText}) SetText(line, ScoreLine(0));
  // 5. The score.
  totalscore = TotalScore(heads, kills);
  // 6. Three count-ups side by side, 4 s from now.
  StartRoutine(TextCounter(totalHeadShotsText, 4, HeadShotScore(heads)));
  StartRoutine(TextCounter(totalKillText, 4, KillScore(kills)));
  // Of the three count-ups only this one is named, because `RewardedVideoComplete` has to stop it
  // before writing the doubled total.
  StartRoutine(kTotalCounter, TextCounter(totalScoreText, 4, totalscore));
}

// Counts up in tens with a sound at each step: a score of 120 takes 12 steps. A score of 0 skips
// the loop and leaves the line as it is.
Routine SceneUIManager::TextCounter(Ref<Text> text, float timeStart, int cash) {
  int counter = 0;
  co_await RealSeconds(timeStart);
  while (counter < cash) {
    co_await RealSeconds(0.005);
    if (AudioManager::instance) AudioManager::instance->PlayCounterSound();
    // Near the top of `int` a plain addition would overflow; stopping at the maximum also ends the
    // loop when `cash` is that maximum.
    counter = SaturatingAdd(counter, 10);
    SetText(text, ScoreLine(counter));
  }
}

void SceneUIManager::ShowCompletionDialogue() {
  // The coins and the analytics event belong to the first showing only; a later call just shows
  // the dialogue again.
  if (!rewardGranted_) {
    rewardGranted_ = true;
    const int heads = Constants::headShotCounter;
    const int kills = Constants::killCounter;
    SetText(totalHeadShotsCollonText, CountLine(heads));
    SetText(totalKillCollonText, CountLine(kills));
    SetText(totalHeadShotsText, ScoreLine(HeadShotScore(heads)));
    SetText(totalKillText, ScoreLine(KillScore(kills)));
    const int reward = TotalScore(heads, kills);
    SetText(totalScoreText, ScoreLine(reward));
    SetText(coinsText, std::to_string(_DataManager::AddCoins(reward)));
    Send(MissionMoment::Completed);
  }
  Show(gameCompleteDialogue, true);
}

// ---- failure ---------------------------------------------------------------------------------

void SceneUIManager::GameOver() {
  if (Decided()) {
    Log::Trace("GameOver: the mission's outcome is already on its way");
    return;
  }
  // Set now rather than with the dialogue 2 s later, so a win countdown that ends in between is
  // turned away by `WaitForLevelComplete`.
  failed_ = true;
  // `Constants::mine` is only read here. `waitForDialogue` needs it again for the dialogue's text
  // and clears it afterwards.
  MissionLog::Failed(Constants::mine ? kMineText : kArmourText);
  StartRoutine("waitForDialogue", waitForDialogue(0));
}

void SceneUIManager::GameOverDetail() {
  if (Decided()) {
    Log::Trace("GameOverDetail: the mission's outcome is already on its way");
    return;
  }
  failed_ = true;
  // The caller has to fill `missionFailDetails` beforehand: it is logged here and read again when
  // the dialogue opens.
  MissionLog::Failed(Constants::missionFailDetails);
  StartRoutine("waitForDialogue", waitForDialogue(2));
}

void SceneUIManager::ShowFailureDialogue(const std::string& reason, MissionMoment moment) {
  // A pending win gate or countdown has nothing left to do.
  StopRoutine("PickLoot_Coroutine");
  StopRoutine("ChecLevelObjectiveCompleted");
  // Stopping the routines isn't enough once one has already set this; `RunCountdown` would go on
  // counting.
  isLevelWon = false;
  SetText(missionFailDetail, reason);
  PlayEndOfLevel(false);
  Show(gameOverDialogue, true);
  Send(moment);
}

// The shared ending, chosen by `i`: 0 is the player's death, 1 a win, and any other value a broken
// level rule. Each waits 2 s first. The failures freeze play once their dialogue is up; the win
// leaves the time scale alone.
Routine SceneUIManager::waitForDialogue(int i) {
  co_await Seconds(2);
  if (AudioManager::instance) AudioManager::instance->CancelInvoke();
  onPause_Event.Invoke();
  if (i == 0) {
    const std::string reason = Constants::mine ? kMineText : kArmourText;
    // Cleared after the text is chosen, so a later death isn't put down to a mine.
    Constants::mine = false;
    ShowFailureDialogue(reason, MissionMoment::PlayerDied);
    Time::SetTimeScale(0);
  } else if (i == 1) {
    // In mode 0 the captain's panel comes first, so the completion dialogue and its coins arrive 8
    // s after the routine starts.
    if (chapterSelected == 0) {
      Show(captainPanel, true);
      co_await Seconds(6);
      Show(captainPanel, false);
    }
    PlayEndOfLevel(true);
    ShowCompletionDialogue();
  } else {
    ShowFailureDialogue(Constants::missionFailDetails, MissionMoment::RuleFailure);
    Time::SetTimeScale(0);
  }
}

// ---- level rules of destroyed targets --------------------------------------------------------

void SceneUIManager::AfterBridgeDestroyed() {
  const int level = Constants::levelSelected;
  if (level != 1 && level != 2) return;
  // Both conditions have to hold. With 9 of 10 enemies killed this returns and keeps the bridge
  // flag, so a later call can still win.
  if (Constants::totalEnemies != Constants::killCounter || !isMainBridgeDestroyed) return;
  GameComplete();
  isMainBridgeDestroyed = false;
}

void SceneUIManager::AfterVehicleDestroyed() {
  const int level = Constants::levelSelected;
  const bool both = isVehicle1Destroyed && isVehicle2Destroyed;
  // Level 4 just waits while enemies remain. Level 8 is decided as soon as both vehicles are gone:
  // 4 headshots win, 3 fail with the count in the text.
  if (level == 4 && Constants::totalEnemies == Constants::killCounter && both) {
    GameComplete();
  } else if (level == 8 && both) {
    if (Constants::headShotCounter >= 4) {
      GameComplete();
    } else {
      Constants::missionFailDetails =
          fmt::format("Headshot target was 4 you achieved only {}", Constants::headShotCounter);
      GameOverDetail();
    }
  }
}

// ---- kill feedback ---------------------------------------------------------------------------

void SceneUIManager::HeadShot() { killFeedback.HeadShot(*this, kHeadShotScore); }

void SceneUIManager::SimpleKIllImage() { killFeedback.Kill(*this); }

// ---- revive and double coins -----------------------------------------------------------------

void SceneUIManager::HealthResetFunction() { revive.Offer(); }

// The pop-up stays while the video runs: hidden under a video closed early, or one that never
// came, it would leave play frozen with nothing on screen to resume it.
void SceneUIManager::ShowRewarded_ReviveHealth(bool showVideo) {
  if (showVideo) {
    ShowRewardedFor("Health");
    return;
  }
  revive.Decline();
}

// The completion callback carries no argument, so the reward's kind is left in `currenctMode`
// before the video starts and `RewardedVideoComplete` branches on it.
void SceneUIManager::ShowRewardedFor(std::string mode) {
  Constants::currenctMode = std::move(mode);
  AdsManagerWrapper* ads = RewardedVideoFacade();
  if (!ads) return;
  ads->ShowRewardedVideo([ui = instance] {
    // The video ends later, when this screen may have gone, so the reference is tested before use.
    if (ui) ui->RewardedVideoComplete();
  });
}

void SceneUIManager::RewardedVideoComplete() {
  if (Constants::currenctMode == "Double") {
    Show(PANEL, false);
    if (_DataManager* data = _DataManager::Instance.get()) {
      // `ShowCompletionDialogue` has already paid the score once, so adding it again makes the
      // double: a score of 300 pays another 300 and the line shows 600.
      SetText(coinsText, std::to_string(data->AddCoins(totalscore)));
    }
    // A big score may still be counting up; it would count the doubled total back down.
    StopRoutine(kTotalCounter);
    SetText(totalScoreText, fmt::format(": {}", SaturatingMul(totalscore, 2)));
    doubleCoins.Close();
  } else if (Constants::currenctMode == "Health") {
    revive.Grant(fps_player_script);
  }
}

void SceneUIManager::OnCrossBtn() { doubleCoins.Decline(); }

void SceneUIManager::OnCrossClicked() {
  Constants::oneTime = false;
  Time::SetTimeScale(1);
}

void SceneUIManager::OnrewardedButtonClicekd() { doubleCoins.Open(); }

// The double-coins button starts its own video.
void SceneUIManager::ShowRewarded_DoubleCoins() {}

// ---- buttons ---------------------------------------------------------------------------------

void SceneUIManager::ButtonPressed(Button& b) {
  Prefs::SetInt(Constants::turorial, 1);
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlayButtonSound();
  // Buttons are told apart by their object's name, so renaming one in the scene cuts it off from
  // its action. An unmatched name still plays the sound and sets the tutorial preference.
  const std::string& name = b.gameObject().name();
  // `Open` takes a pointer because a level may have no statement; the dialogue then keeps its
  // present line.
  if (name == "Pause") pause.Open(briefing.Statement(ActiveSceneName(), chapterSelected), onPause_Event);
  if (name == "Resume") pause.Resume();
  if (name == "Restart") Restart();
  if (name == "Next") NextLevel();
  if (name == "Home") Home();
  if (name == "Ok") briefing.CloseObjective();
}

// ---- leaving the mission ---------------------------------------------------------------------

void SceneUIManager::AdvanceLevel() const {
  Constants::AdvanceLevel();
}

void SceneUIManager::LoadInBackground(const std::string& sceneName) const {
  Runtime::Get().scenes().LoadSceneAsync(sceneName);
}

void SceneUIManager::NextLevel() {
  Constants::oneTime = true;
  AdvanceLevel();
  loadingCover.ShowFlagLogo();
  loadingCover.Show(true);
  Time::SetTimeScale(1);
  Show(minimapCanvas, false);
  // Sent after `AdvanceLevel`, so the event's name is built from the mode and level as they stand
  // after the advance.
  Send(MissionMoment::NextLevel);
  if (loadingCover.LoadingImage) LoadInBackground("GunSelection");
}

void SceneUIManager::Restart() {
  Constants::oneTime = true;
  Send(MissionMoment::Restart);
  // No level is advanced here, so the reloaded scene starts the same one again.
  waitToLoadNextLevel();
}

void SceneUIManager::Home() {
  Constants::oneTime = true;
  Send(MissionMoment::Home);
  LoadInBackground("MainMenu");
}

void SceneUIManager::SkipLevel_WatchVideo() {
  AdsManagerWrapper* ads = RewardedVideoFacade();
  if (!ads) return;
  ads->ShowRewardedVideo([self = Ref<SceneUIManager>(this)] {
    if (self) self->SkipLevel();
  });
}

void SceneUIManager::SkipLevel() {
  // Works from the level being skipped, so it has to run before `AdvanceLevel`. Skipping obeys the
  // same rule as winning: only the newest unlocked level opens another.
  UnlockNextLevel();
  AdvanceLevel();
  loadingCover.Show(true);
  Time::SetTimeScale(1);
  Show(minimapCanvas, false);
  Send(MissionMoment::Skipped);
  waitToLoadNextLevel();
}

void SceneUIManager::waitToLoadNextLevel() {
  SceneManager& scenes = Runtime::Get().scenes();
  // Reloads whichever scene is active, so one routine serves both a restart and a skip in every
  // mission scene.
  LoadInBackground(scenes.NameAt(scenes.GetActiveScene().buildIndex()));
}

// ---- rate-us prompt --------------------------------------------------------------------------

void SceneUIManager::RateUsFunc() { rateUs.Open(); }

void SceneUIManager::RateUsStarBtnCallBack(int starNumber) {
  rateUs.Rate(starNumber);
  // Choosing stars closes the prompt the same way as the cross does, so both answers reach the
  // completion dialogue.
  RateUsCrossBtnCallBack();
}

void SceneUIManager::RateUsCrossBtnCallBack() {
  onPause_Event.Invoke();
  Time::SetTimeScale(1);
  if (AudioManager* audio = AudioManager::instance.get()) audio->CancelInvoke();
  PlayEndOfLevel(true);
  rateUs.Close();
  // In mode 0 the captain's panel comes first here too, through `delay`, for the same 6 s as in
  // `waitForDialogue`.
  if (chapterSelected != 0) {
    ShowCompletionDialogue();
  } else {
    StartRoutine("delay", delay());
  }
}

Routine SceneUIManager::delay() {
  Show(captainPanel, true);
  co_await Seconds(6);
  Show(captainPanel, false);
  // The coins are paid in this call, so they arrive only after the panel has gone.
  ShowCompletionDialogue();
}

}  // namespace fs
