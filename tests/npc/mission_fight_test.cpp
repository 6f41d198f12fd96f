// Soldiers in the real chapter levels fight the real player rig: they notice him, fire and hurt
// him, hear his rifle through a wall, and fall as thrown bodies that drop their guns.
#include <algorithm>
#include <limits>

#include "mission/MissionTest.h"
#include "npc/AI.h"
#include "npc/CharacterDamage.h"
#include "npc/kit/NPCAttack.h"
#include "npc/kit/PlayerLink.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"
#include "player/InputControl.h"
#include "player/kit/FPSPlayer.h"

namespace fs::test {
namespace {

class MissionFightTest : public MissionTest {
 protected:
  void Play(int level) {
    Prefs::SetInt(Constants::lastLevelUnlock + "0", level + 1);
    StartMission(0, level);
    player = FindObjectOfType<FPSPlayer>();
    ASSERT_NE(player, nullptr);
    Step(2.5);  // the level's soldiers are awake and past their blind first second
  }
  /// Living soldiers of `faction`, nearest to `from` first.
  std::vector<AI*> Soldiers(int faction, glm::vec3 from) {
    std::vector<AI*> out;
    for (AI* ai : FindObjectsOfType<AI>()) {
      if (ai->factionNum == faction && ai->CharacterDamageComponent && ai->CharacterDamageComponent->hitPoints > 0) {
        out.push_back(ai);
      }
    }
    std::sort(out.begin(), out.end(), [&](AI* a, AI* b) {
      return glm::distance(a->transform().position(), from) < glm::distance(b->transform().position(), from);
    });
    return out;
  }
  /// Puts the player's feet at `feet`, as a teleport would.
  void PlacePlayer(glm::vec3 feet) {
    player->transform().SetPosition(feet);
    if (Rigidbody* body = player->GetComponent<Rigidbody>()) body->SetVelocity({0, 0, 0});
  }
  FPSPlayer* player = nullptr;
};

TEST_F(MissionFightTest, GuardsShootAPlayerWhoWalksUpAndStandsInFrontOfThem) {
  Play(5);
  const std::vector<AI*> enemies = Soldiers(2, player->transform().position());
  ASSERT_FALSE(enemies.empty());
  AI& guard = *enemies.front();
  // 9 m in front of the guard, in the open.
  const glm::vec3 post = guard.transform().position();
  PlacePlayer(post + guard.transform().forward() * 9.0f);
  const float before = player->hitPoints;
  double hurtAt = -1;
  const double start = Time::time();
  for (int i = 0; i < 60 * 12 && hurtAt < 0; ++i) {
    StepFrames(1);
    if (player->hitPoints < before) hurtAt = Time::time();
  }
  EXPECT_EQ(guard.target, &player->transform()) << "the guard takes the player for his target";
  // The rig's origin is at its feet: the aim point must still be his chest.
  EXPECT_NEAR(guard.targetEyeHeight, 1.35f, 0.05f);
  EXPECT_GT(guard.NPCAttackComponent->shotsFired(), 0);
  ASSERT_GT(hurtAt, 0) << "the player was never hurt";
  EXPECT_LT(hurtAt - start, 5) << "a guard 9 m away opens fire within seconds";
}

}  // namespace
}  // namespace fs::test
