#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/pathmove/PathMover.h"
#include "platform/pathmove/PathMoverSystem.h"
#include "platform/runtime/Runtime.h"
#include "support/RuntimeTest.h"

namespace fs::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

constexpr float kTol = 1e-3f;

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, kTol);
  EXPECT_NEAR(actual.y, expected.y, kTol);
  EXPECT_NEAR(actual.z, expected.z, kTol);
}

class PathMoverTest : public RuntimeTest {
 protected:
  PathMoverTest() { runtime().AddSystem(std::make_unique<PathMoverSystem>()); }

  WaypointPath& MakePath(std::vector<glm::vec3> points, bool closed = false) {
    WaypointPath& path = CreateObject("path").AddComponent<WaypointPath>();
    path.points = std::move(points);
    path.closed = closed;
    return path;
  }
  /// A mover on `path` that records what it raises; it starts following on its first frame.
  PathMover& MakeMover(WaypointPath& path, float speed) {
    PathMover& mover = CreateObject("walker").AddComponent<PathMover>();
    mover.path = path;
    mover.speed = speed;
    mover.waypointReached.AddListener([this](int i) { reached.push_back(i); });
    mover.pathEnded.AddListener([this] { ++ended; });
    return mover;
  }
  /// Runs the first frame, in which the mover starts on its start waypoint; travel time counts
  /// from here.
  void Begin() { StepFrames(1); }

  std::vector<int> reached;
  int ended = 0;
};

