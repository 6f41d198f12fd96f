/*
 * Checks the simulated ad network from start-up through loading to showing and closing an ad. The
 * network is a system of the runtime, so stepping time drives its latencies and countdown, while
 * its reports arrive on a thread of its own. The fixture gathers those reports in a journal
 * guarded by a mutex. A test initialises the network, loads an ad, shows it with handlers that
 * write to the journal, and compares the entries in order.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/services/ads/AdNetwork.h"
#include "support/RuntimeTest.h"

namespace fs::test {
namespace {

// A network on its own, with a journal of what it reported and on which thread.
class AdNetworkTest : public RuntimeTest {
 protected:
  AdNetworkTest() {
    AdNetworkSettings s;
    s.initLatencySeconds = 0.5;
    // The fields are, in order, the fill rate, the seconds until a load answers, the ad's length
    // in seconds, and a pattern of fills and failures.
    s.defaults = {1.0, 0.25, 2.0, {}};
    s.units["never"] = {0.0, 0.25, 2.0, {}};
    s.units["twice"] = {1.0, 0.25, 2.0, {false, false, true}};
    network = &runtime().AddSystem(std::make_unique<AdNetwork>(s));
  }

  void Note(std::string what) {
    std::lock_guard lock(mutex);
    // The suffix makes a report on the wrong thread fail the exact journal comparisons: "closed
    // (main thread)" is not "closed".
    if (std::this_thread::get_id() == mainThread) what += " (main thread)";
    journal.push_back(std::move(what));
  }
  // Returns a copy made under the lock, so a test can compare it while the service thread goes on
  // writing.
  std::vector<std::string> Journal() {
    std::lock_guard lock(mutex);
    return journal;
  }
  void Initialize() {
    network->Initialize([this] { Note("ready"); });
    Step(0.5);
    ASSERT_TRUE(network->isInitialized());
    std::lock_guard lock(mutex);
    // Removes the "ready" entry, so that the tests compare only what they cause themselves.
    journal.clear();
  }
  std::shared_ptr<Ad> LoadNow(const std::string& unit) {
    std::shared_ptr<Ad> result;
    // The callback writes to a local by reference, so the answer has to arrive before this
    // function returns. The step below therefore matches the 0.25 second latency of the units; a
    // slower unit would need a longer step.
    network->Load(AdFormat::Rewarded, unit, {}, [&](std::shared_ptr<Ad> ad, std::string) { result = ad; });
    Step(0.25);
    return result;
  }
  void ShowNoting(const std::shared_ptr<Ad>& ad) {
    // The handlers are set before the show, so that a refusal is noted as well.
    ad->SetOnClosed([this] { Note("closed"); });
    ad->SetOnShowFailed([this](const std::string& e) { Note("show failed: " + e); });
    network->Show(ad, [this] { Note("reward"); });
  }

  AdNetwork* network;
  const std::thread::id mainThread = std::this_thread::get_id();
  std::mutex mutex;
  std::vector<std::string> journal;
};

TEST_F(AdNetworkTest, StartsAfterItsLatencyAndReportsOffTheMainThread) {
  network->Initialize([this] { Note("ready"); });
  // 0.45 is one short step before the 0.5 second latency; the further 0.05 reaches it.
  Step(0.45);
  EXPECT_FALSE(network->isInitialized());
  EXPECT_TRUE(Journal().empty());
  Step(0.05);
  EXPECT_TRUE(network->isInitialized());
  EXPECT_EQ(Journal(), (std::vector<std::string>{"ready"}));
  EXPECT_NE(network->callbackThreadId(), mainThread);
  network->Initialize([this] { Note("again"); });
  StepFrames(1);
  EXPECT_EQ(Journal().back(), "again") << "a later start-up is answered at once";
}

TEST_F(AdNetworkTest, LoadsAnswerAfterTheirLatencyByFillRateOrPattern) {
  std::vector<std::string> answers;
  auto load = [&](const std::string& unit, AdRequest request = {}, AdFormat format = AdFormat::Rewarded) {
    network->Load(format, unit, request, [&answers, unit](std::shared_ptr<Ad> ad, std::string error) {
      answers.push_back(unit + ": " + (ad ? "filled" : error));
    });
  };
  load("any");
  Step(0.25);
  // The error is an ordinary answer through the callback, not a failed call.
  EXPECT_EQ(answers, (std::vector<std::string>{"any: the ad service is not initialised"}));
  answers.clear();

  Initialize();
  // The pattern has three entries, fail, fail, fill, and starts over when used up, so the fourth
  // load fails like the first.
  for (int i = 0; i < 4; ++i) load("twice");
  load("never");
  // The same unit is asked without and then with an orientation; only the app-open format is
  // tested for needing one.
  load("app-open", {}, AdFormat::AppOpen);
  load("app-open", {ScreenOrientation::Landscape}, AdFormat::AppOpen);
  Step(0.2);
  EXPECT_TRUE(answers.empty()) << "answers wait for the latency";
  Step(0.05);
  EXPECT_EQ(answers, (std::vector<std::string>{"twice: no fill", "twice: no fill", "twice: filled",
                                               "twice: no fill", "never: no fill",
                                               "app-open: an app-open request needs an orientation",
                                               "app-open: filled"}));
}

TEST_F(AdNetworkTest, AnAdWatchedToItsEndRewardsThenClosesOnTheServiceThread) {
  Initialize();
  network->SetCloseAtEnd(true);
  auto ad = LoadNow("any");
  ASSERT_TRUE(ad && ad->CanShowAd());
  Time::SetTimeScale(0);  // the game is paused under the ad: its countdown is in real time
  ShowNoting(ad);
  EXPECT_FALSE(ad->CanShowAd());
  ASSERT_TRUE(network->overlay());
  EXPECT_NEAR(network->overlay()->secondsLeft, 2.0, 1e-6);
  Step(1.0);
  EXPECT_NEAR(network->overlay()->secondsLeft, 1.0, 1e-6);
  // 1.95 of the 2 seconds have passed and nothing may be reported yet; the last 0.05 brings the
  // reward and then the close.
  Step(0.95);
  EXPECT_TRUE(Journal().empty());
  Step(0.05);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"reward", "closed"}));
  EXPECT_FALSE(network->overlay());
}

TEST_F(AdNetworkTest, TheCloseButtonBeforeTheEndEarnsNothing) {
  Initialize();
  auto ad = LoadNow("any");
  ShowNoting(ad);
  // Closes at 1.5 of 2 seconds, so the journal must hold no reward.
  Step(1.5);
  network->Close();
  StepFrames(1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"closed"}));
  EXPECT_FALSE(network->overlay());
}

TEST_F(AdNetworkTest, WithoutCloseAtEndAWatchedAdWaitsForItsCloseButton) {
  Initialize();
  auto ad = LoadNow("any");
  ShowNoting(ad);
  // One second beyond the ad's length: the reward is given once, and the overlay stays up until it
  // is closed.
  Step(3);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"reward"}));
  ASSERT_TRUE(network->overlay());
  EXPECT_TRUE(network->overlay()->watched);
  network->Close();
  StepFrames(1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"reward", "closed"}));
}

TEST_F(AdNetworkTest, ShowsThatCannotHappenReportFailure) {
  Initialize();
  auto first = LoadNow("any");
  auto second = LoadNow("any");
  auto destroyed = LoadNow("any");
  destroyed->Destroy();
  ShowNoting(first);
  // The first ad is still on screen, so this one is refused without being used up, as the last
  // check confirms.
  ShowNoting(second);
  StepFrames(1);
  network->Close();
  StepFrames(1);
  ShowNoting(first);
  ShowNoting(destroyed);
  StepFrames(1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"show failed: another ad is on screen", "closed",
                                                 "show failed: the ad was shown already",
                                                 "show failed: the ad was destroyed"}));
  EXPECT_TRUE(second->CanShowAd()) << "a refused show leaves the ad ready";
}

TEST_F(AdNetworkTest, FillDrawsRepeatForTheSameSeed) {
  AdNetworkSettings s;
  s.initLatencySeconds = 0;
  s.defaults = {0.5, 0, 1, {}};
  auto run = [&](AdNetwork& n) {
    n.Initialize({});
    // These networks are not systems of the runtime, so they are driven by hand. With zero
    // latencies the first call completes the start-up and the one after the loads delivers their
    // answers, before the local string is returned.
    n.Animate(0);
    std::string fills;
    for (int i = 0; i < 32; ++i) n.Load(AdFormat::Interstitial, "u", {}, [&](std::shared_ptr<Ad> ad, std::string) { fills += ad ? 'L' : 'F'; });
    n.Animate(0);
    return fills;
  };
  AdNetwork a(s), b(s);
  const std::string first = run(a);
  EXPECT_EQ(first, run(b));
  // At a fill rate of one half, 32 draws should hold both outcomes. Without this, two runs that
  // always filled would pass as repeatable.
  EXPECT_NE(first.find('L'), std::string::npos);
  EXPECT_NE(first.find('F'), std::string::npos);
}

}  // namespace
}  // namespace fs::test
