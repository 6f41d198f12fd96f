#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/App.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

namespace fs::test {
namespace {

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool HasDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display && *display;
}

// The session-bus connection SDL's video opens is never closed by SDL 2.26; it is not ours to
// free, so the leak checker leaves it out.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

class ScriptShotTest : public testing::Test {
 protected:
  // Holds SDL's video open across the run, so the libraries it loads stay mapped and what they
  // keep for good can be told apart by name.
  static void SetUpTestSuite() {
    if (HasDisplay()) SDL_InitSubSystem(SDL_INIT_VIDEO);
  }
  void SetUp() override {
    if (!HasDisplay()) GTEST_SKIP() << "no DISPLAY: shots are taken under a display server (xvfb-run)";
  }
};

// A script's shots land in the data directory's screenshot folder, as new files only; a name
// already there, a symbolic link included, fails the run and leaves what it names alone.
TEST_F(ScriptShotTest, ShotsGoIntoTheScreenshotFolderAsNewFilesOnly) {
  TempDir dir;
  const auto data = dir.path() / "data";
  const auto shots = data / "screenshots";
  std::filesystem::create_directories(shots);
  const auto victim = dir.path() / "victim.txt";
  std::ofstream(victim) << "keep me";
  std::filesystem::create_symlink(victim, shots / "link.png");
  const auto script = dir.path() / "shots.txt";
  std::ofstream(script) << "0.2 shot first.png\n0.4 shot first.png\n0.5 shot link.png\n";

  ResetSession();
  const ParsedCommandLine parsed =
      ParseCommandLine({"--scene", "Showcase", "--seconds", "1", "--width", "320", "--height", "240", "--data-dir",
                        data.string(), "--script", script.string()});
  ASSERT_EQ(parsed.error, "");
  testing::internal::CaptureStderr();
  const int status = App(parsed.options).Run();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1) << "a shot that could not be taken fails the run";
  EXPECT_EQ(Contents(shots / "first.png").substr(1, 3), "PNG");
  EXPECT_NE(err.find("shots.txt:2: " + (shots / "first.png").string() + " exists already"), std::string::npos) << err;
  EXPECT_NE(err.find("shots.txt:3: "), std::string::npos) << err;
  EXPECT_EQ(Contents(victim), "keep me");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "first.png"));
}

}  // namespace
}  // namespace fs::test
