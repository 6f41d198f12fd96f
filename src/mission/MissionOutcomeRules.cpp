// The kill operations of the mission-outcome seam: what a soldier's death means for the
// scripted aim moment and, on the last kill, for the level's rule.
#include "mission/LevelRule.h"
#include "mission/SceneUIManager.h"

namespace fs {

void SceneUIManager::EnemyKilled() { isTarget = false; }

void SceneUIManager::LastEnemyKilled() { ApplyVerdict(LastKillRule(RuleState::Current())); }

}  // namespace fs
