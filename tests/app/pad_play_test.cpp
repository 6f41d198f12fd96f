// A whole game by game pad alone, in a real window: the committed script plugs in a pad and
// plays from the splash through the consent, the menus, the story clips and the gun panel to a
// won chapter 1 level 1, and back to the main menu, with nothing but pad buttons, sticks and
// triggers. The report tells where the run ended and which devices a hand was on. Needs a
// display (Xvfb will do); without one the case is skipped.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/App.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

// The leak checker's suppression of SDL's session-bus connection is script_shot_test's, in
// the same program.

namespace fs::test {
namespace {

const std::filesystem::path kScript = std::filesystem::path(FS_SOURCE_DIR) / "tests/app/pad_play_chapter1.txt";

bool HasDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display && *display;
}

class PadPlayTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (HasDisplay()) SDL_InitSubSystem(SDL_INIT_VIDEO);
  }
  void SetUp() override {
    if (!HasDisplay()) GTEST_SKIP() << "no DISPLAY: the pad run plays in a window (xvfb-run)";
  }
};

// A replay's times are game time, stepped 1/60 s a frame in a window as headless: on a busy
// machine, where frames take long, the presses still land on the screens they were written for.
TEST_F(PadPlayTest, AWindowedReplayStepsTheGameAFixedSixtiethOfASecondAFrame) {
  TempDir dir;
  const auto script = dir.path() / "attach.txt";
  std::ofstream(script) << "0 pad attach\n";
  const auto report = dir.path() / "report.json";
  ResetSession();
  const ParsedCommandLine parsed =
      ParseCommandLine({"--scene", "Showcase", "--frames", "45", "--width", "320", "--height", "240", "--data-dir",
                        (dir.path() / "data").string(), "--script", script.string(), "--report", report.string()});
  ASSERT_EQ(parsed.error, "");
  ASSERT_EQ(App(parsed.options).Run(), 0);
  std::ifstream in(report);
  const nlohmann::json r = nlohmann::json::parse(in);
  EXPECT_EQ(r["frames"], 45);
  EXPECT_DOUBLE_EQ(r["seconds"].get<double>(), 0.75);
}

TEST_F(PadPlayTest, TheScriptHoldsPadLinesOnly) {
  std::ifstream in(kScript);
  ASSERT_TRUE(in) << kScript;
  std::string line;
  int padLines = 0;
  for (int number = 1; std::getline(in, line); ++number) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string time, verb;
    if (!(words >> time >> verb)) continue;
    EXPECT_EQ(verb, "pad") << kScript.filename() << ":" << number << ": " << line;
    ++padLines;
  }
  EXPECT_GT(padLines, 0);
}

TEST_F(PadPlayTest, APadAloneWinsChapterOneLevelOneFromTheSplashAndReturnsToTheMenu) {
  TempDir dir;
  const auto report = dir.path() / "report.json";
  ResetSession();
  const ParsedCommandLine parsed =
      ParseCommandLine({"--windowed", "--width", "1280", "--height", "720", "--data-dir", (dir.path() / "data").string(),
                        "--script", kScript.string(), "--seconds", "160", "--report", report.string()});
  ASSERT_EQ(parsed.error, "");
  ASSERT_EQ(App(parsed.options).Run(), 0) << "a step of the script failed (its line is on stderr)";

  std::ifstream in(report);
  const nlohmann::json r = nlohmann::json::parse(in);
  ASSERT_TRUE(r.contains("missions")) << r.dump();
  ASSERT_EQ(r["missions"].size(), 1u) << r["missions"].dump();
  const nlohmann::json& mission = r["missions"][0];
  EXPECT_EQ(mission["mode"], 0);
  EXPECT_EQ(mission["level"], 0);
  EXPECT_EQ(mission["outcome"], "completed") << mission.dump();
  EXPECT_EQ(r["active_scene"], "MainMenu") << r["scenes"].dump();
  EXPECT_EQ(r["devicesUsed"], nlohmann::json::array({"gamePad"})) << "a hand on another device";
}

}  // namespace
}  // namespace fs::test
