#pragma once
// Game tests that play inside a real mission scene.
#include <string>

#include "core/Constants.h"
#include "core/GameStartup.h"
#include "mission/LevelHandler.h"
#include "mission/LevelRule.h"
#include "mission/MissionLog.h"
#include "mission/SceneUIManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/UiSystem.h"
#include "support/GameTest.h"

namespace fs::test {

class MissionTest : public GameTest {
 protected:
  MissionTest() = default;
  explicit MissionTest(const AppOptions& options) : GameTest(options) {}

  /// Chooses mode and level as the menus would and loads the mode's mission scene; after this
  /// the level is set up and the mission controller has started (frozen, with its briefing).
  void OpenMission(int mode, int level) {
    ApplyGameStartOptions({mode, level});
    Load(MissionSceneOfMode(mode));
    StepFrames(1);
  }
  /// As OpenMission, then accepts the briefing once its button shows: play is running.
  void StartMission(int mode, int level) {
    OpenMission(mode, level);
    AcceptBriefing();
  }
  void AcceptBriefing() {
    Step(MissionBriefing::kAcceptDelay + 0.1);
    ASSERT_TRUE(Press("MissionAccepted"));
  }
  LevelHandler& handler() { return *LevelHandler::instance; }
  SceneUIManager& ui() { return *SceneUIManager::instance; }
  /// Presses a visible button by name, as a finger would.
  bool Press(std::string_view name) { return runtime().GetSystem<UiSystem>()->PressButton(name); }
  /// Kills as the NPCs' deaths would count them.
  void Kill(int kills, int headShots = 0) {
    Constants::killCounter += kills;
    Constants::headShotCounter += headShots;
  }
};

}  // namespace fs::test
