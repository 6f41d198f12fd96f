/*
 * Builds the fixture's runtime into one that can run the game. Construction clears the
 * process-wide session state first, then installs the facilities and the build list. Relaunch
 * repeats only the installing, on the runtime that Restart has just made.
 */
#include "support/GameTest.h"

#include "app/App.h"
#include "core/Constants.h"
#include "mission/MissionLog.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/services/analytics/AnalyticsService.h"
#include "scenes/BuildList.h"

namespace fs::test {

void ResetSession() {
  Constants::ResetSession();
  MissionLog::ResetForTests();
}

namespace {
AppOptions Headless() {
  AppOptions options;
  options.headless = true;
  return options;
}
}  // namespace

GameTest::GameTest() : GameTest(Headless()) {}

GameTest::GameTest(const AppOptions& options) : options_(options) {
  ResetSession();
  Install();
}

void GameTest::Install() {
  InstallFacilities(runtime(), options_);
  RegisterScenes(runtime().scenes());
}

void GameTest::Load(const std::string& sceneName) {
  // A failed assertion returns from Load alone, so the calling test carries on without the scene.
  ASSERT_TRUE(runtime().scenes().LoadScene(sceneName)) << sceneName;
  StepFrames(1);
}

void GameTest::Relaunch(uint32_t seed, Data data) {
  // Restart replaces the runtime, and what was installed in the old one goes with it.
  Restart(seed, data);
  Install();
}

std::vector<std::string> GameTest::Events() {
  auto* analytics = runtime().GetSystem<AnalyticsService>();
  return analytics ? analytics->EventNames() : std::vector<std::string>{};
}

NullAudioDevice& GameTest::sound() { return *runtime().GetSystem<AudioSystem>()->recorder(); }

size_t GameTest::Plays(std::string_view clip) { return sound().PlaysOf(clip).size(); }

}  // namespace fs::test
