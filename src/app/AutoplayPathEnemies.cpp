// The playtester against path enemies: they die of any hit on the body (a hit on the head only
// stops them), so it aims at the chest. The first round fired anywhere raises their alarm and
// sends them running; running they are hard to hit, so it keeps its sights on the nearest and
// fires when it halts at a stop to shoot, or when it comes close.
#include "app/Autoplay.h"

#include "core/Constants.h"
#include "npc/EnemyAi.h"
#include "platform/pathmove/PathMover.h"
#include "platform/runtime/Runtime.h"

namespace fs {
namespace {

// Closer than this a running enemy is an easy enough mark, metres.
constexpr float kCloseEnough = 10;
// The chest of a path enemy's figure above its feet, metres, and its half width.
constexpr float kChestHeight = 1.25f;
constexpr float kChestRadius = 0.22f;
// Less than this from one frame to the next, metres, and a path enemy is standing still.
constexpr float kStillPerFrame = 0.005f;

}  // namespace

void Autoplay::ChoosePathEnemy(glm::vec3 eye, std::optional<Target>& best, float& bestScore) const {
  for (EnemyAi* enemy : FindObjectsOfType<EnemyAi>()) {
    if (!enemy->enabled()) continue;  // stopped by a hit on the head, or dying
    Target t;
    t.object = &enemy->gameObject();
    t.aim = enemy->transform().position() + glm::vec3(0, kChestHeight, 0);
    const float d = glm::length(t.aim - eye);
    const float spread = glm::degrees(std::atan2(kChestRadius, d));
    t.toleranceDegrees = std::max(0.4f, spread * 0.8f);
    const PathMover* mover = enemy->GetComponent<PathMover>();
    // Judged by where it stands as well as by its mover: one whose mover runs while it stays
    // put is as easy a mark as one at a stop.
    const glm::vec3 at = enemy->transform().position();
    auto last = pathEnemySeenAt_.find(t.object);
    const bool stayedPut = last != pathEnemySeenAt_.end() && glm::length(at - last->second) < kStillPerFrame;
    pathEnemySeenAt_[t.object] = at;
    const bool halted = !mover || !mover->isMoving() || mover->isPaused() || stayedPut;
    t.hold = Constants::fired && !halted && d > kCloseEnough;
    const float score = d + (Visible(eye, t) ? 0 : 500);
    if (score < bestScore) {
      bestScore = score;
      best = t;
    }
  }
}

}  // namespace fs
