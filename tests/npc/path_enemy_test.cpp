// The path enemy and its spawner: the alarm and attacks wait for the player's first shot, the
// "Flesh" count and the wait of levels 7 to 9 decide spawning, and the kill that reaches the
// total completes the mission on the spot.
#include <algorithm>

#include "core/HitLayers.h"
#include "npc/EnemiesHandler.h"
#include "npc/PathEnemyTest.h"

namespace fs::test {
namespace {

TEST_F(PathEnemyTest, AttacksAndTheAlarmRunWaitForThePlayersFirstShot) {
  struct Case {
    bool fired;
    float hitPointsAfter;
    bool paused;
    float speed;
  };
  const Case cases[] = {
      {false, 100, false, 1.6f},
      {true, 90, true, EnemyAi::kAlarmSpeed},
  };
  for (const Case& c : cases) {
    player->hitPoints = 100;
    Constants::fired = c.fired;
    EnemyAi& enemy = Enemy({0, 0, 0});
    StepFrames(2);
    PathMover& mover = *enemy.GetComponent<PathMover>();
    enemy.Attack();
    EXPECT_FLOAT_EQ(player->hitPoints, c.hitPointsAfter) << "fired " << c.fired;
    EXPECT_EQ(mover.isPaused(), c.paused) << "fired " << c.fired;
    EXPECT_FLOAT_EQ(mover.speed, c.speed) << "fired " << c.fired;
    EXPECT_EQ(enemy.muzzleFlash->activeSelf(), c.paused) << "fired " << c.fired;
    if (c.paused) {
      // Two seconds later it runs on, at the slower run.
      Step(EnemyAi::kAttackSeconds + 0.1);
      EXPECT_FALSE(mover.isPaused());
      EXPECT_FLOAT_EQ(mover.speed, EnemyAi::kRunSpeed);
      EXPECT_FALSE(enemy.muzzleFlash->activeSelf());
    }
    Destroy(enemy.gameObject());
    StepFrames(1);
  }
}

TEST_F(PathEnemyTest, TheRoutesAttackWaypointsFireOnlyOnceThePlayerHasFired) {
  for (const bool fired : {false, true}) {
    player->hitPoints = 100;
    Constants::fired = fired;
    EnemyAi& enemy = Enemy({0, 0, 0}, {1});
    Step(15);  // the walk reaches waypoint 1, 10 m on, either way
    EXPECT_EQ(player->hitPoints < 100, fired) << "fired " << fired;
    Destroy(enemy.gameObject());
    StepFrames(1);
  }
}

class SpawnerTest : public PathEnemyTest {
 protected:
  EnemiesHandler& Spawner(int levelIndex) {
    Constants::levelSelected = levelIndex;
    holder = &CreateObject("Points");
    for (int i = 0; i < 4; ++i) {
      CreateObject("Point", &holder->transform()).transform().SetPosition({float(i) * 3, 0, 20});
    }
    auto& spawner = CreateObject("EnemiesHandler").AddComponent<EnemiesHandler>();
    spawner.enemiesModel = PathEnemyPrefab({.route = route, .attackWaypoints = {}});
    spawner.enemiesLevelPositions.assign(21, Ref<SceneObject>(holder));
    spawner.enemiesAlreadyCreated.assign(21, 1);
    Constants::totalEnemies = 4;
    StepFrames(1);
    return spawner;
  }
  static int Living() {
    return int(FindObjectsOfType<EnemyAi>().size());
  }
  SceneObject* holder = nullptr;
};

TEST_F(SpawnerTest, FourFleshObjectsAtADeathHoldTheNextEnemyBackAndThreeLetItCome) {
  struct Case {
    int fleshObjects;  // at the death, the dying enemy included
    bool spawns;
  };
  for (const Case c : {Case{4, false}, Case{3, true}}) {
    EnemiesHandler& spawner = Spawner(2);
    EnemyAi& dying = Enemy({0, 0, 0});
    for (int i = 1; i < c.fleshObjects; ++i) CreateObject("Body").SetTag(TagName(HitTag::Flesh));
    StepFrames(1);
    ASSERT_EQ(int(FindObjectsWithTag(TagName(HitTag::Flesh)).size()), c.fleshObjects);
    dying.Die();
    StepFrames(1);
    EXPECT_EQ(Living(), c.spawns ? 1 : 0) << c.fleshObjects << " flesh objects";
    EXPECT_EQ(spawner.totalEnemiesCreated, c.spawns ? 2 : 1) << c.fleshObjects << " flesh objects";
    if (c.spawns) {
      // At the spawn point numbered by the enemies created before it.
      EXPECT_NEAR(glm::distance(FindObjectsOfType<EnemyAi>()[0]->transform().position(), glm::vec3(3, 0, 20)), 0, 0.5f);
    }
    for (SceneObject* o : FindObjectsWithTag(TagName(HitTag::Flesh))) Destroy(*o);
    for (EnemyAi* e : FindObjectsOfType<EnemyAi>()) Destroy(e->gameObject());
    Destroy(spawner.gameObject());
    Destroy(*holder);
    StepFrames(1);
  }
}

TEST_F(SpawnerTest, OnLevelIndices7To9TheReplacementComesThreeSecondsAfterTheDeath) {
  struct Case {
    int level;
    double before;  // seconds after the death with no replacement yet
  };
  for (const Case c : {Case{2, -1}, Case{8, 2.9}}) {
    EnemiesHandler& spawner = Spawner(c.level);
    Enemy({0, 0, 0}).Die();
    StepFrames(1);
    if (c.before > 0) {
      EXPECT_EQ(Living(), 0) << "level " << c.level;
      Step(c.before - 1.0 / 60);
      EXPECT_EQ(Living(), 0) << "level " << c.level;
      Step(0.2);
    }
    EXPECT_EQ(Living(), 1) << "level " << c.level;
    EXPECT_EQ(EnemiesHandler::Waits(c.level), c.before > 0);
    for (EnemyAi* e : FindObjectsOfType<EnemyAi>()) Destroy(e->gameObject());
    Destroy(spawner.gameObject());
    Destroy(*holder);
    StepFrames(1);
  }
}

TEST_F(SpawnerTest, AHolderWithFewerPointsThanEnemiesToCreateSpawnsNoneBeyondItsLast) {
  EnemiesHandler& spawner = Spawner(2);
  // Points 0 to 3 only; the fifth enemy of a total of 6 would need point 4.
  Constants::totalEnemies = 6;
  spawner.totalEnemiesCreated = 4;
  Enemy({0, 0, 0}).Die();
  StepFrames(1);
  EXPECT_EQ(Living(), 0);
  EXPECT_EQ(spawner.totalEnemiesCreated, 4);
}

TEST_F(PathEnemyTest, TheKillThatReachesTheTotalCompletesTheMissionAtOnce) {
  RecordingMission& mission = Mission();
  Constants::totalEnemies = 2;
  EnemyAi& first = Enemy({0, 0, 0});
  EnemyAi& second = Enemy({10, 0, 10});
  StepFrames(1);
  first.Die();
  EXPECT_TRUE(mission.calls.empty());
  second.Die();
  // In the same call, before any frame has run.
  EXPECT_EQ(mission.calls, std::vector<std::string>{"GameComplete"});
  EXPECT_EQ(Constants::killCounter, 2);
  // A second death call of the same enemy (a blast and a bullet together) counts once.
  second.Die();
  EXPECT_EQ(Constants::killCounter, 2);
  StepFrames(1);
  EXPECT_TRUE(FindObjectsOfType<EnemyAi>().empty());
  // Each left a dead body that the spawner's count does not take for a living enemy.
  EXPECT_TRUE(FindObjectsWithTag(TagName(HitTag::Flesh)).empty());
}

}  // namespace
}  // namespace fs::test