TEST_F(PathMoverTest, RaisesWaypointsInOrderAndChangesSpeed) {
  PathMover& mover = MakeMover(MakePath({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}), 5);
  Begin();
  ExpectNear(mover.transform().position(), {0, 0, 0});
  Step(1.0);
  ExpectNear(mover.transform().position(), {5, 0, 0});
  ExpectNear(mover.transform().forward(), {1, 0, 0});
  EXPECT_THAT(reached, ElementsAre(0));
  Step(1.2);
  EXPECT_THAT(reached, ElementsAre(0, 1));
  ExpectNear(mover.transform().position(), {10, 0, 1});
  ExpectNear(mover.transform().forward(), {0, 0, 1});

  mover.ChangeSpeed(10);
  Step(0.5);
  ExpectNear(mover.transform().position(), {10, 0, 6});
  Step(1.5);
  EXPECT_THAT(reached, ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(mover.isMoving());
  ExpectNear(mover.transform().position(), {0, 0, 10});
}

TEST_F(PathMoverTest, RaisesEveryWaypointPassedInOneFrame) {
  // 12 m/s over waypoints 0.05 m apart: about four waypoints a frame, lapping a small circuit.
  WaypointPath& square = MakePath({{0, 0, 0}, {0.05f, 0, 0}, {0.05f, 0, 0.05f}, {0, 0, 0.05f}}, true);
  PathMover& mover = MakeMover(square, 12);
  mover.loopType = PathLoop::Loop;
  Begin();
  StepFrames(3);
  ASSERT_GE(reached.size(), 10u);
  for (size_t i = 0; i < reached.size(); ++i) EXPECT_EQ(reached[i], static_cast<int>(i % 4)) << i;
  EXPECT_EQ(ended, static_cast<int>((reached.size() - 1) / 4));
}

struct LoopCase {
  const char* name;
  PathLoop loop;
  bool reverse;
  int startPoint;
  double seconds;  // of travel at 5 m/s over waypoints 5 m apart
  std::vector<int> reached;
  int ended;
  bool moving;
  float x;  // where the mover is
};

class PathLoopTest : public PathMoverTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(PathLoopTest, EndsAsItsLoopTypeSays) {
  const LoopCase& c = GetParam();
  PathMover& mover = MakeMover(MakePath({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}), 5);
  mover.loopType = c.loop;
  mover.reverse = c.reverse;
  mover.startPoint = c.startPoint;
  Begin();
  Step(c.seconds);
  EXPECT_THAT(reached, ElementsAreArray(c.reached));
  EXPECT_EQ(ended, c.ended);
  EXPECT_EQ(mover.isMoving(), c.moving);
  EXPECT_NEAR(mover.transform().position().x, c.x, kTol);
}

INSTANTIATE_TEST_SUITE_P(
    Loops, PathLoopTest,
    ::testing::Values(
        LoopCase{
            "once_stops_at_the_last_waypoint", PathLoop::Once, false, -1, 2.5, {0, 1, 2}, 1, false, 10},
        LoopCase{
            "loop_starts_over_at_the_first", PathLoop::Loop, false, -1, 2.5, {0, 1, 2, 0}, 1, true, 2.5f},
        LoopCase{
            "ping_pong_turns_back", PathLoop::PingPong, false, -1, 4.5, {0, 1, 2, 1, 0}, 2, true, 2.5f},
        LoopCase{
            "reverse_runs_to_waypoint_0", PathLoop::Once, true, -1, 2.5, {2, 1, 0}, 1, false, 0},
        LoopCase{
            "start_point_skips_earlier_waypoints", PathLoop::Once, false, 1, 1.5, {1, 2}, 1, false, 10},
        LoopCase{
            "reverse_loop_starts_over_at_the_last", PathLoop::Loop, true, -1, 2.5, {2, 1, 0, 2}, 1, true,
            7.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PathMoverTest, ClosedLoopGoesRoundItsCircuit) {
  PathMover& mover = MakeMover(MakePath({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, true), 10);
  mover.loopType = PathLoop::Loop;
  Begin();
  Step(4.5);
  EXPECT_THAT(reached, ElementsAre(0, 1, 2, 3, 0));
  EXPECT_EQ(ended, 1);
  ExpectNear(mover.transform().position(), {5, 0, 0});
}

TEST_F(PathMoverTest, PausesUntilResumedOrForATime) {
  PathMover& mover = MakeMover(MakePath({{0, 0, 0}, {100, 0, 0}}), 5);
  Begin();
  Step(1.0);
  mover.Pause();
  Step(3.0);
  EXPECT_TRUE(mover.isPaused());
  ExpectNear(mover.transform().position(), {5, 0, 0});
  mover.Resume();
  Step(1.0);
  ExpectNear(mover.transform().position(), {10, 0, 0});

  // A timed pause goes on by itself, and the rest of the frame it ends in is travelled.
  mover.Pause(0.5f);
  Step(1.0);
  EXPECT_FALSE(mover.isPaused());
  ExpectNear(mover.transform().position(), {12.5f, 0, 0});
}

TEST_F(PathMoverTest, ListenerThatPausesHoldsTheMoverOnItsWaypoint) {
  // A path enemy stops to fire at waypoint 1, then runs on faster.
  PathMover& mover = MakeMover(MakePath({{0, 0, 0}, {5, 0, 0}, {50, 0, 0}}), 8);
  mover.waypointReached.AddListener([&](int i) {
    if (i == 1) mover.Pause();
  });
  Begin();
  Step(2.0);
  EXPECT_TRUE(mover.isPaused());
  ExpectNear(mover.transform().position(), {5, 0, 0});
  mover.Resume();
  mover.ChangeSpeed(6);
  Step(1.0);
  ExpectNear(mover.transform().position(), {11, 0, 0});
}

TEST_F(PathMoverTest, StopEndsFollowing) {
  PathMover& mover = MakeMover(MakePath({{0, 0, 0}, {100, 0, 0}}), 5);
  Begin();
  Step(1.0);
  mover.Stop();
  mover.Resume();
  Step(1.0);
  EXPECT_FALSE(mover.isMoving());
  ExpectNear(mover.transform().position(), {5, 0, 0});
  EXPECT_EQ(ended, 0);

  // Starting again begins at the start point.
  mover.StartMove();
  ExpectNear(mover.transform().position(), {0, 0, 0});
  Step(1.0);
  EXPECT_THAT(reached, ElementsAre(0, 0));
}

TEST_F(PathMoverTest, FollowsScaledTime) {
  PathMover& mover = MakeMover(MakePath({{0, 0, 0}, {100, 0, 0}}), 4);
  Begin();
  Time::SetTimeScale(0);
  Step(1.0);
  ExpectNear(mover.transform().position(), {0, 0, 0});
  Time::SetTimeScale(0.5f);
  Step(1.0);
  ExpectNear(mover.transform().position(), {2, 0, 0});
  // A disabled mover holds still and goes on where it was when enabled again.
  mover.SetEnabled(false);
  Step(1.0);
  mover.SetEnabled(true);
  Step(1.0);
  ExpectNear(mover.transform().position(), {4, 0, 0});
}

TEST_F(PathMoverTest, MovesToThePathFirstAndTurnsAtItsTurnSpeed) {
  PathMover& mover = MakeMover(MakePath({{0, 0, 0}, {100, 0, 0}}), 5);
  mover.moveToPath = true;
  mover.facing = PathFacing::Level;
  mover.turnSpeed = 90;
  mover.transform().SetPosition({0, 0, -5});
  Begin();
  Step(0.5);
  ExpectNear(mover.transform().position(), {0, 0, -2.5f});
  EXPECT_TRUE(reached.empty());
  Step(1.0);
  EXPECT_THAT(reached, ElementsAre(0));
  ExpectNear(mover.transform().position(), {2.5f, 0, 0});
  // Heading +Z on the lead-in, then turning toward +X at 90 degrees a second for 0.5 s (give
  // or take the frame of arrival).
  const glm::vec3 f = mover.transform().forward();
  EXPECT_NEAR(glm::degrees(std::atan2(f.x, f.z)), 45, 2);
  Step(1.0);
  ExpectNear(mover.transform().forward(), {1, 0, 0});
}

TEST(PathCurveTest, CurvedPathPassesThroughItsWaypoints) {
  const std::vector<glm::vec3> points = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
  const PathCurve straight(points, false, false);
  const PathCurve curved(points, true, false);
  ASSERT_EQ(curved.knotCount(), points.size());
  for (size_t k = 0; k < points.size(); ++k) {
    EXPECT_EQ(curved.PointAt(curved.knotDistance(k)), points[k]) << k;
  }
  EXPECT_FLOAT_EQ(straight.length(), 30);
  // The curve swings wide of the U's bend, so it is longer, and leaves the first waypoint
  // heading for the second.
  EXPECT_GT(curved.length(), straight.length());
  const glm::vec3 mid = curved.PointAt((curved.knotDistance(1) + curved.knotDistance(2)) / 2);
  EXPECT_GT(mid.x, 10);
  EXPECT_NEAR(curved.DirectionAt(0, 1).x, 1, 0.05f);
  // A closed path ends on its first waypoint again.
  const PathCurve circuit(points, true, true);
  ASSERT_EQ(circuit.knotCount(), points.size() + 1);
  EXPECT_EQ(circuit.knotWaypoint(points.size()), 0);
  EXPECT_EQ(circuit.PointAt(circuit.length()), points[0]);
}

}  // namespace
}  // namespace fs::test
