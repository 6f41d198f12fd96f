#pragma once
// Mission props tested inside a real mission scene, on the fixed clock.
#include "mission/MissionTest.h"
#include "platform/time/Time.h"

namespace fs::test {

class PropsTest : public MissionTest {
 protected:
  /// Starts the mission with play running and `enemies` enemies of which `kills` are down.
  void StartPlaying(int mode, int level, int enemies, int kills) {
    StartMission(mode, level);
    Time::SetTimeScale(1);
    Constants::totalEnemies = enemies;
    Constants::killCounter = kills;
  }
  /// The mission controller has begun its completion: the countdown was zeroed or is running.
  static bool CompletionStarted() {
    const SceneUIManager* ui = SceneUIManager::instance.get();
    return ui && (ui->isLevelWon || ui->timeToWaitBeforeLevelComplete <= 0);
  }
};

}  // namespace fs::test
