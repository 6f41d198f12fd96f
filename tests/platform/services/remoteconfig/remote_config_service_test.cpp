/*
 * Drives RemoteConfigService with small JSON files and checks ConfigValue conversions on their
 * own. A fetch takes its outcome and values from the file and answers through a callback after the
 * file's latency; the values in force change only when Activate succeeds. The fixture's Record
 * callback gathers the statuses in ends, so a case fetches, steps time, checks ends and then reads
 * values.
 */
#include "platform/services/remoteconfig/RemoteConfigService.h"

#include <climits>
#include <fstream>

#include "platform/log/Log.h"
#include "support/RuntimeTest.h"

namespace fs::test {
namespace {

class RemoteConfigTest : public RuntimeTest {
 protected:
  RemoteConfigService& Service(const std::string& fileText) {
    const auto file = dataDirectory() / "remote_config.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the service is given its path.
    std::ofstream(file) << fileText;
    auto& service = runtime().AddSystem(std::make_unique<RemoteConfigService>(file));
    service.SetDefaults({{"AdDelay", "60"}, {"PopUps", "2"}});
    return service;
  }
  std::vector<FetchStatus> ends;
  RemoteConfigService::FetchDone Record() {
    // The callback captures the fixture, so it must not be called after the test object is gone.
    return [this](FetchStatus s) { ends.push_back(s); };
  }
};

TEST_F(RemoteConfigTest, DefaultsHoldUntilASuccessfulFetchIsActivated) {
  auto& service = Service(R"({"latencySeconds": 1, "values": {"AdDelay": 90, "Name": "x", "On": true}})");
  EXPECT_EQ(service.GetValue("AdDelay").AsLong(), 60);
  EXPECT_EQ(service.GetValue("AdDelay").source, ValueSource::Default);
  EXPECT_EQ(service.GetValue("Missing").source, ValueSource::Static);

  service.Fetch(3600, Record());
  EXPECT_EQ(service.lastFetchStatus(), FetchStatus::Pending);
  // 0.9 s falls short of the 1 s latency; the next 0.2 s brings the total to 1.1 s, past it.
  Step(0.9);
  EXPECT_TRUE(ends.empty()) << "answered before the latency";
  Step(0.2);
  ASSERT_EQ(ends, std::vector<FetchStatus>{FetchStatus::Success});
  EXPECT_EQ(service.GetValue("AdDelay").AsLong(), 60) << "fetched values wait for activation";

  EXPECT_TRUE(service.Activate());
  EXPECT_FALSE(service.Activate()) << "nothing new to activate";
  EXPECT_EQ(service.GetValue("AdDelay").AsDouble(), 90);
  EXPECT_EQ(service.GetValue("AdDelay").source, ValueSource::Remote);
  EXPECT_EQ(service.GetValue("Name").AsString(), "x");
  EXPECT_TRUE(service.GetValue("On").AsBool());
  EXPECT_EQ(service.GetValue("PopUps").AsLong(), 2) << "keys the fetch left out keep their defaults";
}

TEST_F(RemoteConfigTest, FailedFetchesLeaveTheValuesInForce) {
  struct Case {
    const char* file;
    FetchStatus status;
  };
  // The first two files hold a well-formed AdDelay of 5, so still reading 60 afterwards shows that
  // the failure outweighs the values. The third fails because a value is an array, the fourth
  // because it has no values.
  const Case cases[] = {
      {R"({"latencySeconds": 0, "failure": "error", "values": {"AdDelay": 5}})", FetchStatus::Failure},
      {R"({"latencySeconds": 0, "failure": "throttled", "values": {"AdDelay": 5}})", FetchStatus::Throttled},
      {R"({"latencySeconds": 0, "values": {"AdDelay": [5]}})", FetchStatus::Failure},
      {R"({"latency": 0})", FetchStatus::Failure},
      {"not json", FetchStatus::Failure},
  };
  for (const Case& c : cases) {
    Restart();
    // The fixture's list lives on across rows, so it is emptied by hand or the earlier statuses
    // would pile up.
    ends.clear();
    auto& service = Service(c.file);
    service.Fetch(0, Record());
    Step(0.6);
    EXPECT_EQ(ends, std::vector<FetchStatus>{c.status}) << c.file;
    EXPECT_FALSE(service.Activate()) << c.file;
    EXPECT_EQ(service.GetValue("AdDelay").AsLong(), 60) << c.file;
  }
}

TEST_F(RemoteConfigTest, AMissingFileFailsTheFetch) {
  auto& service = runtime().AddSystem(std::make_unique<RemoteConfigService>(dataDirectory() / "absent.json"));
  service.Fetch(0, Record());
  Step(0.6);
  EXPECT_EQ(ends, std::vector<FetchStatus>{FetchStatus::Failure});
}

TEST_F(RemoteConfigTest, AYoungFetchIsAnsweredFromTheCacheAndFetchesAskedWhilePendingJoinIt) {
  auto& service = Service(R"({"latencySeconds": 1, "values": {"AdDelay": 90}})");
  service.Fetch(3600, Record());
  // Asked while the first fetch is pending, so a single step of 1.1 s answers both callbacks.
  service.Fetch(3600, Record());
  Step(1.1);
  EXPECT_EQ(ends.size(), 2u);
  service.Activate();
  // The new value 7 tells a fresh read from the cached 90. The last fetch is far younger than 3600
  // s, so two frames are enough for an answer despite the file's 1 s latency.
  std::ofstream(service.file()) << R"({"latencySeconds": 1, "values": {"AdDelay": 7}})";
  service.Fetch(3600, Record());
  StepFrames(2);
  EXPECT_EQ(ends.size(), 3u) << "the cache answers at once";
  EXPECT_FALSE(service.Activate());
  EXPECT_EQ(service.GetValue("AdDelay").AsLong(), 90);
  // A maximum age of 0 accepts no cached answer, so the changed file is read and its latency
  // applies again.
  service.Fetch(0, Record());
  Step(1.1);
  EXPECT_TRUE(service.Activate());
  EXPECT_EQ(service.GetValue("AdDelay").AsLong(), 7);
}

TEST_F(RemoteConfigTest, TheGameFileFetches) {
  auto& service = runtime().AddSystem(std::make_unique<RemoteConfigService>());
  service.Fetch(0, Record());
  Step(3);
  EXPECT_EQ(ends, std::vector<FetchStatus>{FetchStatus::Success});
}

TEST_F(RemoteConfigTest, ANumberNoDoubleHoldsFailsTheFetchNamingItsPath) {
  Log::ClearRecent();
  // The largest double is about 1.8e308, so 1e400 cannot be held and the default of 60 stays.
  auto& service = Service(R"({"latencySeconds": 0, "values": {"AdDelay": 1e400}})");
  service.Fetch(0, Record());
  Step(0.6);
  EXPECT_EQ(ends, std::vector<FetchStatus>{FetchStatus::Failure});
  EXPECT_TRUE(Log::Contains("remote config: remote_config.json: at /values/AdDelay: number overflow parsing '1e400'"));
  EXPECT_EQ(service.GetValue("AdDelay").AsLong(), 60);
}

// Every accessor answers 0 for a text that is not a number its type can hold, never a value
// from an undefined conversion.
TEST(ConfigValueTest, NumbersOutsideTheirTypeReadAsZero) {
  struct Row {
    const char* text;
    long long asLong;
    double asDouble;
  };
  // 9223372036854775807 must come back exactly, which a trip through double would spoil by
  // rounding it to 2^63. One more is out of range for long long, so AsLong gives 0 while AsDouble
  // still holds it. Fractions are cut towards zero, and text after a leading number is ignored.
  const Row rows[] = {
      {"1e300", 0, 1e300},
      {"-1e300", 0, -1e300},
      {"1e400", 0, 0},
      {"nan", 0, 0},
      {"-inf", 0, 0},
      {"9223372036854775807", LLONG_MAX, 9223372036854775807.0},
      {"-9223372036854775808", LLONG_MIN, -9223372036854775808.0},
      {"9223372036854775808", 0, 9223372036854775808.0},
      {"-9223372036854775809", 0, -9223372036854775809.0},
      {"9.3e18", 0, 9.3e18},
      {"-9.2e18", -9200000000000000000LL, -9.2e18},
      {"12.7", 12, 12.7},
      {"-12.7", -12, -12.7},
      {"1e3", 1000, 1000},
      {" +42", 42, 42},
      {"12abc", 12, 12},
      {"true", 1, 1},
      {"abc", 0, 0},
      {"", 0, 0},
  };
  for (const Row& r : rows) {
    const ConfigValue value{r.text};
    EXPECT_EQ(value.AsLong(), r.asLong) << '"' << r.text << '"';
    EXPECT_EQ(value.AsDouble(), r.asDouble) << '"' << r.text << '"';
    // Truth follows the double reading, so 1e300 is true although AsLong gives 0 for it.
    EXPECT_EQ(value.AsBool(), r.asDouble != 0) << '"' << r.text << '"';
  }
}

}  // namespace
}  // namespace fs::test
