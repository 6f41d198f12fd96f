// The rewarded-video offers played the way a player meets them in the windowed game: the run
// starts in the scene being played (no splash before it), the simulated network keeps a
// finished ad on screen until its close button is pressed, and every press goes through the
// UI to a visible button. Each offer is taken once watched to its end and once closed early;
// an offer closed early is taken again, so a reward held back from the closed video, or a
// dialogue left dead under it, shows up as a wrong balance or a failed press.
#include <ostream>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "core/Constants.h"
#include "frontend/MenuManager.h"
#include "frontend/TopPanel_ViewPresenter.h"
#include "mission/MissionTest.h"
#include "npc/CharacterDamage.h"
#include "platform/object/SceneObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/ads/AdNetwork.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/kit/FPSPlayer.h"

namespace fs::test {
namespace {

enum class Offer { DoubleCoins, Revive, FreeCoins };

const char* Name(Offer offer) {
  switch (offer) {
    case Offer::DoubleCoins: return "DoubleCoins";
    case Offer::Revive: return "Revive";
    case Offer::FreeCoins: return "FreeCoins";
  }
  return "";
}
void PrintTo(Offer offer, std::ostream* os) { *os << Name(offer); }

constexpr int kStartingCoins = 500;
constexpr int kAdSeconds = 5;  // the rewarded units' length in the game's services file

class RewardedFlowsTest : public MissionTest, public testing::WithParamInterface<std::tuple<Offer, bool>> {
 protected:
  RewardedFlowsTest() {
    // The headless facilities close a finished ad by themselves; a windowed one waits.
    network().SetCloseAtEnd(false);
    Prefs::SetInt(Constants::totalCoins, kStartingCoins);
  }

  AdNetwork& network() { return *runtime().GetSystem<AdNetwork>(); }
  static int Coins() { return Prefs::GetInt(Constants::totalCoins); }
  static bool Shown(const Ref<SceneObject>& o) { return o && o->activeInHierarchy(); }
  static std::string TextOf(std::string_view name) {
    SceneObject* o = FindObject(name);
    Text* text = o ? o->GetComponent<Text>() : nullptr;
    return text ? text->text : "<no " + std::string(name) + ">";
  }
  bool RewardedOnScreen() {
    const auto overlay = network().overlay();
    return overlay && overlay->format == AdFormat::Rewarded;
  }

  /// Steps until `name` can be pressed (a player waiting for a button to come up), then
  /// presses it.
  void PressWhenShown(std::string_view name, double seconds) {
    for (double t = 0; t < seconds && !runtime().GetSystem<UiSystem>()->Locate(name); t += 0.1) Step(0.1);
    ASSERT_TRUE(Press(name)) << name;
  }

  // ---- reaching each offer ------------------------------------------------------------------

  /// Chapter 1, level 1, started on its own; the briefing accepted and a few seconds of play.
  void PlayFirstLevel() {
    Prefs::SetInt(Constants::lastLevelUnlock + "0", 1);
    StartMission(0, 0);
    Step(3);
    ASSERT_EQ(ActiveScene(), "GamePlay");
  }
  /// Every soldier of the level falls to the player's fire, as the weapon hits deliver it.
  void DefeatEveryEnemy() {
    Transform& shooter = ui().fps_player_script->transform();
    for (CharacterDamage* npc : FindObjectsOfType<CharacterDamage>()) {
      npc->ApplyDamage({.amount = 1000,
                        .direction = {0, 0, 1},
                        .point = shooter.position(),
                        .attacker = &shooter,
                        .byPlayer = true});
      StepFrames(1);
    }
    ASSERT_EQ(Constants::killCounter, Constants::totalEnemies);
  }
  void OpenDoubleCoinsOffer() {
    PlayFirstLevel();
    DefeatEveryEnemy();
    const int reward = Constants::killCounter * 100 + Constants::headShotCounter * 250;
    // The countdown, the captain's word and the dialogue's own wait.
    for (int i = 0; i < 300 && !Shown(ui().gameCompleteDialogue); ++i) Step(0.1);
    ASSERT_TRUE(Shown(ui().gameCompleteDialogue));
    Step(6);  // the score lines have finished counting
    ASSERT_EQ(Coins(), kStartingCoins + reward);
    ASSERT_EQ(ui().totalScoreText->text, ":  " + std::to_string(reward));
    reward_ = reward;
    ASSERT_TRUE(Press("DoubleCoins"));
    ASSERT_TRUE(Shown(ui().doubleCoins.rewardedPopup));
  }
  void OpenReviveOffer() {
    PlayFirstLevel();
    FPSPlayer& player = *ui().fps_player_script;
    player.ApplyDamage({.amount = player.hitPoints - 15});
    ASSERT_FLOAT_EQ(player.hitPoints, 15);
    StepFrames(2);
    ASSERT_TRUE(Shown(ui().revive.healthPopup)) << "the low-health offer opens by itself";
    ASSERT_EQ(Time::TimeScale(), 0.0f);
  }
  void OpenFreeCoinsOffer() {
    Load("MainMenu");
    StepFrames(2);
    ASSERT_TRUE(Press("AcceptButton"));
    ASSERT_TRUE(Press("OkButton"));
    if (FindObject("CountryPopup")) {
      ASSERT_TRUE(Press("Country_0"));
    }
    Step(2);
    ASSERT_TRUE(Press("FreeCoinsButton"));
  }
  void OpenOffer(Offer offer) {
    switch (offer) {
      case Offer::DoubleCoins: return OpenDoubleCoinsOffer();
      case Offer::Revive: return OpenReviveOffer();
      case Offer::FreeCoins: return OpenFreeCoinsOffer();
    }
  }
  static const char* WatchButton(Offer offer) {
    switch (offer) {
      case Offer::DoubleCoins: return "WatchDoubleCoins";
      case Offer::Revive: return "ReviveHealth";
      case Offer::FreeCoins: return "WatchForCoins";
    }
    return "";
  }

