// How soldiers notice the player, when they fire, and how they search for him.
#include <algorithm>

#include "npc/NpcTest.h"

namespace fs::test {
namespace {

class PerceptionTest : public NpcTest {
 protected:
  PerceptionTest() : NpcTest(WallAhead) {}
};

TEST_F(PerceptionTest, GunfireIsHeardThroughAWallUnlessSilenced) {
  struct Case {
    bool silenced;
    bool heard;
  };
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    // The soldier faces the wall; the player stands behind it, out of sight, 12 m away.
    AI& ai = Soldier({0, 0, 0});
    PlacePlayer({0, 0, 12});
    Step(1.5);
    ASSERT_FALSE(ai.targetVisible);
    ASSERT_FALSE(ai.heardPlayer);
    PlayerFires(c.silenced);
    Step(0.4);
    EXPECT_EQ(ai.heardPlayer, c.heard) << "silenced " << c.silenced;
    EXPECT_EQ(ai.timeout > Time::time(), c.heard) << "silenced " << c.silenced;
    Destroy(ai.gameObject());
    link->shootStartTime = -16;
    StepFrames(1);
  }
}

TEST_F(PerceptionTest, AQuietPlayerBehindAnUnalertedSoldierIsNotSeen) {
  struct Case {
    float playerYaw;  // where the player stands, degrees around the soldier (0 = in front)
    bool sprinting;
    bool visible;
    bool behind;
  };
  const Case cases[] = {
      {180, false, false, true},  // dot −1
      {130, false, false, true},  // dot −0.64
      {110, false, true, false},  // dot −0.34: at the edge of view
      {180, true, true, false},   // a sprinting player is heard coming
  };
  AI& ai = Soldier({0, 0, -10});
  Step(1.2);
  Freeze(ai);
  for (const Case& c : cases) {
    const float a = glm::radians(c.playerYaw);
    PlacePlayer(glm::vec3(0, 0, -10) + 6.0f * glm::vec3(std::sin(a), 0, std::cos(a)));
    link->sprintActive = c.sprinting;
    ai.target = ai.playerTransform;
    ai.targetEyeHeight = 0.5f;
    ai.playerIsBehind = false;
    ai.CanSeeTarget();
    EXPECT_EQ(ai.targetVisible, c.visible) << c.playerYaw << " sprint " << c.sprinting;
    EXPECT_EQ(ai.playerIsBehind, c.behind) << c.playerYaw << " sprint " << c.sprinting;
  }
}

TEST_F(PerceptionTest, AFriendlySoldierNeverTargetsThePlayerUntilHurtByHim) {
  AI& ai = Soldier({0, 0, -30}, 180, {.faction = 1});
  PlacePlayer({0, 0, -36});  // in plain view, 6 m in front
  PlayerFires(false);
  Step(3);
  EXPECT_FALSE(ai.target);
  EXPECT_FALSE(ai.heardPlayer);
  EXPECT_EQ(player->hitPoints, 100);

  // Two hits of the player's weapon: the second lands on a soldier below 65 % and turns him.
  CharacterDamage& damage = *ai.GetComponent<CharacterDamage>();
  Transform& weapon = player->transform();
  damage.ApplyDamage({.amount = 40,
                      .direction = {0, 0, 1},
                      .point = weapon.position(),
                      .attacker = &weapon,
                      .byPlayer = true});
  EXPECT_FALSE(ai.playerAttacked);
  damage.ApplyDamage({.amount = 20,
                      .direction = {0, 0, 1},
                      .point = weapon.position(),
                      .attacker = &weapon,
                      .byPlayer = true});
  EXPECT_TRUE(ai.playerAttacked);
  Step(3);
  EXPECT_TRUE(ai.target == ai.playerTransform);
  EXPECT_LT(player->hitPoints, 100);
}

TEST_F(PerceptionTest, FiresOnlyWithinTheShootAngle) {
  struct Case {
    float degreesOff;
    bool fires;
  };
  for (const Case c : {Case{2, true}, Case{4, false}}) {
    PlacePlayer({0, 0, 38});  // away while the soldier wakes
    AI& ai = Soldier({0, 0, -30});
    Step(1.2);
    Freeze(ai);
    const float a = glm::radians(c.degreesOff);
    PlacePlayer(glm::vec3(0, 0, -30) + 14.0f * glm::vec3(std::sin(a), 0, std::cos(a)));
    ai.target = ai.playerTransform;
    ai.targetEyeHeight = 0.5f;
    // A turn is already under way, so this tick decides on the angle as it stands.
    ai.turning = true;
    ai.StartRoutine("AttackTarget", ai.AttackTarget());
    EXPECT_TRUE(ai.targetVisible) << c.degreesOff;
    EXPECT_EQ(!ai.attackFinished, c.fires) << c.degreesOff;
    Destroy(ai.gameObject());
    StepFrames(1);
  }
}

TEST_F(PerceptionTest, TurnsToAPointStraightBehindOrOffToTheSide) {
  struct Case {
    glm::vec3 point;
    glm::vec3 facing;
  };
  PlacePlayer({0, 0, 38});
  for (const Case& c : {Case{{0, 0, -40}, {0, 0, -1}}, Case{{-10, 0, -20}, {-1, 0, 0}},
                        Case{{7, 0, -13}, {0.7071f, 0, 0.7071f}}}) {
    AI& ai = Soldier({0, 0, -20});
    StepFrames(1);
    Freeze(ai);
    ai.StartRoutine("RotateTowards", ai.RotateTowards(c.point, 20, 2, false));
    EXPECT_TRUE(ai.turning);
    Step(2.1);
    EXPECT_FALSE(ai.turning);
    EXPECT_GT(glm::dot(ai.transform().forward(), c.facing), 0.999f) << c.point.x << "," << c.point.z;
    Destroy(ai.gameObject());
    StepFrames(1);
  }
}

TEST_F(PerceptionTest, TheSightOfAnotherSoldierPassesThePlayerOnlyForHisEnemies) {
  struct Case {
    int faction;
    bool playerBetween;
    bool visible;
  };
  const Case cases[] = {
      {2, true, true},    // an enemy of the player looks past him
      {1, true, false},   // a friend he has not hurt does not look through him
      {1, false, true},
      {2, false, true},
  };
  for (const Case& c : cases) {
    PlacePlayer({0, 0, 38});  // away while the soldiers wake
    AI& watcher = Soldier({0, 0, -30}, 0, {.faction = c.faction});
    AI& other = Soldier({0, 0, -20}, 180);
    Step(1.2);
    Freeze(watcher);
    Freeze(other);
    PlacePlayer(c.playerBetween ? glm::vec3(0, 0, -25) : glm::vec3(6, 0, -25));
    StepFrames(1);
    watcher.target = Ref<Transform>(other.transform());
    watcher.TargetAIComponent = Ref<AI>(other);
    watcher.targetEyeHeight = 1.0f;
    watcher.CanSeeTarget();
    EXPECT_EQ(watcher.targetVisible, c.visible) << "faction " << c.faction << " between " << c.playerBetween;
    if (c.visible) {
      EXPECT_TRUE(watcher.attackHit.transform() && watcher.attackHit.transform()->IsChildOf(other.transform()))
          << "faction " << c.faction << " between " << c.playerBetween;
    }
    Destroy(watcher.gameObject());
    Destroy(other.gameObject());
    StepFrames(1);
  }
}

TEST_F(PerceptionTest, BlindForItsFirstSecond) {
  Step(2);  // the level has been loaded for a while
  AI& ai = Soldier({0, 0, -30}, 180);
  PlacePlayer({0, 0, -38});
  Step(0.9);
  EXPECT_FALSE(ai.targetVisible);
  EXPECT_TRUE(ai.attackFinished);
  Step(0.5);
  EXPECT_TRUE(ai.targetVisible);
}

TEST_F(PerceptionTest, TheFirstAttackWaitsForTheLevelsFirstSecond) {
  AI& ai = Soldier({0, 0, -30}, 180);
  ai.spawnTime = -5;  // not blind: only the level's age holds the attack
  PlacePlayer({0, 0, -38});
  double firstShot = -1;
  while (Time::time() < 2 && firstShot < 0) {
    StepFrames(1);
    if (!ai.attackFinished) firstShot = Time::time();
  }
  EXPECT_GE(firstShot, 1.0);
  EXPECT_LT(firstShot, 1.4);
}

class SearchTest : public NpcTest {
 protected:
  SearchTest() : NpcTest(Room) {}
  /// A closed room 4 × 4 m with walls 3 m high around (0, 0, 22).
  static void Room() {
    Wall({0, 0, 20}, {4.4f, 3, 0.4f});
    Wall({0, 0, 24}, {4.4f, 3, 0.4f});
    Wall({-2, 0, 22}, {0.4f, 3, 4});
    Wall({2, 0, 22}, {0.4f, 3, 4});
  }
};

TEST_F(SearchTest, ALostTargetIsSearchedForSixSecondsThenGivenUp) {
  AI& ai = Soldier({0, 0, 0});
  PlacePlayer({0, 0, 10});
  double fired = -1;
  for (int f = 0; f < 60 * 4 && fired < 0; ++f) {
    StepFrames(1);
    if (ai.attackTime > Time::time()) fired = Time::time();
  }
  ASSERT_GT(fired, 0) << "never fired at him in plain view";
  // He slips into the closed room, out of sight but within sight range.
  PlacePlayer({0, 0, 22});
  const double hidden = Time::time();
  double gaveUp = -1;
  float nearest = 1e9f;
  for (int f = 0; f < 60 * 12 && gaveUp < 0; ++f) {
    StepFrames(1);
    nearest = std::min(nearest, glm::distance(ai.transform().position(), glm::vec3(0, 0, 22)));
    if (!ai.target) gaveUp = Time::time();
  }
  ASSERT_GT(gaveUp, 0) << "never gave up";
  EXPECT_GT(gaveUp - hidden, 5.5);
  EXPECT_LT(gaveUp - hidden, 7.5);
  EXPECT_LT(nearest, 8) << "ran toward where he went";
  EXPECT_FALSE(ai.heardPlayer);
  // Back to the guard post.
  Step(10);
  EXPECT_LT(glm::distance(ai.transform().position(), ai.startPosition), ai.pickNextDestDist);
}

}  // namespace
}  // namespace fs::test
