#include <gtest/gtest.h>

#include "hud/DoubleCoins_Script.h"
#include "hud/HealthRevive_Script.h"
#include "hud/RewardedVideo.h"
#include "frontend/MenuTest.h"
#include "frontend/TopPanel_ViewPresenter.h"
#include "mission/MissionTest.h"
#include "platform/object/SceneObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/ads/AdNetwork.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/kit/FPSPlayer.h"
#include "services/AdsManagerPrefab.h"
#include "services/AdsManagerWrapper.h"

namespace fs::test {
namespace {

// Rewarded videos on the game's simulated network (headless: a video closes itself once it has
// played its length), through the ad facade the splash leaves behind.
template <class Scenes>
class WithRewardedVideos : public Scenes {
 protected:
  AdNetwork& network() { return *this->runtime().template GetSystem<AdNetwork>(); }

  /// The facade, built in the current scene when there is none yet, once a rewarded video is
  /// loaded.
  AdsManagerWrapper& ReadyFacade() {
    AdsManagerWrapper& ads = AdsManagerWrapper::Instance ? *AdsManagerWrapper::Instance
                                                         : *BuildAdsManager().GetComponent<AdsManagerWrapper>();
    StepUntilVideoLoaded(ads);
    return ads;
  }
  void StepUntilVideoLoaded(AdsManagerWrapper& ads) {
    for (int frame = 0; frame < 1000 && !(ads.InitSucceded && ads.IsRewardedVideoAvailable()); ++frame) {
      this->StepFrames(1);
    }
    ASSERT_TRUE(ads.IsRewardedVideoAvailable());
  }
  bool VideoOnScreen() {
    const auto overlay = network().overlay();
    return overlay && overlay->format == AdFormat::Rewarded;
  }
  /// Lets the video on screen play out, then runs the frames that deliver its reward.
  void WatchToEnd() {
    for (int frame = 0; frame < 1000 && network().overlay(); ++frame) this->StepFrames(1);
    ASSERT_FALSE(network().overlay());
    this->StepFrames(2);
  }
  /// Presses the ad's close button a second into the video, as an impatient finger would.
  void CloseEarly() {
    this->Step(1);
    ASSERT_TRUE(this->Press("AdClose"));
    this->StepFrames(3);
    ASSERT_FALSE(network().overlay());
  }
  static int Coins() { return Prefs::GetInt("totalCoins"); }
};

class RewardButtonsTest : public WithRewardedVideos<MissionTest> {
 protected:
  /// Wins level 1 of chapter 2 with 3 kills and 2 head shots (800 coins) and waits until the
  /// completion dialogue has finished counting.
  void WinMission() {
    StartMission(1, 0);
    Kill(3, 2);
    ui().GameComplete();
    Step(8);
    ASSERT_TRUE(ui().gameCompleteDialogue->activeInHierarchy());
  }
  static bool Shown(const Ref<SceneObject>& o) { return o && o->activeInHierarchy(); }
};

class FreeCoinsTest : public WithRewardedVideos<MenuTest> {};

TEST_F(RewardButtonsTest, DoubleCoinsPayTheMissionRewardAgainOnlyForAWatchedVideo) {
  ReadyFacade();
  for (const bool watched : {true, false}) {
    SCOPED_TRACE(watched ? "watched" : "closed early");
    Prefs::SetInt("totalCoins", 500);
    WinMission();
    ASSERT_EQ(Coins(), 1300);
    ASSERT_EQ(ui().totalScoreText->text, ":  800");
    StepUntilVideoLoaded(*AdsManagerWrapper::Instance);

    ASSERT_TRUE(Press("DoubleCoins"));
    ASSERT_TRUE(Shown(ui().doubleCoins.rewardedPopup));
    ASSERT_TRUE(Press("WatchDoubleCoins"));
    StepFrames(2);
    EXPECT_TRUE(VideoOnScreen());
    EXPECT_EQ(Constants::currenctMode, "Double");

    if (watched) {
      WatchToEnd();
      EXPECT_EQ(Coins(), 2100);
      EXPECT_EQ(ui().totalScoreText->text, ": 1600");
      EXPECT_EQ(ui().coinsText->text, "2100");
      EXPECT_FALSE(Shown(ui().doubleCoins.rewardedPopup));
      EXPECT_FALSE(ui().doubleCoins.doubleCoinsButton->gameObject().activeInHierarchy());
    } else {
      CloseEarly();
      Step(6);
      EXPECT_EQ(Coins(), 1300);
      EXPECT_EQ(ui().totalScoreText->text, ":  800");
      EXPECT_TRUE(Shown(ui().doubleCoins.rewardedPopup)) << "the offer is still there to take or decline";
      EXPECT_TRUE(ui().doubleCoins.doubleCoinsButton->gameObject().activeInHierarchy());
    }
  }
}

// A big score is still counting up on the dialogue when a video taken at once has been
// watched; the doubled total must not be counted back over.
TEST_F(RewardButtonsTest, TheDoubledTotalStaysWhileTheScoreLinesAreStillCounting) {
  ReadyFacade();
  Prefs::SetInt("totalCoins", 500);
  StartMission(1, 0);
  Kill(20, 4);  // 3000: five seconds of counting at 60 frames a second
  ui().GameComplete();
  for (int i = 0; i < 200 && !ui().gameCompleteDialogue->activeInHierarchy(); ++i) Step(0.1);
  ASSERT_TRUE(ui().gameCompleteDialogue->activeInHierarchy());
  ASSERT_TRUE(Press("DoubleCoins"));
  ASSERT_TRUE(Press("WatchDoubleCoins"));
  StepFrames(2);
  ASSERT_TRUE(VideoOnScreen());
  WatchToEnd();
  EXPECT_EQ(ui().totalScoreText->text, ": 6000");
  Step(10);
  EXPECT_EQ(ui().totalScoreText->text, ": 6000");
  EXPECT_EQ(Coins(), 6500);
}

TEST_F(RewardButtonsTest, TheLowHealthOfferRevivesThePlayerOnlyForAWatchedVideo) {
  ReadyFacade();
  for (const bool watched : {true, false}) {
    SCOPED_TRACE(watched ? "watched" : "closed early");
    StartMission(0, 5);
    StepUntilVideoLoaded(*AdsManagerWrapper::Instance);
    FPSPlayer& player = *ui().fps_player_script;
    player.hitPoints = 15;
    ui().HealthResetFunction();
    ASSERT_EQ(Time::TimeScale(), 0.0f);

    ASSERT_TRUE(Press("ReviveHealth"));
    StepFrames(2);
    EXPECT_TRUE(VideoOnScreen());
    EXPECT_EQ(Constants::currenctMode, "Health");

    if (watched) {
      WatchToEnd();
      EXPECT_FLOAT_EQ(player.hitPoints, 100);
      EXPECT_FALSE(Shown(ui().revive.healthPopup));
      EXPECT_EQ(Time::TimeScale(), 1.0f);
      EXPECT_TRUE(Constants::oneTime) << "the offer can be made again";
    } else {
      CloseEarly();
      Step(6);
      EXPECT_FLOAT_EQ(player.hitPoints, 15);
      EXPECT_FALSE(Constants::oneTime);
      // Play stays frozen under the offer, which the player can still decline.
      EXPECT_EQ(Time::TimeScale(), 0.0f);
      ASSERT_TRUE(Shown(ui().revive.healthPopup));
      ASSERT_TRUE(Press("NoRevive"));
      EXPECT_EQ(Time::TimeScale(), 1.0f);
      EXPECT_FLOAT_EQ(player.hitPoints, 15);
    }
  }
}

TEST_F(RewardButtonsTest, SkippingALevelTakesAWatchedVideo) {
  ReadyFacade();
  for (const bool watched : {true, false}) {
    SCOPED_TRACE(watched ? "watched" : "closed early");
    StartMission(0, 3);
    StepUntilVideoLoaded(*AdsManagerWrapper::Instance);
    ui().GameOver();
    Step(2.1);
    ASSERT_TRUE(Shown(ui().gameOverDialogue));

    ASSERT_TRUE(Press("SkipLevel"));
    StepFrames(2);
    EXPECT_TRUE(VideoOnScreen());
    if (watched) {
      WatchToEnd();
      EXPECT_EQ(Constants::levelSelected, 4);
      EXPECT_TRUE(Shown(ui().loadingCover.loading));
    } else {
      CloseEarly();
      Step(6);
      EXPECT_EQ(Constants::levelSelected, 3);
      EXPECT_TRUE(Shown(ui().gameOverDialogue));
    }
  }
}

TEST_F(FreeCoinsTest, EachWatchedVideoAddsAThousandCoinsToTheMenusBalance) {
  Prefs::SetInt("totalCoins", 500);
  OpenMenu();
  AdsManagerWrapper& ads = ReadyFacade();
  Consent();
  const Ref<Text> balance = menu().TopPanel->coinsText;

  struct Row {
    bool watched;
    int coins;
  } rows[] = {{true, 1500}, {false, 1500}, {true, 2500}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.watched ? "watched" : "closed early");
    StepUntilVideoLoaded(ads);
    ASSERT_TRUE(Press("FreeCoinsButton"));
    ASSERT_TRUE(Press("WatchForCoins"));
    StepFrames(2);
    ASSERT_TRUE(VideoOnScreen());
    if (r.watched) WatchToEnd();
    else CloseEarly();
    Step(4);
    EXPECT_EQ(Coins(), r.coins);
    EXPECT_EQ(balance->text, std::to_string(r.coins));
    EXPECT_EQ(Shown(menu().rewardedPopup), !r.watched);
    if (!r.watched) {
      ASSERT_TRUE(Press("RewardedClose"));
      EXPECT_FALSE(Shown(menu().rewardedPopup));
    }
  }
}

// Before the facade has a video to show — no facade at all, or one still preloading — the
// offers put nothing on screen and grant nothing, however long the player waits. The mission
// scene brings a facade of its own, ready by the time a mission is won; it is taken away here.
TEST_F(RewardButtonsTest, ARewardAskedForBeforeAVideoIsLoadedGivesNothing) {
  for (const bool withFacade : {false, true}) {
    SCOPED_TRACE(withFacade ? "facade still preloading" : "no facade");
    Prefs::SetInt("totalCoins", 500);
    WinMission();
    FPSPlayer& player = *ui().fps_player_script;
    player.hitPoints = 15;
    ASSERT_TRUE(AdsManagerWrapper::Instance);
    Destroy(AdsManagerWrapper::Instance->gameObject());
    StepFrames(1);
    ASSERT_FALSE(AdsManagerWrapper::Instance);
    if (withFacade) {
      // Built under the frozen completion dialogue, its preload waits on game time.
      AdsManagerWrapper& ads = *BuildAdsManager().GetComponent<AdsManagerWrapper>();
      StepFrames(2);
      ASSERT_FALSE(ads.InitSucceded);
    }

    ui().doubleCoins.rewardedPopup->GetComponentInChildren<DoubleCoins_Script>(true)->DoubleCoins_Reward();
    ui().HealthResetFunction();
    ui().revive.healthPopup->GetComponentInChildren<HealthRevive_Script>(true)->ReviveHealth_Reward();
    CreateObject("FreeCoinsOffer").AddComponent<RewardedVideo>().GetFreeCoins();
    StepFrames(2);
    EXPECT_FALSE(network().overlay());
    Step(10);
    EXPECT_EQ(Coins(), 1300);
    EXPECT_EQ(ui().totalScoreText->text, ":  800");
    EXPECT_FLOAT_EQ(player.hitPoints, 15);
    EXPECT_TRUE(Shown(ui().revive.healthPopup));
    EXPECT_TRUE(ui().doubleCoins.doubleCoinsButton->gameObject().activeInHierarchy()) << "the offer stays for a later video";
  }
}

}  // namespace
}  // namespace fs::test
