#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/App.h"
#include "core/Constants.h"
#include "platform/prefs/Prefs.h"
#include "support/GameTest.h"
#include "support/PrefsFiles.h"
#include "support/TempDir.h"

namespace fs::test {
namespace {

// Runs the program headless as the command line would, and reads its report back.
nlohmann::json RunHeadless(const std::filesystem::path& dataDir, std::vector<std::string> args) {
  ResetSession();
  const auto report = dataDir / "report.json";
  args.insert(args.end(), {"--headless", "--data-dir", dataDir.string(), "--report", report.string()});
  const ParsedCommandLine parsed = ParseCommandLine(args);
  EXPECT_EQ(parsed.error, "");
  EXPECT_EQ(App(parsed.options).Run(), 0);
  std::ifstream in(report);
  return nlohmann::json::parse(in);
}

TEST(ReportTest, TheSplashHandsOverToTheMenuAndSeedsTheGunFlagsOnce) {
  TempDir dir;
  PrefsStore(dir.path() / "prefs.sqlite").SetInt("GDRPEnable", 1);  // consent given before
  const auto r = RunHeadless(dir.path(), {"--seconds", "8"});
  EXPECT_EQ(r["scenes"], nlohmann::json({"Splash", "MainMenu"}));
  EXPECT_EQ(r["active_scene"], "MainMenu");
  EXPECT_EQ(r["events"], nlohmann::json({"Loading_After_GDPR", "Main_Menu"}));
  EXPECT_EQ(r["missions"], nlohmann::json::array());
  EXPECT_EQ(r["unlocked"], nlohmann::json::object());
  EXPECT_EQ(r["coins"], 500) << "the menu seeds the starting balance";
  auto gunFlags = [&] {
    PrefsStore prefs(dir.path() / "prefs.sqlite");
    return std::vector<int>{prefs.GetInt("gun0", -1), prefs.GetInt("gun1", -1), prefs.GetInt("gun2", -1),
                            prefs.GetInt("gun3", -1)};
  };
  EXPECT_EQ(gunFlags(), (std::vector<int>{1, 0, 0, 0}));

  PrefsStore(dir.path() / "prefs.sqlite").SetInt("gun1", 1);  // bought in between
  const auto again = RunHeadless(dir.path(), {"--seconds", "7"});
  EXPECT_EQ(again["active_scene"], "MainMenu");
  EXPECT_EQ(gunFlags(), (std::vector<int>{1, 1, 0, 0}));
}

TEST(ReportTest, ModeAndLevelFromTheCommandLineSetUpTheMission) {
  TempDir dir;
  const auto r = RunHeadless(dir.path(), {"--scene", "GamePlay", "--mode", "0", "--level", "23", "--seconds", "2"});
  EXPECT_EQ(r["mode"], 0);
  EXPECT_EQ(r["levelSelected"], 2);
  EXPECT_EQ(r["currentLevel"], 23);
  EXPECT_EQ(r["totalEnemies"], 2);
  EXPECT_EQ(r["jacketPower"], 300.0);
  EXPECT_EQ(r["killCounter"], 0);
  EXPECT_EQ(r["headShotCounter"], 0);
  EXPECT_EQ(r["events"], nlohmann::json({"Chapter_1_Level_3_Started"}));
  ASSERT_EQ(r["missions"].size(), 1u);
  const auto& m = r["missions"][0];
  EXPECT_EQ(m["scene"], "GamePlay");
  EXPECT_EQ(m["mode"], 0);
  EXPECT_EQ(m["level"], 2);
  EXPECT_EQ(m["outcome"], "none");
  EXPECT_EQ(m["reason"], "");
  EXPECT_EQ(Constants::gunSelected, 1) << "a mission started without --gun holds the pistol, not empty hands";
}

TEST(ReportTest, ChangesThatCouldNotBeSavedAreCountedWithTheReason) {
  TempDir dir;
  const auto healthy = RunHeadless(dir.path(), {"--seconds", "1"});
  EXPECT_EQ(healthy["prefs"], nlohmann::json({{"writesFailed", 0}, {"lastError", ""}}));

  LockHolder lock(dir.path() / "prefs.sqlite");
  ASSERT_TRUE(lock.held());
  const auto locked = RunHeadless(dir.path(), {"--seconds", "8"});
  EXPECT_GT(locked["prefs"]["writesFailed"].get<int>(), 0) << "the splash and the menu store their keys";
  EXPECT_EQ(locked["prefs"]["lastError"], "database is locked");
}

// The view's heading and tilt at exit, where the body stands, and every turn summed as a
// distance: right and back left again add up, they do not cancel.
TEST(ReportTest, ThePlayerObjectTellsWhatTheViewDid) {
  TempDir dir;
  const auto script = dir.path() / "look.txt";
  {
    std::ofstream out(script);
    out << "4.6 press MissionAccepted\n";
    for (int i = 0; i < 10; ++i) out << 5.0 + 0.1 * i << " mouse move 100 0\n";  // 1,000 px right
    out << "6.2 mouse move -500 0\n";                                          // 500 px back
  }
  const auto r = RunHeadless(dir.path(), {"--scene", "GamePlay", "--mode", "0", "--level", "2", "--seconds", "7",
                                          "--script", script.string()});
  ASSERT_TRUE(r.contains("player")) << r.dump(2);
  const auto& p = r["player"];
  ASSERT_EQ(p["position"].size(), 3u);
  EXPECT_NEAR(p["pitch"].get<double>(), 0, 0.01);
  // A tenth of a degree per pixel, at the look sensitivity of 2.
  EXPECT_NEAR(p["turned"].get<double>(), 300, 1);
  EXPECT_NEAR(std::remainder(p["yaw"].get<double>(), 360.0), 100, 1);
}

// The endless modes through the playtester: the zombie mode keeps its three zombies coming and
// counts the kills, the free mode its civilians; a levelled mode's report has no modeStats.
TEST(ReportTest, TheEndlessModesReportWhatTheMatchCameTo) {
  TempDir zombieDir;
  const auto zombies = RunHeadless(zombieDir.path(), {"--scene", "FreeZombieMode", "--mode", "4", "--autoplay", "--seconds", "45"});
  ASSERT_TRUE(zombies.contains("modeStats")) << zombies.dump(2);
  const auto& z = zombies["modeStats"];
  EXPECT_EQ(z["maxAlive"], 3);
  EXPECT_GT(z["killCount"].get<int>(), 3);
  EXPECT_GT(z["headShots"].get<int>(), 0);
  for (const char* key : {"coinsCollected", "playerDied", "diedAt"}) EXPECT_TRUE(z.contains(key)) << key;

  TempDir freeDir;
  const auto free = RunHeadless(freeDir.path(), {"--scene", "FreeZombieMode", "--mode", "3", "--autoplay", "--seconds", "45"});
  ASSERT_TRUE(free.contains("modeStats")) << free.dump(2);
  EXPECT_GT(free["modeStats"]["killCount"].get<int>(), 0);
  EXPECT_EQ(free["modeStats"]["maxAlive"], 0);

  TempDir storyDir;
  EXPECT_FALSE(RunHeadless(storyDir.path(), {"--scene", "GamePlay", "--mode", "0", "--level", "0", "--seconds", "2"}).contains("modeStats"));
}

// The free mode's playtester boards the parked bike once through its button, runs a civilian
// over, gets off and shoots on: both kinds of kill in one short match.
TEST(ReportTest, TheFreeModePlaytesterRidesOverACivilianAndFightsOnOnFoot) {
  TempDir dir;
  const auto r = RunHeadless(dir.path(), {"--scene", "FreeZombieMode", "--mode", "3", "--autoplay", "--seconds", "60"});
  ASSERT_TRUE(r.contains("modeStats")) << r.dump(2);
  const auto& stats = r["modeStats"];
  EXPECT_GE(stats["bikeKills"].get<int>(), 1);
  EXPECT_GT(stats["killCount"].get<int>(), stats["bikeKills"].get<int>()) << "shot ones too";
  EXPECT_GT(stats["headShots"].get<int>(), 0);
  EXPECT_FALSE(stats["playerDied"].get<bool>());
}

}  // namespace
}  // namespace fs::test
