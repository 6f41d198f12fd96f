// Guarding, patrols, following the player, orders and start-up chances.
#include <algorithm>
#include <vector>

#include "npc/NpcTest.h"
#include "npc/kit/WaypointGroup.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"

namespace fs::test {
namespace {

using BehaviourTest = NpcTest;

// Makes a group whose list follows the order of `points`. List indexes start at 0 while the object
// names start at 1, so index 0 is "Waypoint 1".
WaypointGroup& Waypoints(const std::vector<glm::vec3>& points) {
  SceneObject& group = CreateObject("Waypoints");
  auto& g = group.AddComponent<WaypointGroup>();
  for (size_t i = 0; i < points.size(); ++i) {
    SceneObject& w = CreateObject("Waypoint " + std::to_string(i + 1), &group.transform());
    w.transform().SetPosition(points[i]);
    g.wayPoints.emplace_back(w.transform());
  }
  return g;
}

TEST_F(BehaviourTest, PatrolWalksTheListBackAndForth) {
  WaypointGroup& group = Waypoints({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
  AI& ai = Soldier({0, 0, -20});
  ai.waypointGroup = group;
  StepFrames(1);
  Freeze(ai);
  std::vector<int> order{1};
  Ref<Transform> at = group.wayPoints[0];
  for (int i = 0; i < 5; ++i) {
    // At the middle waypoint the arguments are the same each time, yet the answer is first 3 and
    // later 1. The direction of travel is therefore kept in the soldier, and its own patrol must
    // stay stopped so as not to change it.
    at = ai.PickNextWaypoint(*at, group.IndexOf(*at));
    order.push_back(group.IndexOf(*at) + 1);
  }
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 2, 1, 2}));
}

TEST_F(BehaviourTest, PatrolStartsAtTheFirstWaypointAndGuardsASingleOne) {
  WaypointGroup& group = Waypoints({{6, 0, -20}});
  PlacePlayer({0, 0, 38});  // far out of sight
  AI& ai = Soldier({0, 0, -20});
  ai.waypointGroup = group;
  // Counts from 1: this value picks `wayPoints[0]`, as the check on `curWayPoint` shows.
  ai.firstWaypoint = 1;
  StepFrames(1);
  EXPECT_TRUE(ai.IsRoutineRunning("Patrol"));
  EXPECT_TRUE(ai.curWayPoint == group.wayPoints[0].get());
  EXPECT_TRUE(ai.AnimationComponent->IsPlaying("walk")) << "walks to the first waypoint";
  Step(6);
  EXPECT_LT(glm::distance(ai.transform().position(), glm::vec3(6, 0, -20)), ai.pickNextDestDist);
  // With nowhere further to go, the patrol hands over to the watch, and the waypoint becomes the
  // post in `startPosition` in place of the spot where the soldier was created.
  EXPECT_FALSE(ai.IsRoutineRunning("Patrol"));
  EXPECT_TRUE(ai.IsRoutineRunning("StandWatch"));
  EXPECT_EQ(ai.startPosition, glm::vec3(6, 0, -20));
  Step(0.5);
  EXPECT_TRUE(ai.AnimationComponent->IsPlaying("idle"));
  // At rest the step interval is -1; a running soldier holds `runStepTime` there instead.
  EXPECT_EQ(ai.stepInterval, -1);
}

TEST_F(BehaviourTest, AnAnimatorSoldierDrivesItsBools) {
  auto controller = std::make_shared<AnimatorController>();
  for (const char* name : {"Idle", "Walk", "Run", "Attacking"}) {
    controller->AddParameter(name, AnimatorParameterType::Bool);
  }
  // One state without a clip is enough, as the test reads only the bools and no animation has to
  // play.
  controller->AddState("Base", nullptr);
  PlacePlayer({0, 0, 38});
  AI& ai = Soldier({0, 0, -20});
  // The flag and the animator are set before the first frame, so the soldier finds them when it
  // wakes.
  ai.useMecanim = true;
  ai.gameObject().AddComponent<Animator>().SetController(controller);
  StepFrames(1);
  ai.GoToPosition({8, 0, -20}, true);
  Animator& animator = *ai.AnimatorComponent;
  Step(0.4);  // the watch runs to the ordered position
  EXPECT_TRUE(animator.GetBool("Run"));
  EXPECT_FALSE(animator.GetBool("Idle"));
  EXPECT_EQ(ai.stepInterval, ai.runStepTime);
  Step(4);
  // Arriving must set Idle and also clear the movement bools; a Run left true would keep the
  // controller running on the spot.
  EXPECT_TRUE(animator.GetBool("Idle"));
  EXPECT_FALSE(animator.GetBool("Run"));
  EXPECT_FALSE(animator.GetBool("Walk"));
}

TEST_F(BehaviourTest, ASeparateModelTurnsToItsMovingAndIdleYaw) {
  PlacePlayer({0, 0, 38});
  AI& ai = Soldier({0, 0, -20});
  Transform& model = *ai.transform().Find("Hips");
  // The model is a child, so its yaw is added in local space and the root stays free to face the
  // way it moves.
  ai.objectWithAnims = model;
  ai.movingYaw = 90;
  ai.idleYaw = 0;
  StepFrames(1);
  ai.GoToPosition({12, 0, -20}, true);
  float largestStep = 0;
  // At 180 degrees a second and 60 frames a second a frame turns 3 degrees at most, so 90 degrees
  // takes 30 frames. The other 30 leave time to start running.
  for (int f = 0; f < 60; ++f) {
    const float before = ai.yawAmt;
    StepFrames(1);
    largestStep = std::max(largestStep, std::abs(ai.yawAmt - before));
  }
  // Compared exactly: the turn has to end on the target yaw, not merely come close to it.
  EXPECT_EQ(ai.yawAmt, 90) << "running";
  EXPECT_NEAR(model.localEulerAngles().y, 90, 0.01);
  EXPECT_LE(largestStep, 180.0f / 60 + 1e-3f) << "at most 180 degrees a second";
  Step(5);
  EXPECT_EQ(ai.yawAmt, 0) << "standing at the ordered post";
}

TEST_F(BehaviourTest, AFollowerRunsWalksAndStandsByDistance) {
  struct Case {
    const char* name;
    float distance;
    double ranSecondsAgo;
    bool running;  // speed before this tick
    float expected;  // 0 stand, 1 walk, 2 run
  };
  // In the middle band the earlier speed decides. A soldier that was running goes on if its last
  // run was 1 s ago but drops to a walk after 3 s, and one that was walking stays at a walk even
  // with a run 0.5 s ago. This keeps a follower from switching gait at a single distance.
  const Case cases[] = {
      {"far: runs", 8, 10, false, 2},
      {"between, ran 1 s ago: keeps running", 3.75f, 1, true, 2},
      {"between, ran 3 s ago: walks", 3.75f, 3, true, 1},
      {"between, walking: keeps walking", 3.75f, 0.5, false, 1},
      {"close: stands", 1.5f, 10, true, 0},
  };
  for (const Case& c : cases) {
    AI& ai = Soldier({0, 0, -20}, 0, {.faction = 1});
    ai.followPlayer = true;
    // Set before the soldier wakes, these two values play the part of an earlier tick, and the
    // first watch tick decides from them.
    ai.speedAmt = c.running ? ai.runSpeed : ai.walkSpeed;
    ai.lastRunTime = Time::time() - c.ranSecondsAgo;
    PlacePlayer({0, 0, -20 + c.distance});
    StepFrames(1);  // wakes: the first watch tick runs now
    const float speeds[] = {0, ai.walkSpeed, ai.runSpeed};
    EXPECT_EQ(ai.speedAmt, speeds[int(c.expected)]) << c.name;
    Destroy(ai.gameObject());
    StepFrames(1);
  }
}

TEST_F(BehaviourTest, SightRangeGrowsSixfoldForSixSecondsAfterAHit) {
  struct Case {
    double hitSecondsAgo;
    float factor;
  };
  AI& ai = Soldier({0, 0, 0}, 0, {.faction = 1});
  StepFrames(1);
  for (const Case c : {Case{5, 6}, Case{7, 1}, Case{100, 1}}) {
    ai.attackedTime = Time::time() - c.hitSecondsAgo;
    // Long enough for the watch to work out the range again, yet short enough to keep the first
    // case inside the six seconds: 5 + 0.35 = 5.35. The next cases show the range falling back.
    Step(0.35);
    EXPECT_EQ(ai.attackRangeAmt, ai.attackRange * c.factor) << c.hitSecondsAgo;
  }
}

TEST_F(BehaviourTest, QuickUsePressesEndInAJoke) {
  AI& ai = Soldier({0, 0, -20}, 0, {.faction = 1});
  ai.jokeFx = SoundBank::Get("hurt");
  StepFrames(1);
  const double before = ai.jokePlaying;
  for (int press = 1; press <= 34; ++press) {
    ai.CommandNPC();
    // No time passes after the 34th press, so `jokePlaying` can be compared with the current time
    // exactly.
    if (press < 34) {
      EXPECT_EQ(ai.jokePlaying, before) << press;
      Step(0.2);
    }
  }
  EXPECT_EQ(ai.jokePlaying, Time::time());
  EXPECT_EQ(ai.jokeCount, 0);
  EXPECT_TRUE(ai.vocalFx->clip == ai.jokeFx);
  // A slow press starts the count again.
  ai.CommandNPC();
  Step(0.2);
  ai.CommandNPC();
  EXPECT_EQ(ai.jokeCount, 2);
  Step(0.8);
  ai.CommandNPC();
  // The late press only clears the count and isn't counted itself: two quick presses gave 2, and
  // this one gives 0, not 1.
  EXPECT_EQ(ai.jokeCount, 0);
}

TEST_F(BehaviourTest, UseTogglesFollowingWithHalfASecondBetweenOrders) {
  AI& ai = Soldier({0, 0, -20}, 0, {.faction = 1});
  Step(1);
  ai.CommandNPC();
  EXPECT_TRUE(ai.followPlayer);
  ai.CommandNPC();  // too soon: ignored
  EXPECT_TRUE(ai.followPlayer);
  Step(0.6);
  ai.CommandNPC();
  EXPECT_FALSE(ai.followPlayer);
  // Ending the follow makes the present position the new post, so the soldier stays here and
  // doesn't go back to where it began.
  EXPECT_EQ(ai.startPosition, ai.transform().position());
}

TEST_F(BehaviourTest, SomeSoldiersStayAwayByChance) {
  // Plain behaviours without a body: the chance is taken when they start.
  std::vector<Ref<SceneObject>> npcs;
  for (int i = 0; i < 400; ++i) {
    SceneObject& npc = CreateObject("NPC");
    // This is the chance to stay in the level, not to leave it: 0.4 of 400 gives 160 left.
    npc.AddComponent<AI>().randomSpawnChance = 0.4f;
    npcs.emplace_back(npc);
  }
  StepFrames(2);
  // A `Ref` turns false once its object is destroyed, so this counts the survivors. The standard
  // deviation is the root of 400 × 0.4 × 0.6, about 9.8, which gives the bounds of 130 and 190.
  const auto stayed = std::count_if(npcs.begin(), npcs.end(), [](const auto& r) { return bool(r); });
  EXPECT_GT(stayed, 130);  // 160 expected; 3 standard deviations either way
  EXPECT_LT(stayed, 190);
}

TEST_F(BehaviourTest, AnAgentOffTheMeshDoesNotStart) {
  // The floor ends at z = 40, so this spot is 160 m from any baked mesh. The soldier has to log
  // the message and leave its watch unstarted.
  AI& ai = Soldier({0, 0, 200});
  StepFrames(2);
  EXPECT_TRUE(Log::Contains("<color=red>NPC can't find Navmesh:</color> Please bake Navmesh for this "
                            "scene or reposition NPC closer to navmesh."));
  EXPECT_FALSE(ai.IsRoutineRunning("StandWatch"));
}

}  // namespace
}  // namespace fs::test