  // ---- the ad ---------------------------------------------------------------------------------

  /// Presses the offer's watch button, reads the overlay's countdown second by second, and
  /// presses the overlay's close button at the end, or a second in.
  void Watch(Offer offer, bool toTheEnd) {
    PressWhenShown(WatchButton(offer), 5);
    StepFrames(1);
    ASSERT_TRUE(RewardedOnScreen()) << "the overlay comes up at the press";
    ASSERT_NE(FindObject("AdClose"), nullptr);
    for (int left = kAdSeconds; left > (toTheEnd ? 0 : kAdSeconds - 1); --left) {
      EXPECT_EQ(TextOf("AdCountdown"), "Reward in " + std::to_string(left));
      Step(1);
    }
    if (toTheEnd) {
      Step(1);
      EXPECT_EQ(TextOf("AdCountdown"), "Reward earned");
      EXPECT_TRUE(RewardedOnScreen()) << "a finished ad waits for its close button";
    }
    ASSERT_TRUE(Press("AdClose"));
    StepFrames(3);
    ASSERT_FALSE(network().overlay());
    EXPECT_EQ(FindObject("AdOverlay"), nullptr);
  }

  // ---- what each offer grants -----------------------------------------------------------------

  void ExpectGranted(Offer offer, bool granted) {
    switch (offer) {
      case Offer::DoubleCoins: {
        const int paid = granted ? 2 * reward_ : reward_;
        EXPECT_EQ(Coins(), kStartingCoins + paid);
        EXPECT_EQ(ui().coinsText->text, std::to_string(kStartingCoins + paid));
        EXPECT_EQ(ui().totalScoreText->text, granted ? ": " + std::to_string(2 * reward_) : ":  " + std::to_string(reward_));
        EXPECT_EQ(Shown(ui().doubleCoins.rewardedPopup), !granted);
        EXPECT_EQ(ui().doubleCoins.doubleCoinsButton->gameObject().activeInHierarchy(), !granted);
        EXPECT_TRUE(Shown(ui().gameCompleteDialogue));
        return;
      }
      case Offer::Revive: {
        EXPECT_FLOAT_EQ(ui().fps_player_script->hitPoints, granted ? 100 : 15);
        EXPECT_EQ(Shown(ui().revive.healthPopup), !granted);
        EXPECT_EQ(Time::TimeScale(), granted ? 1.0f : 0.0f);
        EXPECT_EQ(Constants::oneTime, granted) << "a revive lets the offer come again";
        return;
      }
      case Offer::FreeCoins: {
        const int coins = kStartingCoins + (granted ? 1000 : 0);
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(MenuManager::Instance->TopPanel->coinsText->text, std::to_string(coins)) << "the menu's balance";
        EXPECT_EQ(Shown(MenuManager::Instance->rewardedPopup), !granted);
        return;
      }
    }
  }

  int reward_ = 0;
};

TEST_P(RewardedFlowsTest, AWatchedVideoGrantsTheOfferOnceAndOneClosedEarlyNothing) {
  const auto [offer, closeFirstEarly] = GetParam();
  OpenOffer(offer);
  if (HasFatalFailure()) return;
  if (closeFirstEarly) {
    Watch(offer, false);
    if (HasFatalFailure()) return;
    Step(kAdSeconds + 1);
    SCOPED_TRACE("after the video closed early");
    ExpectGranted(offer, false);
  }
  // The offer is still there to take; the next video has to load first.
  Watch(offer, true);
  if (HasFatalFailure()) return;
  StepFrames(2);
  SCOPED_TRACE("after the video watched to its end");
  ExpectGranted(offer, true);
  // Granted once: nothing more arrives later (play has resumed after a revive, so only the
  // balances are looked at again).
  if (offer != Offer::Revive) {
    Step(kAdSeconds + 1);
    ExpectGranted(offer, true);
  }
}

INSTANTIATE_TEST_SUITE_P(Offers, RewardedFlowsTest,
                         testing::Combine(testing::Values(Offer::DoubleCoins, Offer::Revive, Offer::FreeCoins),
                                          testing::Bool()),
                         [](const testing::TestParamInfo<RewardedFlowsTest::ParamType>& info) {
                           return std::string(Name(std::get<0>(info.param))) +
                                  (std::get<1>(info.param) ? "ClosedEarlyFirst" : "Watched");
                         });

}  // namespace
}  // namespace fs::test
