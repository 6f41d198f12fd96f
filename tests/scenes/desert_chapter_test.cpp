// The Desert chapter's levels as the real scene loader builds them from the shipped level
// file: each holds exactly its enemy total; the targets that call up soldiers release them
// when they go; a minefield ends the mission; the levels that offer a gun open the claim; a sandstorm hazes
// its levels.
#include <gtest/gtest.h>

#include "mission/MissionTest.h"
#include "mission/props/MyExplosiveObject.h"
#include "mission/props/TimeBomb.h"
#include "npc/AI.h"
#include "npc/CharacterDamage.h"
#include "platform/object/SceneObject.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"
#include "scenes/prefabs/ExplosiveTargets.h"

namespace fs::test {
namespace {

constexpr int kDesert = 1;

class DesertChapter : public MissionTest {
 protected:
  /// The level's enemies as the kill rules will count them, hidden ones included.
  static int CountedEnemies() {
    int n = 0;
    for (AI* ai : FindObjectsOfType<AI>(true)) n += ai->factionNum != 1 && ai->GetComponent<CharacterDamage>();
    for (MyExplosiveObject* t : FindObjectsOfType<MyExplosiveObject>(true)) {
      n += t->countAsEnemy;
      n += t->heliEnemyDamage ? 1 : 0;  // the pilot
    }
    for (TimeBomb* b : FindObjectsOfType<TimeBomb>(true)) n += b->isEnemy;
    return n;
  }
  static MyExplosiveObject* Target(bool MyExplosiveObject::*kind) {
    for (MyExplosiveObject* t : FindObjectsOfType<MyExplosiveObject>()) {
      if (t->*kind) return t;
    }
    return nullptr;
  }
};

TEST_F(DesertChapter, EveryLevelHoldsExactlyItsEnemyTotal) {
  for (int level = 0; level < kLevelsPerMode; ++level) {
    SCOPED_TRACE(level);
    OpenMission(kDesert, level);
    EXPECT_EQ(CountedEnemies(), Constants::totalEnemies);
    EXPECT_GT(Constants::totalEnemies, 0);
  }
}

// Destroying the radio desk counts one kill and, a moment later, brings out the soldiers held
// beside it, who count as the level's last enemies: the desk itself is never the last.
TEST_F(DesertChapter, TheComputerCallsUpItsSoldiersWhenItGoes) {
  StartMission(kDesert, 11);
  Time::SetTimeScale(1);
  MyExplosiveObject* computer = Target(&MyExplosiveObject::isComputer);
  ASSERT_TRUE(computer);
  ASSERT_EQ(computer->enableOtherEnemies.size(), 2u);
  for (const Ref<SceneObject>& s : computer->enableOtherEnemies) EXPECT_FALSE(s->activeSelf());
  const int before = Constants::killCounter;
  computer->ApplyDamage({.amount = 10000, .byPlayer = true});
  EXPECT_EQ(Constants::killCounter, before + 1);
  Step(4);
  for (const Ref<SceneObject>& s : computer->enableOtherEnemies) {
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->activeInHierarchy()) << "called up";
    EXPECT_GT(s->GetComponent<CharacterDamage>()->hitPoints, 0);
  }
  EXPECT_FALSE(ui().isLevelWon);
}

TEST_F(DesertChapter, SteppingIntoTheMinefieldEndsTheMission) {
  // The level offers a gun first: the player turns it down, then takes the briefing.
  OpenMission(kDesert, 9);
  ASSERT_TRUE(Press("CancelClaim"));
  AcceptBriefing();
  Time::SetTimeScale(1);
  Step(1);
  EXPECT_FALSE(ui().gameOverDialogue->activeSelf());
  // Over the fence, into the middle of the field.
  handler().fpsPlayer->transform().SetPosition({-14, 0.2f, 2});
  Step(3);
  EXPECT_TRUE(ui().gameOverDialogue->activeSelf());
}

TEST_F(DesertChapter, TheLevelsThatOfferAGunOpenTheClaim) {
  struct Case {
    int level;
    bool offered;
  };
  for (const Case c : {Case{5, true}, Case{9, true}, Case{14, true}, Case{0, false}, Case{3, false}}) {
    SCOPED_TRACE(c.level);
    OpenMission(kDesert, c.level);
    Step(0.5);
    ASSERT_TRUE(ui().weaponClaim.claimWeaponPopup);
    EXPECT_EQ(ui().weaponClaim.claimWeaponPopup->activeSelf(), c.offered);
  }
}

// A sandstorm closes the fog in to its level's haze; clear levels keep the desert's own air.
TEST_F(DesertChapter, ASandstormLevelIsHazy) {
  struct Case {
    int level;
    float fogEnd;
  };
  for (const Case c : {Case{9, 70}, Case{18, 75}, Case{0, 300}}) {
    SCOPED_TRACE(c.level);
    OpenMission(kDesert, c.level);
    EXPECT_TRUE(RenderSettings::Current().fog);
    EXPECT_EQ(RenderSettings::Current().fogEndDistance, c.fogEnd);
  }
}

}  // namespace
}  // namespace fs::test
