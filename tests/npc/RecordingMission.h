#pragma once
// Stands in for the mission controller in NPC tests: writes down every call the NPCs make.
#include <string>
#include <vector>

#include "core/MissionOutcome.h"
#include "platform/object/Behaviour.h"

namespace fs::test {

class RecordingMission final : public Behaviour, public MissionOutcome {
 public:
  std::vector<std::string> calls;
  void GameComplete() override { calls.emplace_back("GameComplete"); }
  void GameOver() override { calls.emplace_back("GameOver"); }
  void GameOverDetail() override { calls.emplace_back("GameOverDetail"); }
  void HeadShot() override { calls.emplace_back("HeadShot"); }
  void SimpleKIllImage() override { calls.emplace_back("SimpleKIllImage"); }
  void EnemyKilled() override { calls.emplace_back("EnemyKilled"); }
  void LastEnemyKilled() override { calls.emplace_back("LastEnemyKilled"); }
};

}  // namespace fs::test
