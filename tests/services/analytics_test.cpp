/*
 * Follows design events from the logging call to the service's memory and to its file of one JSON
 * object per line. The fixture tests go through CustomAnalytics and a running game, relaunching it
 * to compare sessions. The plain tests build the service or a bare runtime directly, to reach an
 * unwritable file, rotation and the case of no service.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/analytics/AnalyticsService.h"
#include "services/CustomAnalytics.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

namespace fs::test {
namespace {

// A file that cannot be opened gives an empty list, while a line that is not complete JSON throws
// and fails the calling test.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

class AnalyticsTest : public GameTest {};

TEST_F(AnalyticsTest, EventsAreCapturedAndAppendedAsJsonLinesWithSpacesReplaced) {
  CustomAnalytics::logDesignEvent("Level Selection");
  CustomAnalytics::logDesignEvent("Main_Menu");
  EXPECT_EQ(Events(), (std::vector<std::string>{"Level_Selection", "Main_Menu"}));
  EXPECT_TRUE(Log::Contains("Level_Selection"));

  const auto lines = Lines(dataDirectory() / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 2u);
  const std::string session = runtime().GetSystem<AnalyticsService>()->session();
  EXPECT_FALSE(session.empty());
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i]["name"], Events()[i]);
    EXPECT_EQ(lines[i]["session"], session);
    EXPECT_GT(lines[i]["time"].get<double>(), 1.6e9);
  }
}

TEST_F(AnalyticsTest, ALaterRunAppendsUnderItsOwnSession) {
  CustomAnalytics::logDesignEvent("Main_Menu");
  const std::string first = runtime().GetSystem<AnalyticsService>()->session();
  // The relaunch keeps the data directory, so the second event lands after the first in the same
  // file and only the session differs.
  Relaunch();
  CustomAnalytics::logDesignEvent("Mode_Selection");
  const auto lines = Lines(dataDirectory() / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["session"], first);
  EXPECT_NE(lines[1]["session"], first);
  EXPECT_EQ(lines[1]["name"], "Mode_Selection");
}

TEST(AnalyticsServiceTest, AnUnwritableFileKeepsEventsInMemoryAndSaysSo) {
  TempDir dir;
  std::filesystem::create_directory(dir.path() / "analytics.jsonl");  // a directory where the file should be
  AnalyticsService service(dir.path());
  service.SendDesignEvent("Main_Menu");
  service.SendDesignEvent("Mode_Selection");
  EXPECT_EQ(service.EventNames(), (std::vector<std::string>{"Main_Menu", "Mode_Selection"}));
  EXPECT_TRUE(Log::Contains("events are kept in memory only"));
}

TEST(AnalyticsServiceTest, TheFileRotatesAtItsLimitSoItCannotFillTheDisk) {
  TempDir dir;
  const auto file = dir.path() / "analytics.jsonl";
  AnalyticsService service(dir.path());
  size_t sent = 0;
  // Sends until the rotated file appears; the cap inside turns a rotation that never happens into
  // a failure. Since concat changes the path it is called on, each use works on a temporary copy.
  while (!std::filesystem::exists(std::filesystem::path(file).concat(".1"))) {
    service.SendDesignEvent("Chapter_1_Level_" + std::to_string(sent++) + "_Started");
    ASSERT_LT(sent, 100000u) << "never rotated";
  }
  service.SendDesignEvent("Main_Menu");
  // The limit is checked after an event is written, so the rotated file is at least that large and
  // still holds the event that reached it. That is why its line count equals sent and the new file
  // holds only Main_Menu.
  EXPECT_GE(std::filesystem::file_size(std::filesystem::path(file).concat(".1")), AnalyticsService::kRotateBytes);
  const auto current = Lines(file);
  ASSERT_EQ(current.size(), 1u) << "the new file starts with the next event";
  EXPECT_EQ(current[0]["name"], "Main_Menu");
  EXPECT_EQ(Lines(std::filesystem::path(file).concat(".1")).size(), sent);
}

TEST(CustomAnalyticsTest, WithoutAServiceOnlyTheTraceLineIsWritten) {
  RuntimeOptions options;
  options.logToFile = false;
  Runtime runtime(options);
  // No AnalyticsService is added to this runtime, so the call must cope with finding none and
  // still trace the name with its space replaced.
  CustomAnalytics::logDesignEvent("Gun Selection");
  EXPECT_TRUE(Log::Contains("Gun_Selection"));
}

}  // namespace
}  // namespace fs::test
