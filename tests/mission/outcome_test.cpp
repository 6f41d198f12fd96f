/*
 * Plays missions to their end and checks what follows: unlocked levels, score and coins,
 * dialogues, rating popup, sounds, logged events and the scene loaded next. A test starts a
 * mission, sets up kills or flags, calls an ending such as GameComplete or GameOver, and then
 * steps the clock to just before and just after the moment something is due. Results are read from
 * the mission UI, the stored preferences and the mission log. Preferences and the Constants values
 * are shared state that outlives a single mission, so tests that play several missions set or
 * reset what the next one depends on.
 */
#include "MissionTest.h"

#include <limits>

#include "core/AudioManager.h"
#include "npc/AI.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/browser/Browser.h"
#include "platform/services/browser/RecordingUrlOpener.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "player/kit/FPSPlayer.h"

namespace fs::test {
namespace {

class OutcomeTest : public MissionTest {
 protected:
  // An empty reference counts as not shown, so a negative check also passes when the object is
  // gone. The parents must be active too.
  bool Shown(const Ref<SceneObject>& o) { return o && o->activeInHierarchy(); }
  template <class T>
  bool Shown(const Ref<T>& c) {
    // Looks at the object that holds the component; whether the component itself is enabled plays
    // no part.
    return c && c->gameObject().activeInHierarchy();
  }
  // The unchecked cast relies on the test runtime having a recording opener in its browser. The
  // list keeps growing over the missions of a test.
  const std::vector<std::string>& Opened() {
    return static_cast<RecordingUrlOpener&>(runtime().GetSystem<Browser>()->opener()).opened();
  }
  // Takes the panel's first child, so the text object has to stay first under it.
  std::string LootText() {
    return ui().pickTheLoot_GB->transform().GetChild(0).gameObject().GetComponent<Text>()->text;
  }
  int Coins() { return Prefs::GetInt("totalCoins"); }
};

// The stored number rises by one when it is exactly one above the current level: 4 and 5 give 6.
// It stays when it is already further on, as with 4 and 9, and it does not rise in the rows that
// already stand at 21 or 22. The last row has a counter to which 1 cannot be added without
// overflow, and expects the stored 5 to be left alone.
TEST_F(OutcomeTest, FinishingTheNewestLevelUnlocksTheNextOne) {
  struct Row {
    const char* name;
    int mode;
    int level;
    int currentLevel;
    int stored;
    int expected;
  };
  const Row rows[] = {
      {"newest level", 0, 4, 4, 5, 6},
      {"replaying an older level", 0, 4, 4, 9, 9},
      {"after the last level", 0, 0, 21, 22, 22},
      {"last level: nothing beyond 21 to open", 1, 20, 20, 21, 21},
      {"bike mode", 5, 7, 7, 8, 9},
      {"a level counter at the top of int", 0, 4, std::numeric_limits<int>::max(), 5, 5},
  };
  for (const Row& r : rows) {
    const std::string key = "lastLevelUnlock" + std::to_string(r.mode);
    Prefs::SetInt(key, r.stored);
    // No row plays mode 3, so its number shows whether a completion writes to another mode's
    // progress.
    Prefs::SetInt("lastLevelUnlock3", 1);
    StartMission(r.mode, r.level);
    // Set after the start so that completion sees the row's value, even where it differs from the
    // level played, as with level 0 and counter 21.
    Constants::currentLevel = r.currentLevel;
    ui().GameComplete();
    StepFrames(2);
    EXPECT_EQ(Prefs::GetInt(key), r.expected) << r.name;
    EXPECT_EQ(Prefs::GetInt("lastLevelUnlock3"), 1) << r.name;
  }
}

// A kill pays 100 and a head shot 250 on top: 3 x 100 + 2 x 250 = 800. The score is known two
// frames after completion, but the coins are added later, by the time the dialogue is up: 500 +
// 800 = 1300.
TEST_F(OutcomeTest, KillsAndHeadShotsAreScoredCountedUpAndPaid) {
  Prefs::SetInt("totalCoins", 500);
  StartMission(1, 0);
  Kill(3, 2);
  ui().GameComplete();
  StepFrames(2);
  EXPECT_EQ(ui().totalHeadShotsCollonText->text, " x 2");
  EXPECT_EQ(ui().totalKillCollonText->text, " x 3");
  EXPECT_EQ(ui().totalScoreText->text, ":  0");
  EXPECT_EQ(ui().totalscore, 800);
  EXPECT_EQ(Coins(), 500);

  Step(2.1);
  ASSERT_TRUE(Shown(ui().gameCompleteDialogue));
  EXPECT_EQ(ui().totalHeadShotsText->text, ":  500");
  EXPECT_EQ(ui().totalKillText->text, ":  300");
  EXPECT_EQ(ui().totalScoreText->text, ":  800");
  EXPECT_EQ(Coins(), 1300);
  EXPECT_EQ(ui().coinsText->text, "1300");

  // 4 s after the countdown the lines count up again from 0, by 10 a frame.
  Step(2.0);
  // Seven frames of 10 each. The lines rise side by side and stop at their own values, so the
  // kills end at 300 while the total goes on to 800.
  EXPECT_EQ(ui().totalScoreText->text, ":  70");
  EXPECT_EQ(ui().totalKillText->text, ":  70");
  Step(1.5);
  EXPECT_EQ(ui().totalHeadShotsText->text, ":  500");
  EXPECT_EQ(ui().totalKillText->text, ":  300");
  EXPECT_EQ(ui().totalScoreText->text, ":  800");
  // The second count is for show; it must not pay the score again.
  EXPECT_EQ(Coins(), 1300);

  // This string tells RewardedVideoComplete which reward to give: "Double" adds the score once
  // more, 1300 + 800 = 2100, while "Health" in the revive test refills the player.
  Constants::currenctMode = "Double";
  ui().RewardedVideoComplete();
  EXPECT_EQ(Coins(), 2100);
  EXPECT_EQ(ui().totalScoreText->text, ": 1600");
  EXPECT_EQ(ui().coinsText->text, "2100");
  EXPECT_FALSE(Shown(ui().doubleCoins.doubleCoinsButton));
  EXPECT_EQ(MissionLog::Missions().back().outcome, "completed");
  EXPECT_EQ(MissionLog::Missions().back().coinsAfter, 2100);
}

TEST_F(OutcomeTest, ABalanceNearTheTopOfIntStopsThereInsteadOfTurningNegative) {
  constexpr int kTop = std::numeric_limits<int>::max();
  // Leaves room for 47 coins while the mission earns 800, so a plain addition would overflow. The
  // balance must stop at the top, both here and when the reward is doubled, though the score line
  // still shows the full 800.
  Prefs::SetInt("totalCoins", kTop - 47);
  StartMission(1, 0);
  Kill(3, 2);
  ui().GameComplete();
  Step(2.1);
  EXPECT_EQ(ui().totalScoreText->text, ":  800");
  EXPECT_EQ(Coins(), kTop);
  EXPECT_EQ(ui().coinsText->text, std::to_string(kTop));

  Constants::currenctMode = "Double";
  ui().RewardedVideoComplete();
  EXPECT_EQ(Coins(), kTop);
  EXPECT_EQ(MissionLog::Missions().back().coinsAfter, kTop);
}

TEST_F(OutcomeTest, AMissionWithoutKillsCountsNothing) {
  StartMission(1, 0);
  ui().GameComplete();
  // Long enough for the dialogue and for the second count-up, so a late payment would show as
  // well.
  Step(8);
  EXPECT_EQ(ui().totalScoreText->text, ":  0");
  EXPECT_EQ(ui().totalKillText->text, ":  0");
  EXPECT_EQ(Coins(), 0);
}

TEST_F(OutcomeTest, TheCompletionDialogueFollowsAfterTwoSecondsAndTheCaptainInChapterOne) {
  struct Row {
    int mode;
    double after;
  };
  // Chapter one takes 8 s because the captain's panel stands for about 6 s between the usual 2 s
  // wait and the dialogue. The steps below look 0.1 s before and 0.1 s after the due time.
  for (const Row r : {Row{0, 8}, Row{1, 2}, Row{5, 2}}) {
    StartMission(r.mode, 0);
    ui().GameComplete();
    StepFrames(1);  // the countdown of a level without loot is over at once
    Step(r.after - 0.1);
    EXPECT_FALSE(Shown(ui().gameCompleteDialogue)) << r.mode;
    EXPECT_EQ(Shown(ui().captainPanel), r.mode == 0) << r.mode;
    Step(0.2);
    EXPECT_TRUE(Shown(ui().gameCompleteDialogue)) << r.mode;
    EXPECT_FALSE(Shown(ui().captainPanel)) << r.mode;
    EXPECT_EQ(Events().back(), *MissionEventName(MissionMoment::Completed, r.mode, 0)) << r.mode;
  }
}

TEST_F(OutcomeTest, EveryThirdLevelAsksForARatingUntilOneIsGiven) {
  Prefs::SetInt("totalCoins", 100);
  StartMission(1, 2);
  Kill(2);
  ui().GameComplete();
  StepFrames(1);
  Step(0.9);
  EXPECT_FALSE(Shown(ui().rateUs.rateUsPopup));
  Step(0.2);
  EXPECT_TRUE(Shown(ui().rateUs.rateUsPopup));
  // The dialogue would be due by now, but the open popup holds it back until a star is pressed.
  Step(3);
  EXPECT_FALSE(Shown(ui().gameCompleteDialogue));

  ASSERT_TRUE(Press("Star4"));
  EXPECT_EQ(Opened(), (std::vector<std::string>{ui().rateUs.storePageLink}));
  EXPECT_EQ(Prefs::GetInt("RateUs"), 1);
  EXPECT_FALSE(Shown(ui().rateUs.rateUsPopup));
  EXPECT_TRUE(Shown(ui().gameCompleteDialogue));
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  // The reward is paid on this path too, once.
  EXPECT_EQ(Coins(), 300);
  EXPECT_EQ(Events().back(), "Chapter_2_Level_3_Completed");

  // Once rated, the ninth level goes straight to the dialogue.
  StartMission(1, 8);
  // Index 8 is the ninth level and would ask again, were it not for the RateUs value stored by the
  // press above.
  ui().GameComplete();
  StepFrames(1);
  Step(2.1);
  EXPECT_FALSE(Shown(ui().rateUs.rateUsPopup));
  EXPECT_TRUE(Shown(ui().gameCompleteDialogue));
}

TEST_F(OutcomeTest, RatingStarsOpenTheirLinkAndChapterOneShowsTheCaptainFirst) {
  struct Row {
    int stars;
    bool mail;
    bool store;
  };
  // Low ratings go to the feedback mail and high ones to the store page. 0 and 6 lie outside the
  // star range: they open nothing, yet the popup must still give way to the captain and the
  // dialogue.
  for (const Row r : {Row{1, true, false}, Row{3, true, false}, Row{5, false, true}, Row{0, false, false},
                      Row{6, false, false}}) {
    // The rating given in the previous row would otherwise keep the popup from opening in this
    // one.
    Prefs::DeleteKey("RateUs");
    StartMission(0, 8);
    ui().GameComplete();
    StepFrames(1);
    Step(1.1);
    ASSERT_TRUE(Shown(ui().rateUs.rateUsPopup));
    // Links opened by earlier rows are still in the list, so only what is added after this point
    // belongs to the row.
    const size_t before = Opened().size();
    ui().RateUsStarBtnCallBack(r.stars);
    const std::vector<std::string> opened(Opened().begin() + before, Opened().end());
    EXPECT_EQ(opened.size(), r.mail || r.store ? 1u : 0u) << r.stars;
    EXPECT_EQ(!opened.empty() && opened[0] == ui().rateUs.feedbackMailLink, r.mail) << r.stars;
    EXPECT_EQ(!opened.empty() && opened[0] == ui().rateUs.storePageLink, r.store) << r.stars;
    EXPECT_TRUE(Shown(ui().captainPanel));
    EXPECT_FALSE(Shown(ui().gameCompleteDialogue));
    Step(6.1);
    EXPECT_FALSE(Shown(ui().captainPanel));
    EXPECT_TRUE(Shown(ui().gameCompleteDialogue));
  }
}

TEST_F(OutcomeTest, ADeathShowsTheMineTextOnceThenTheArmourText) {
  StartMission(0, 6);
  // Has to be set before the death, since it selects the text. Showing the dialogue clears it, so
  // the next death gets the armour text.
  Constants::mine = true;
  ui().fps_player_script->ApplyDamage({.amount = 500});
  Step(1.9);
  EXPECT_FALSE(Shown(ui().gameOverDialogue));
  Step(0.2);
  EXPECT_TRUE(Shown(ui().gameOverDialogue));
  EXPECT_EQ(ui().missionFailDetail->text, "YOU ENCOUNTERED A MINE");
  EXPECT_FALSE(Constants::mine);
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  EXPECT_EQ(Events().back(), "Chapter_1_Level_7_Fail");
  EXPECT_EQ(MissionLog::Missions().back().outcome, "failed");
  EXPECT_EQ(MissionLog::Missions().back().reason, "YOU ENCOUNTERED A MINE");

  // The failure dialogue stops the clock by setting the time scale to 0; it is set back so that
  // the next mission's waits can run.
  Time::SetTimeScale(1);
  StartMission(0, 6);
  ui().GameOver();
  Step(2.1);
  EXPECT_EQ(ui().missionFailDetail->text, "PURCHASE BODY ARMOR OR SOME GRENADES TO CLEAR THIS MISSION EASILY");
}

TEST_F(OutcomeTest, ARuleFailureShowsItsReasonAndTheFirstOutcomeWins) {
  Prefs::SetInt("totalCoins", 50);
  StartMission(2, 9);
  Kill(6, 3);
  // Six kills with 3 head shots miss the level's target of 4, so the rule's verdict is a failure.
  // It is applied before GameComplete, which is the order under test; the second half of the test
  // turns the order round.
  ApplyVerdict(LastKillRule(RuleState::Current()));
  ui().GameComplete();  // a later completion changes nothing
  Step(2.1);
  EXPECT_TRUE(Shown(ui().gameOverDialogue));
  EXPECT_EQ(ui().missionFailDetail->text, "Headshot target was 4 you achieved only 3");
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  EXPECT_EQ(Events().back(), "Chapter_3_Level_10_Fail");
  // With the clock running again, a completion that was merely delayed would have 10 s to show
  // itself and pay.
  Time::SetTimeScale(1);
  Step(10);
  EXPECT_FALSE(Shown(ui().gameCompleteDialogue));
  EXPECT_EQ(Coins(), 50);

  // A completed level ignores a later death.
  StartMission(2, 0);
  ui().GameComplete();
  StepFrames(2);
  ui().GameOver();
  Step(2.1);
  EXPECT_TRUE(Shown(ui().gameCompleteDialogue));
  EXPECT_FALSE(Shown(ui().gameOverDialogue));
}

TEST_F(OutcomeTest, DestroyedTargetsDecideTheirLevels) {
  StartMission(0, 2);
  Kill(2);
  SceneUIManager::isMainBridgeDestroyed = true;
  ui().AfterBridgeDestroyed();
  // The flag is static and would carry over into the next mission, so the handler must clear it as
  // it uses it.
  EXPECT_FALSE(SceneUIManager::isMainBridgeDestroyed);
  StepFrames(2);
  EXPECT_EQ(MissionLog::Missions().back().outcome, "completed");

  StartMission(1, 8);
  Kill(1, 2);
  // One vehicle alone decides nothing. Once both are gone the head shots are judged, and 2 of 4
  // fail the level.
  ui().isVehicle1Destroyed = true;
  ui().AfterVehicleDestroyed();
  Step(2.1);
  EXPECT_FALSE(Shown(ui().gameOverDialogue));
  ui().isVehicle2Destroyed = true;
  ui().AfterVehicleDestroyed();
  Step(2.1);
  EXPECT_EQ(ui().missionFailDetail->text, "Headshot target was 4 you achieved only 2");
}

TEST_F(OutcomeTest, TheObjectiveGateHoldsTheWinUntilTheObjectiveIsMet) {
  StartMission(0, 3);
  Kill(2, 1);
  ui().GameComplete();
  StepFrames(1);
  EXPECT_TRUE(Shown(ui().pickTheLoot_GB));
  EXPECT_EQ(LootText(), "Collect the sniper rifle from the roof");
  Step(3.1);
  EXPECT_FALSE(Shown(ui().pickTheLoot_GB));
  Step(20);
  EXPECT_EQ(MissionLog::Missions().back().outcome, "none");
  // GameComplete is not called again: the pending win must notice by itself, within a few frames,
  // that the objective is met.
  handler().levelObjectives[3].isObjectiveCompleted = true;
  StepFrames(3);
  EXPECT_EQ(MissionLog::Missions().back().outcome, "completed");
}

TEST_F(OutcomeTest, ALootLevelGivesItsWaitingTimeToPickTheLootUp) {
  StartMission(0, 6);
  int drops = 0;
  ui().onSpawnLoot.AddListener([&] { ++drops; });
  ui().GameComplete();
  EXPECT_EQ(drops, 1);
  EXPECT_TRUE(Shown(ui().pickTheLoot_GB));
  // The waits add up from the call: at 2.6 + 5 + 6.9 = 14.5 s the mission is still undecided, and
  // at 14.7 s it is complete. The label therefore reads 6 with about 7 s left.
  Step(2.6);
  EXPECT_FALSE(Shown(ui().pickTheLoot_GB));
  EXPECT_TRUE(Shown(ui().waitTextForLevelComplete));
  Step(5);
  EXPECT_EQ(ui().waitTextForLevelComplete->text, "6");
  Step(6.9);
  EXPECT_EQ(MissionLog::Missions().back().outcome, "none");
  Step(0.2);
  EXPECT_FALSE(Shown(ui().waitTextForLevelComplete));
  EXPECT_EQ(MissionLog::Missions().back().outcome, "completed");
}

TEST_F(OutcomeTest, TheDialoguesButtonsLeaveTheMission) {
  // Next from the last level: index 0 of the next round, and no unlock from it.
  Prefs::SetInt("IsCountrySelected", 2);
  // Level index 20 is the 21st level, a multiple of three, so the rating popup would otherwise
  // stand in front of the dialogue and its Next button.
  Prefs::SetInt("RateUs", 1);
  StartMission(0, 20);
  // The last level starts within the enemies' range: they stand down, or they would win
  // during the completion's wait.
  for (AI* soldier : FindObjectsOfType<AI>()) soldier->gameObject().SetActive(false);
  Constants::currentLevel = 20;
  ui().GameComplete();
  Step(8.2);
  ASSERT_TRUE(Press("Next"));
  EXPECT_EQ(Constants::levelSelected, 0);
  EXPECT_EQ(Constants::currentLevel, 21);
  EXPECT_TRUE(Shown(ui().loadingCover.loading));
  EXPECT_TRUE(Shown(ui().loadingCover.German_logo));
  EXPECT_FALSE(Shown(ui().loadingCover.American_Logo));
  EXPECT_FALSE(Shown(ui().minimapCanvas));
  // The event carries the number of the level gone to, index 0 as Level_1, with no underscore
  // before "Next". The restart event further down does have one, and the strings must match
  // exactly.
  EXPECT_EQ(Events().back(), "Chapter_1_Level_1Next_Level_Called");
  StepFrames(SceneManager::kAsyncLoadFrames + 2);
  EXPECT_EQ(ActiveScene(), "GunSelection");

  StartMission(1, 4);
  EXPECT_EQ(Events().back(), "Chapter_2_Level_5_Started");
  ui().GameComplete();
  Step(2.2);
  ASSERT_TRUE(Press("Next"));
  EXPECT_EQ(Events().back(), "Chapter_2_Level_6Next_Level_Called");
  StepFrames(SceneManager::kAsyncLoadFrames + 2);

  StartMission(2, 3);
  ui().GameOver();
  Step(2.1);
  // Set to false by hand so that the true value below can only come from the restart.
  Constants::oneTime = false;
  EXPECT_FALSE(Press("Next"));  // not on the failure dialogue
  ASSERT_TRUE(Press("Restart"));
  EXPECT_TRUE(Constants::oneTime);
  EXPECT_EQ(Events().back(), "Chapter_3_Level_4_Restart_Called");
  StepFrames(SceneManager::kAsyncLoadFrames + 3);
  EXPECT_EQ(ActiveScene(), "NightMode");
  // Three missions were started by the test and the restart logs a fourth, so the failed one is at
  // index 2.
  EXPECT_EQ(MissionLog::Missions().size(), 4u);
  EXPECT_EQ(MissionLog::Missions()[2].outcome, "failed");
  // The restarted mission came from the button and not from StartMission, so the test accepts its
  // briefing itself.
  AcceptBriefing();

  ui().GameOver();
  Step(2.1);
  ASSERT_TRUE(Press("Home"));
  EXPECT_EQ(Events().back(), "Chapter_3_Level_4Home_Called");
  StepFrames(SceneManager::kAsyncLoadFrames + 2);
  EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(OutcomeTest, TheCompletionDialogueDrawsItsLines) {
  StartMission(1, 0);
  Kill(3, 2);
  ui().GameComplete();
  Step(2.2);
  // Checks what would really be drawn, not just the text fields. At 2.2 s the lines still hold
  // their final values; some seconds later they start over from 0.
  const UiDrawList& list = runtime().GetSystem<UiSystem>()->BuildDrawList({1280, 720});
  std::vector<std::string> texts;
  for (const UiDrawCommand& c : list.commands) {
    if (c.kind == UiDrawCommand::Kind::Text) texts.push_back(c.text);
  }
  for (const char* line : {"MISSION COMPLETE", " x 2", " x 3", ":  500", ":  300", ":  800", "NEXT", "RESTART"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end()) << line;
  }
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "MISSION FAILED"), texts.end());
}

TEST_F(OutcomeTest, SkippingALevelUnlocksWithoutPaying) {
  Prefs::SetInt("lastLevelUnlock1", 3);
  Prefs::SetInt("totalCoins", 40);
  StartMission(1, 2);
  Constants::currentLevel = 2;
  // Worth 100 + 250 = 350 coins in a completed mission; the balance must stay at 40 all the same.
  Kill(1, 1);
  ui().SkipLevel();
  EXPECT_EQ(Prefs::GetInt("lastLevelUnlock1"), 4);
  EXPECT_EQ(Constants::levelSelected, 3);
  EXPECT_EQ(Events().back(), "Chapter_2_Level_4Skipped");
  StepFrames(SceneManager::kAsyncLoadFrames + 3);
  EXPECT_EQ(ActiveScene(), "Desert");
  EXPECT_EQ(Constants::levelSelected, 3);
  EXPECT_EQ(Coins(), 40);
}

TEST_F(OutcomeTest, KillFeedbackAndTheReviveOffer) {
  StartMission(0, 5);
  ui().SimpleKIllImage();
  ui().HeadShot();
  EXPECT_TRUE(Shown(ui().killFeedback.headshotImage));
  EXPECT_FALSE(Shown(ui().killFeedback.simpleKillImage));
  // The head shot replaces the plain kill shown just before it and counts its own 250, without
  // adding the kill's worth.
  EXPECT_EQ(ui().killFeedback.score_counter, 250);
  Step(0.85);
  // Halfway through a count of about 1.7 s, 125 of 250 is reached; the tolerance of 3 allows for
  // the frame the clock stops on.
  EXPECT_NEAR(std::stoi(ui().killFeedback.HeadShotCounterText->text), 125, 3);
  Step(0.9);
  EXPECT_EQ(ui().killFeedback.HeadShotCounterText->text, "250");
  Step(0.3);
  EXPECT_FALSE(Shown(ui().killFeedback.headshotImage));
  EXPECT_EQ(ui().killFeedback.HeadShotCounterText->text, "");
  EXPECT_EQ(ui().killFeedback.score_counter, 0);

  ui().HealthResetFunction();
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  EXPECT_TRUE(Shown(ui().revive.healthPopup));
  EXPECT_FALSE(Constants::oneTime);
  ui().ShowRewarded_ReviveHealth(true);
  EXPECT_EQ(Constants::currenctMode, "Health");
  EXPECT_TRUE(Shown(ui().revive.healthPopup)) << "the offer stays until the reward takes it away";
  // A low value makes the refill to 100 visible.
  ui().fps_player_script->hitPoints = 12;
  ui().RewardedVideoComplete();
  EXPECT_FLOAT_EQ(ui().fps_player_script->hitPoints, 100);
  EXPECT_TRUE(Constants::oneTime);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(OutcomeTest, TheEndOfAMissionIsHeardAsTheSwitchesAllow) {
  struct Row {
    int music;
    int sound;
    bool died;
  };
  for (const Row r : {Row{1, 1, false}, Row{0, 1, false}, Row{1, 0, false}, Row{1, 1, true}, Row{1, 0, true}}) {
    Prefs::SetInt("musicPref", r.music);
    Prefs::SetInt("soundPref", r.sound);
    StartMission(1, 0);
    EXPECT_EQ(AudioManager::instance->audioSource->isPlaying(), r.music == 1);
    // Forgets what played during the start, so the counts below belong to the ending.
    sound().ClearPlays();
    // Gives the score something to count; with no kills there would be no ticks to listen for.
    Kill(1);
    if (r.died) {
      ui().GameOver();
    } else {
      ui().GameComplete();
    }
    Step(8);
    EXPECT_FALSE(AudioManager::instance->audioSource->isPlaying());
    EXPECT_EQ(Plays(r.died ? "level_fail" : "level_complete"), r.sound == 1 ? 1u : 0u) << r.music << r.sound;
    // The score ticks follow the music switch.
    EXPECT_EQ(Plays("count_tick") > 0, !r.died && r.music == 1) << r.music << r.sound;
  }
}

// On these two levels the player's body is kinematic at the start. Completion must release it
// within the call itself on index 20, while index 15, the sixteenth level, keeps it held.
TEST_F(OutcomeTest, CompletionLetsTheBodyOffTheMovingStartExceptOnLevelSixteen) {
  for (int level : {15, 20}) {
    StartMission(0, level);
    auto* body = handler().fpsPlayer->GetComponent<Rigidbody>();
    ASSERT_TRUE(body->isKinematic());
    ui().GameComplete();
    EXPECT_EQ(body->isKinematic(), level == 15) << level;
  }
}

}  // namespace
}  // namespace fs::test
