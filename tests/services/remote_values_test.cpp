/*
 * Checks where a remote value comes from at each stage: nothing before initialisation, built-in
 * defaults during and after a failed fetch, and fetched values once they are activated. Each test
 * writes a configuration file that sets the latency, any failure and the values, hands it to a
 * service, and only then initialises the singleton. The last test combines the default delay with
 * a clock moved by hand.
 */
#include "services/RemoteValues.h"

#include <fmt/format.h>

#include <fstream>

#include "support/RuntimeTest.h"

namespace fs::test {
namespace {

class RemoteValuesTest : public RuntimeTest {
 protected:
  // The singleton outlives each test's runtime, so it is reset on both sides: before, against
  // state left by other tests, and after, so that none is passed on.
  RemoteValuesTest() { RemoteValues::ResetForTests(); }
  ~RemoteValuesTest() override { RemoteValues::ResetForTests(); }
  RemoteConfigService& Service(const std::string& fileText) {
    const auto file = dataDirectory() / "remote_config.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the service is given its path.
    std::ofstream(file) << fileText;
    return runtime().AddSystem(std::make_unique<RemoteConfigService>(file));
  }
};

TEST_F(RemoteValuesTest, DefaultsHoldUntilTheFetchedValuesAreActivated) {
  Service(R"({"latencySeconds": 1, "values": {"AdDelay": 90, "PopUps": 5}})");
  RemoteValues& remote = RemoteValues::Instance();
  EXPECT_EQ(remote.getRemoteValue("AdDelay").source, ValueSource::Static) << "nothing before initialisation";
  remote.iniliaze();
  EXPECT_TRUE(remote.is_initialized);
  // Three named defaults (ShowBanner, AdDelay and PopUps) and LvlFlag0 to LvlFlag21 make 25.
  EXPECT_EQ(remote.defaults.size(), 3u + 22u);
  for (int i = 0; i <= 21; ++i) EXPECT_EQ(remote.getRemoteValue(fmt::format("LvlFlag{}", i)).AsLong(), 0) << i;
  EXPECT_EQ(remote.getRemoteValue("ShowBanner").AsLong(), 0);
  EXPECT_EQ(remote.getRemoteValue("AdDelay").AsDouble(), 60);
  EXPECT_EQ(remote.getRemoteValue("PopUps").AsLong(), 2);
  // Just past the configured latency of one second, so the fetched values have replaced the
  // defaults. LvlFlag3 is not in the file and keeps its default.
  Step(1.1);
  EXPECT_EQ(remote.getRemoteValue("AdDelay").AsDouble(), 90);
  EXPECT_EQ(remote.getRemoteValue("AdDelay").source, ValueSource::Remote);
  EXPECT_EQ(remote.getRemoteValue("PopUps").AsLong(), 5);
  EXPECT_EQ(remote.getRemoteValue("LvlFlag3").source, ValueSource::Default);
}

TEST_F(RemoteValuesTest, AFailedFetchKeepsTheDefaultsAndOnlyTheFirstInitialisationFetches) {
  for (const char* failure : {"error", "throttled"}) {
    // Needed in each pass, because an initialised singleton does not fetch again and the second
    // failure would go untested.
    RemoteValues::ResetForTests();
    RemoteConfigService& service =
        Service(fmt::format(R"({{"latencySeconds": 0.2, "failure": "{}", "values": {{"AdDelay": 5}}}})", failure));
    RemoteValues::Instance().iniliaze();
    Step(0.5);
    EXPECT_NE(service.lastFetchStatus(), FetchStatus::Success) << failure;
    EXPECT_EQ(RemoteValues::Instance().getRemoteValue("AdDelay").AsDouble(), 60) << failure;
  }
  // There is deliberately no reset here: the singleton is still initialised from the last pass, so
  // the new service must not be asked for anything.
  RemoteConfigService& service = Service(R"({"latencySeconds": 0.2, "values": {"AdDelay": 5}})");
  RemoteValues::Instance().iniliaze();
  EXPECT_EQ(service.lastFetchStatus(), FetchStatus::NoFetchYet) << "already initialised";
}

TEST_F(RemoteValuesTest, TheAdDelayIsCompleteOnceMoreThanAdDelaySecondsHavePassed) {
  Service(R"({"latencySeconds": 0, "values": {}})");
  double now = 1000;
  // The clock is stamped at 1000 and the file sets no values, so the default delay of 60 applies.
  // At 1060 exactly 60 s have passed, which is not enough; at 1061 the delay is complete and the
  // clock is stamped anew, so asking again gives false.
  RemoteValues::Time1ForAds = AdDelayClock([&] { return now; });
  RemoteValues& remote = RemoteValues::Instance();
  remote.iniliaze();
  EXPECT_FALSE(remote.isDealayCompleteForAds());
  now += 60;
  EXPECT_FALSE(remote.isDealayCompleteForAds());
  now += 1;
  EXPECT_TRUE(remote.isDealayCompleteForAds());
  EXPECT_FALSE(remote.isDealayCompleteForAds()) << "the clock started again";
}

}  // namespace
}  // namespace fs::test
