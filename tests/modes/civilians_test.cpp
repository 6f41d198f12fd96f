#include <cmath>
#include <vector>

#include "core/Constants.h"
#include "mission/LevelRule.h"
#include "mission/MissionTest.h"
#include "modes/CageCivilians.h"
#include "modes/CivilianController.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshSystem.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"
#include "player/kit/WeaponBehavior.h"
#include "scenes/prefabs/CivilianPrefabs.h"
#include "support/GameTest.h"

namespace fs::test {
namespace {

class WalkingCivilianTest : public GameTest {
 protected:
  WalkingCivilianTest() {
    SceneObject& floor = CreateObject("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>(glm::vec3(40, 1, 40));
    EXPECT_TRUE(NavMeshSystem::Current()->Bake());
  }
};

TEST_F(WalkingCivilianTest, ItRestsAtEveryPointFollowedByAnOddIndex) {
  struct Case {
    std::vector<glm::vec3> points;
    std::vector<int> restsAt;  // walk points reached before each rest, in order
  };
  const Case cases[] = {
      // Three points: only point 0 is followed by an odd index (1); after 2 comes 0 again.
      {{{0, 0, 4}, {4, 0, 4}, {4, 0, 0}}, {0, 0}},
      // Four points: points 0 and 2 are followed by 1 and 3.
      {{{0, 0, 4}, {4, 0, 4}, {4, 0, 0}, {0, 0, 0}}, {0, 2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points.size());
    std::vector<Transform*> points;
    for (glm::vec3 p : c.points) {
      Transform& point = CreateObject("WalkPoint").transform();
      point.SetPosition(p);
      points.push_back(&point);
    }
    CivilianController& civilian = MakeCivilian({-1, 0, 2}, points);
    StepFrames(1);
    NavAgent& agent = *civilian.navMeshAgent;
    EXPECT_FLOAT_EQ(agent.speed, civilian.walkSpeed);
    EXPECT_TRUE(civilian.animator->GetBool("Walk"));

    // Long enough for two laps of the shorter loop plus their rests.
    std::vector<int> rests;
    float lastSpeed = agent.speed;
    for (int frame = 0; frame < 60 * 34 && rests.size() < c.restsAt.size(); ++frame) {
      StepFrames(1);
      if (agent.speed == 0 && lastSpeed != 0) {
        int nearest = 0;
        for (size_t i = 1; i < points.size(); ++i) {
          const glm::vec3 at = civilian.transform().position();
          if (glm::distance(at, points[i]->position()) < glm::distance(at, points[nearest]->position())) {
            nearest = static_cast<int>(i);
          }
        }
        rests.push_back(nearest);
        EXPECT_FALSE(civilian.animator->GetBool("Walk"));
      }
      lastSpeed = agent.speed;
    }
    EXPECT_EQ(rests, c.restsAt);
    Destroy(civilian.gameObject());
    for (Transform* point : points) Destroy(point->gameObject());
    StepFrames(1);
  }
}

TEST_F(WalkingCivilianTest, WithoutWalkPointsItStandsStill) {
  CivilianController& civilian = MakeCivilian({2, 0, 2}, {});
  Step(2);
  EXPECT_TRUE(civilian.isIdleAtStart);
  const glm::vec3 at = civilian.transform().position();
  EXPECT_NEAR(glm::distance(glm::vec2(at.x, at.z), glm::vec2(2, 2)), 0, 0.05f);
}

TEST_F(WalkingCivilianTest, ARunnerFleesOverTheMeshAndIsGoneAfterItsTime) {
  Transform& point = CreateObject("WalkPoint").transform();
  point.SetPosition({0, 0, 6});
  Transform& away = CreateObject("Away").transform();
  away.SetPosition({15, 0, -15});
  CivilianController& civilian = MakeCivilian({0, 0, 0}, {&point});
  civilian.isOneDirection = true;
  civilian.goToOneDirection = away;
  civilian.disableTime = 4;
  Step(1);
  civilian.RunCivilian();
  EXPECT_TRUE(civilian.isIdleAtStart);
  EXPECT_FLOAT_EQ(civilian.navMeshAgent->speed, civilian.runSpeed);
  EXPECT_TRUE(civilian.animator->GetBool("Run"));
  EXPECT_FALSE(civilian.animator->GetBool("Walk"));
  EXPECT_EQ(civilian.destination, away.position());
  Step(3.8);
  EXPECT_TRUE(civilian.gameObject().activeSelf());
  EXPECT_GT(glm::distance(civilian.transform().position(), glm::vec3(0)), 10);
  Step(0.3);
  EXPECT_FALSE(civilian.gameObject().activeSelf());
}

TEST_F(WalkingCivilianTest, ACivilianToldToRunDuringARestKeepsRunning) {
  Transform& first = CreateObject("WalkPoint").transform();
  first.SetPosition({0, 0, 2});
  Transform& second = CreateObject("WalkPoint").transform();
  second.SetPosition({0, 0, 8});
  CivilianController& civilian = MakeCivilian({0, 0, 0}, {&first, &second});
  civilian.disableTime = 30;
  StepFrames(1);
  // Walk to the first point and into its rest.
  for (int frame = 0; frame < 60 * 5 && civilian.navMeshAgent->speed != 0; ++frame) StepFrames(1);
  ASSERT_EQ(civilian.navMeshAgent->speed, 0);
  civilian.RunCivilian();
  // The rest would have ended by now and sent it walking again.
  Step(CivilianController::kRestSeconds + 0.5);
  EXPECT_FLOAT_EQ(civilian.navMeshAgent->speed, civilian.runSpeed);
  EXPECT_FALSE(civilian.animator->GetBool("Walk"));
}

TEST_F(WalkingCivilianTest, ARandomFlightTargetLiesOnTheMeshWithinReach) {
  for (int i = 0; i < 20; ++i) {
    const glm::vec3 target = CivilianController::GetRandomPoint({0, 0, 0}, 100);
    EXPECT_LE(std::abs(target.x), 20.01f);
    EXPECT_LE(std::abs(target.z), 20.01f);
    EXPECT_NEAR(target.y, 0, 0.3f);
  }
}

class CageTest : public MissionTest {
 protected:
  // Level index 12 of chapter 1 with `kills` of `enemies` down and a cage of two in front of
  // the player.
  CageCivilians& StartLevelTwelve(int enemies, int kills) {
    StartMission(0, 12);
    Time::SetTimeScale(1);
    Constants::totalEnemies = enemies;
    Constants::killCounter = kills;
    const glm::vec3 start = handler().fpsPlayer->transform().position();
    CageCivilians& cage = MakeCage(start + glm::vec3(0, 0, 12), 0, 2);
    StepFrames(1);
    return cage;
  }
  // The player's weapon hits the padlock with a real ray, as a shot would.
  void ShootLock(CageCivilians& cage) {
    WeaponBehavior* weapon = FindObjectOfType<WeaponBehavior>();
    ASSERT_NE(weapon, nullptr);
    const glm::vec3 lock = cage.detectionCollider_GB->transform().position();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(lock + glm::vec3(0, 0, 3), {0, 0, -1}, hit, 5));
    ASSERT_EQ(&hit.collider->gameObject(), cage.detectionCollider_GB.get());
    weapon->HitObject(hit, {0, 0, -1}, false);
  }
  static bool CompletionStarted() {
    const SceneUIManager* ui = SceneUIManager::instance.get();
    return ui && (ui->isLevelWon || ui->timeToWaitBeforeLevelComplete <= 0);
  }
};

TEST_F(CageTest, ShootingTheLockFreesTheCiviliansAndCompletesLevelThirteenOnceAllEnemiesAreDown) {
  struct Case {
    int enemies, kills;
    bool completesAtOnce;
  };
  for (const Case& c : {Case{3, 3, true}, Case{3, 2, false}}) {
    SCOPED_TRACE(c.kills);
    CageCivilians& cage = StartLevelTwelve(c.enemies, c.kills);
    Constants::freeCivilians = false;
    EXPECT_EQ(LastKillRule(RuleState::Current()).kind, RuleVerdict::Kind::None);
    ShootLock(cage);
    EXPECT_TRUE(Constants::freeCivilians);
    EXPECT_FALSE(cage.detectionCollider_GB->activeSelf());
    EXPECT_TRUE(cage.m_cageDoor_Animator->GetBool("Open"));
    EXPECT_EQ(CompletionStarted(), c.completesAtOnce);
    // The last kill now completes the level by its rule.
    Constants::killCounter = c.enemies;
    EXPECT_EQ(LastKillRule(RuleState::Current()).kind, RuleVerdict::Kind::Complete);

    // The civilians wait for the door, then run.
    Step(1.4);
    for (const Ref<CivilianController>& civilian : cage.m_civilianControllers) {
      EXPECT_FALSE(civilian->animator->GetBool("Run"));
    }
    Step(0.2);
    for (const Ref<CivilianController>& civilian : cage.m_civilianControllers) {
      EXPECT_TRUE(civilian->animator->GetBool("Run"));
      EXPECT_FLOAT_EQ(civilian->navMeshAgent->speed, civilian->runSpeed);
    }
    // Swung 110 degrees outward.
    EXPECT_NEAR(std::fmod(cage.m_cageDoor_Animator->transform().localEulerAngles().y + 360, 360), 250, 1);
    // Out through the doorway, not off through the bars behind them.
    Step(1);
    const glm::vec3 doorway = cage.transform().TransformPoint({0, 0, 2});
    for (const Ref<CivilianController>& civilian : cage.m_civilianControllers) {
      EXPECT_GT(civilian->transform().position().z, doorway.z + 1);
    }
  }
}

// Baked with the cage standing, the mesh keeps its walls out but leaves the doorway open for
// the door that swings: a freed civilian has a whole path out.
TEST_F(CageTest, TheBakedMeshLeadsOutOfTheCageThroughTheDoorway) {
  CageCivilians& cage = StartLevelTwelve(3, 3);
  ASSERT_TRUE(NavMeshSystem::Current()->Bake());
  const glm::vec3 inside = cage.transform().TransformPoint({0, 0, -0.5f});
  for (const glm::vec3 out : {glm::vec3(0, 0, 8), glm::vec3(6, 0, 20)}) {
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(inside, cage.transform().TransformPoint(out), path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
  }
  // Nothing leads through the bars behind them.
  NavMeshPath back;
  ASSERT_TRUE(NavMesh::CalculatePath(inside, cage.transform().TransformPoint({0, 0, -8}), back));
  EXPECT_GT(back.Length(), 9.0f);
}

}  // namespace
}  // namespace fs::test
