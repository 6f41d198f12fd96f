/*
 * Runs the ads facade against a simulated ad network, stepping frames by hand and judging the
 * outcome from the overlay, the unit fields and the count of trace lines. Tests install the
 * service, create the facade, and then step until the preload ends before asking for ads; settings
 * and identifiers that differ from the defaults go in before that stepping. From there the tests
 * follow an ad from its waterfall through showing and closing to the reward callback and the load
 * of the next ad.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/object/SceneObject.h"
#include "services/AppOpen.h"
#include "services/Interstitial.h"
#include "services/Rewarded.h"
#include "services/RewardedInterPanel.h"
#include "services/RewardedInterstitial.h"
#include "services/AdsTest.h"
#include "platform/ui/Text.h"

namespace fs::test {
namespace {

class AdsFacadeTest : public AdsTest {};

TEST_F(AdsFacadeTest, TheFirstFacadeSurvivesSceneLoadsAndASecondDestroysItself) {
  Install();
  runtime().scenes().Register("First", [](Scene&) { BuildAdsManager(); });
  runtime().scenes().Register("Second", [](Scene&) { BuildAdsManager(); });
  runtime().scenes().LoadScene("First");
  StepFrames(2);
  const Ref<AdsManagerWrapper> first = AdsManagerWrapper::Instance;
  ASSERT_TRUE(first);

  runtime().scenes().LoadScene("Second");
  StepFrames(2);
  EXPECT_TRUE(first) << "the first facade is kept across the scene load";
  EXPECT_EQ(AdsManagerWrapper::Instance, first);
  EXPECT_EQ(FindObjectsOfType<AdsManagerWrapper>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<Rewarded>().size(), 1u) << "the second facade's units went with it";
  // The second scene's facade must go before it initialises the ad service, or this line would be
  // traced twice.
  EXPECT_EQ(LinesWith("Init Called"), 1);
}

TEST_F(AdsFacadeTest, ARewardedVideoAskedForBeforeThePreloadEndsGivesNothing) {
  Install();
  auto& ads = CreateFacade();
  int rewards = 0;
  Step(0.6);  // the service is up and the preload is under way
  ASSERT_FALSE(ads.InitSucceded);
  EXPECT_FALSE(ads.IsRewardedVideoAvailable());
  ads.ShowRewardedVideo([&] { ++rewards; });
  StepUntilReady(ads);
  // Two ad lengths after the preload are enough for a request that had been queued to show and pay
  // out, so zero rewards proves the early request was dropped and not postponed.
  Step(2 * kAdLength);
  EXPECT_FALSE(network->overlay());
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(LinesWith("Rewarded Show Called"), 0);
}

// Every waterfall unit walks its identifiers in order and keeps the first ad that fills.
TEST_F(AdsFacadeTest, AWaterfallWhoseFirstTwoIdentifiersFailLoadsTheThird) {
  struct Case {
    const char* kind;
    // The lambdas below capture nothing, so they convert to plain function pointers, and each
    // returns its own unit type as the shared base so that one loop can check all four.
    WaterfallAdUnit* (*unit)(AdsManagerWrapper&);
    const char* loading;
    const char* loaded;  // nullptr: the unit traces no loaded line
  } cases[] = {
      {"inter", [](AdsManagerWrapper& a) -> WaterfallAdUnit* { return a._inter.get(); },
       "Inter Loading with ID Number", "Inter Loaded with ID Number"},
      {"rewarded", [](AdsManagerWrapper& a) -> WaterfallAdUnit* { return a._rewarded.get(); },
       "Rewarded Loading with ID Number", "Rewarded Loaded with ID Number"},
      {"rewardInter", [](AdsManagerWrapper& a) -> WaterfallAdUnit* { return a._rewardInter.get(); },
       "RewardInterStitial Loading ID Number", nullptr},
      {"appOpen", [](AdsManagerWrapper& a) -> WaterfallAdUnit* { return a._appOpen.get(); },
       "Open Ad Loading ID Number", "Open Ad Loaded ID Number"},
  };
  AdNetworkSettings settings;
  for (const Case& c : cases) {
    settings.units[std::string(c.kind) + "-0"] = Never();
    // The second identifier fails twice before it would fill: the waterfall only asks it once.
    settings.units[std::string(c.kind) + "-1"] = {1.0, kLatency, kAdLength, {false, false, true}};
  }
  Install(settings);
  auto& ads = CreateFacade();
  for (const Case& c : cases) {
    const std::string k = c.kind;
    // The identifiers are replaced before the stepping that runs the preload, so the waterfalls
    // walk these three names, which match the keys put into the settings above.
    c.unit(ads)->AdUnitID = {k + "-0", k + "-1", k + "-2"};
  }
  StepUntilReady(ads);
  for (const Case& c : cases) {
    WaterfallAdUnit& unit = *c.unit(ads);
    // AdCount is a zero-based index into AdUnitID, so 2 means the third identifier. It stays on
    // the one that filled.
    EXPECT_EQ(unit.AdCount, 2) << c.kind;
    EXPECT_TRUE(unit.AdLoading) << c.kind << ": the held ad keeps the unit busy";
    ASSERT_TRUE(unit.AdView) << c.kind;
    EXPECT_EQ(unit.AdView->unitId(), std::string(c.kind) + "-2");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(LinesWith(c.loading + std::to_string(i)), 1) << c.kind << i;
    // A null entry must skip both checks, because joining a null character pointer to a string is
    // undefined behaviour. The second check makes sure that no loaded line is traced for an
    // identifier that failed.
    if (c.loaded) {
      EXPECT_EQ(LinesWith(c.loaded + std::string("2")), 1) << c.kind;
      EXPECT_EQ(LinesWith(c.loaded + std::string("0")), 0) << c.kind;
    }
  }
}

TEST_F(AdsFacadeTest, AnExhaustedWaterfallGivesUpOnceUntilAskedAgain) {
  struct Case {
    const char* kind;
    WaterfallAdUnit* (*unit)(AdsManagerWrapper&);
    const char* failed;
  } cases[] = {
      {"inter", [](AdsManagerWrapper& a) -> WaterfallAdUnit* { return a._inter.get(); }, "Inter Failed to Load"},
      {"rewarded", [](AdsManagerWrapper& a) -> WaterfallAdUnit* { return a._rewarded.get(); }, "Rewarded Failed to Load"},
      {"rewardInter", [](AdsManagerWrapper& a) -> WaterfallAdUnit* { return a._rewardInter.get(); },
       "RewardInterStitial Failed to Load"},
      {"appOpen", [](AdsManagerWrapper& a) -> WaterfallAdUnit* { return a._appOpen.get(); }, "App Open Failed to Load"},
  };
  AdNetworkSettings settings;
  for (const Case& c : cases) {
    for (int i = 0; i < 3; ++i) settings.units[c.kind + std::to_string(i)] = Never();
  }
  Install(settings);
  auto& ads = CreateFacade();
  for (const Case& c : cases) {
    const std::string k = c.kind;
    c.unit(ads)->AdUnitID = {k + "0", k + "1", k + "2"};
  }
  StepUntilReady(ads);
  // The extra ten seconds leave room for an automatic retry to show itself; the counts below would
  // then exceed one.
  Step(10);
  for (const Case& c : cases) {
    const WaterfallAdUnit& unit = *c.unit(ads);
    EXPECT_EQ(LinesWith(c.failed), 1) << c.kind;
    // The index goes back to 0 on giving up, so the next request starts from the first identifier
    // again.
    EXPECT_EQ(unit.AdCount, 0) << c.kind;
    EXPECT_FALSE(unit.AdLoading) << c.kind;
    EXPECT_FALSE(unit.AdView) << c.kind;
  }
  EXPECT_EQ(LinesWith("Inter Loading with ID Number0"), 1) << "no retry until asked";

  // The availability query has a side effect: it answers false and at the same time starts a new
  // load, which is why the trace count rises from 1 to 2 without a frame being stepped.
  EXPECT_FALSE(ads.IsInterstitialAvailable());
  EXPECT_EQ(LinesWith("Inter Loading with ID Number0"), 2) << "asking starts the waterfall again";
  // One second is enough for all three identifiers to fail again, which adds the second failure
  // line.
  Step(1);
  EXPECT_EQ(LinesWith("Inter Failed to Load"), 2);
}

TEST_F(AdsFacadeTest, TheRewardArrivesOnTheMainThreadInTheFrameAfterItIsEarned) {
  Install();
  auto& ads = CreateFacade();
  StepUntilReady(ads);
  ASSERT_TRUE(ads.IsRewardedVideoAvailable());

  const auto mainThread = std::this_thread::get_id();
  std::vector<int64_t> rewardFrames;
  bool onMainThread = false;
  Time::SetTimeScale(0);  // the game pauses under the ad; the ad runs in real time
  ads.ShowRewardedVideo([&] {
    rewardFrames.push_back(Time::FrameCount());
    onMainThread = std::this_thread::get_id() == mainThread;
  });
  ASSERT_TRUE(network->overlay());
  int64_t reportedIn = -1;
  // The limit of 600 frames keeps an ad that never closes from hanging the test; reportedIn then
  // stays -1 and the assertion after the loop fails.
  for (int frame = 0; frame < 600 && reportedIn < 0; ++frame) {
    StepFrames(1);
    if (!network->overlay()) reportedIn = Time::FrameCount();  // reward and close reported
  }
  ASSERT_GT(reportedIn, 0);
  EXPECT_TRUE(rewardFrames.empty()) << "not in the frame the service reported it";
  StepFrames(1);
  // The callback has to run exactly one frame after the report. If the overlay goes away in frame
  // 400, the only entry must be 401.
  EXPECT_EQ(rewardFrames, (std::vector<int64_t>{reportedIn + 1}));
  EXPECT_TRUE(onMainThread);
  Step(2);
  EXPECT_EQ(rewardFrames.size(), 1u) << "once";
  // One line comes from the preload and one from the load that follows the close.
  EXPECT_EQ(LinesWith("Rewarded Loading with ID Number0"), 2) << "the close loads the next one";
  EXPECT_TRUE(ads.IsRewardedVideoAvailable());
}

TEST_F(AdsFacadeTest, AVideoClosedBeforeItsEndGivesNothingAndTheNextIsLoaded) {
  Install();
  auto& ads = CreateFacade();
  StepUntilReady(ads);
  int rewards = 0;
  ads.ShowRewardedVideo([&] { ++rewards; });
  // Stops one second short of the full length, so the close button is pressed while the reward is
  // still unearned.
  Step(kAdLength - 1);
  ASSERT_TRUE(ui->PressButton("AdClose"));
  // Waits long enough for the closed ad to have reached its end and for the replacement to load,
  // so a late reward would be counted.
  Step(2 * kAdLength);
  EXPECT_EQ(rewards, 0);
  // The replacement filled from the first identifier, so the walk began again at index 0.
  EXPECT_EQ(ads._rewarded->AdCount, 0);
  EXPECT_TRUE(ads.IsRewardedVideoAvailable());
}

TEST_F(AdsFacadeTest, TheCountdownPanelTicksFiveTimesThenShowsTheRewardedInterstitial) {
  Install();
  auto& ads = CreateFacade();
  StepUntilReady(ads);
  RewardedInterPanel& panel = *ads.RewardPanel;
  int rewards = 0;
  // With game time stopped, the countdown can only advance if it runs on real time.
  Time::SetTimeScale(0);
  ads.ShowRewardedInterStitialHandler([&] { ++rewards; }, "Watch an ad for 500 coins", true);
  StepFrames(1);
  ASSERT_TRUE(panel.gameObject().activeSelf());
  EXPECT_EQ(panel.RewardMsg->text, "Watch an ad for 500 coins");

  // One frame has already been stepped, so the first text is taken as it stands and the loop adds
  // a text only when it changes.
  std::vector<std::string> ticks{panel.msg->text};
  // The frames add up to five seconds at 60 per second: 1 before the loop, 298 in it and 1 after
  // it make 300. The ad must be absent after frame 299 and present after frame 300.
  for (int frame = 0; frame < 5 * 60 - 2; ++frame) {
    StepFrames(1);
    if (panel.msg->text != ticks.back()) ticks.push_back(panel.msg->text);
  }
  EXPECT_EQ(ticks, (std::vector<std::string>{"Ads Starting in 5 sec", "Ads Starting in 4 sec", "Ads Starting in 3 sec",
                                             "Ads Starting in 2 sec", "Ads Starting in 1 sec"}));
  EXPECT_FALSE(network->overlay()) << "not before five seconds";
  StepFrames(1);
  ASSERT_TRUE(network->overlay());
  EXPECT_EQ(network->overlay()->format, AdFormat::RewardedInterstitial);
  EXPECT_FALSE(panel.gameObject().activeSelf());
  // The counter is back at its starting value as soon as the ad shows, ready for the next opening.
  EXPECT_EQ(panel.i, 5);
  EXPECT_EQ(LinesWith("RewardInterStitial Showed"), 1);
  EXPECT_EQ(LinesWith("RewardInterStitial Loading ID Number0"), 2) << "the next one loads at once";

  // The extra tenth of a second gives the reward the frames it needs to reach the callback after
  // the ad has ended.
  Step(kAdLength + 0.1);
  EXPECT_EQ(rewards, 1);
}

TEST_F(AdsFacadeTest, NoThanksDuringTheCountdownShowsNoAdAndResetsTheCounter) {
  Install();
  auto& ads = CreateFacade();
  StepUntilReady(ads);
  RewardedInterPanel& panel = *ads.RewardPanel;
  int rewards = 0;
  ads.ShowRewardedInterStitialHandler([&] { ++rewards; }, "Watch an ad", true);
  Step(2.5);
  // Two whole seconds have passed, so the counter has gone from 5 through 4 to 3.
  EXPECT_EQ(panel.i, 3);
  ASSERT_TRUE(ui->PressButton("Nothanks"));
  // No frame is stepped after the press, so the button itself must reset the counter and hide the
  // panel.
  EXPECT_EQ(panel.i, 5);
  EXPECT_FALSE(panel.gameObject().activeSelf());
  // Twice the length of the countdown: one that kept running behind the hidden panel would have
  // shown its ad by now.
  Step(10);
  EXPECT_FALSE(network->overlay());
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(LinesWith("RewardInterStitial Showed"), 0);

  ads.ShowRewardedInterStitialHandler([&] { ++rewards; }, "Watch an ad", true);
  StepFrames(1);
  EXPECT_EQ(panel.msg->text, "Ads Starting in 5 sec") << "a reopened panel counts from 5 again";
}

TEST_F(AdsFacadeTest, TheAppOpenAdShowsOnReturningToTheForegroundAndAtTheSplash) {
  Install();
  auto& ads = CreateFacade();
  StepUntilReady(ads);
  ASSERT_TRUE(ads._appOpen->AdView);

  device->ReportAppState(AppState::Background);
  StepFrames(1);
  // Going to the background must not show the ad; only the return does.
  EXPECT_FALSE(network->overlay());
  device->ReportAppState(AppState::Foreground);
  StepFrames(1);
  EXPECT_TRUE(Log::Contains("App State changed to Background"));
  ASSERT_TRUE(network->overlay());
  EXPECT_EQ(network->overlay()->format, AdFormat::AppOpen);
  EXPECT_EQ(LinesWith("Open Ad Showed"), 1);
  EXPECT_EQ(LinesWith("Open Ad Loading ID Number0"), 2) << "the next one loads at once";

  // Lets the first ad finish while the one requested when it was shown loads, so that the direct
  // call below has an ad to show.
  Step(kAdLength + 1);
  EXPECT_FALSE(network->overlay());
  ads.ShowAppOpen();
  // Checked without stepping a frame: the direct call puts the ad up at once.
  EXPECT_TRUE(network->overlay());
  EXPECT_EQ(LinesWith("Open Ad Showed"), 2);
}

}  // namespace
}  // namespace fs::test
