#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/NavMeshSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Runtime.h"
#include "support/RuntimeTest.h"

namespace fs::test {
namespace {

float Horizontal(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

/// A 40 m square floor (top at y = 0) split by a wall from x = -10 to 10 along z = 0, and a
/// platform out of reach beyond its far edge.
class Navigation : public RuntimeTest {
 protected:
  Navigation() : nav(runtime().AddSystem(std::make_unique<NavMeshSystem>())) {
    runtime().AddSystem(std::make_unique<PhysicsWorld>());
    Box("floor", {0, -0.5f, 0}, {40, 1, 40});
    Box("wall", {0, 1.5f, 0}, {20, 3, 1});
    Box("island", {0, -0.5f, 40}, {6, 1, 6});
  }

  SceneObject& Box(const std::string& name, glm::vec3 position, glm::vec3 size) {
    SceneObject& o = CreateObject(name);
    o.transform().SetPosition(position);
    o.AddComponent<BoxCollider>(size);
    return o;
  }
  NavAgent& Agent(glm::vec3 feet) {
    SceneObject& o = CreateObject("walker");
    o.transform().SetPosition(feet);
    auto& agent = o.AddComponent<NavAgent>();
    runtime().WakePending();
    return agent;
  }
  /// Steps until the agent has arrived or `seconds` have passed; the farthest |x| it reached.
  float WalkUntilArrived(NavAgent& agent, double seconds) {
    float widest = 0;
    for (int f = 0; f < seconds * 60; ++f) {
      StepFrames(1);
      widest = std::max(widest, std::abs(agent.transform().position().x));
      if (!agent.pathPending() && agent.remainingDistance() < 0.1f) break;
    }
    return widest;
  }

  NavMeshSystem& nav;
};

TEST_F(Navigation, AgentWalksAroundTheWallAndStopsAndResumes) {
  ASSERT_TRUE(nav.Bake());
  NavAgent& agent = Agent({0, 0, -5});
  ASSERT_TRUE(agent.isOnNavMesh());
  ASSERT_TRUE(agent.SetDestination({0, 0, 5}));
  StepFrames(2);
  EXPECT_FALSE(agent.pathPending());
  EXPECT_TRUE(agent.hasPath());
  EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Complete);
  // Around the wall's end: about 2 * hypot(10.4, 5) metres, where a straight line is 10.
  EXPECT_GT(agent.remainingDistance(), 21);

  Step(2);
  agent.Stop();
  Step(1.5);  // time to brake at 8 m/s^2
  const glm::vec3 halted = agent.transform().position();
  Step(1);
  EXPECT_LT(Horizontal(agent.transform().position(), halted), 0.01f);
  EXPECT_LT(glm::length(agent.velocity()), 0.01f);
  EXPECT_TRUE(agent.hasPath());

  agent.Resume();
  const float widest = WalkUntilArrived(agent, 20);
  EXPECT_LT(Horizontal(agent.transform().position(), {0, 0, 5}), 0.1f);
  EXPECT_GT(widest, 10);  // it went round the end of the wall, not through it
  EXPECT_NEAR(agent.transform().position().y, 0, 0.25f);
  EXPECT_TRUE(agent.hasPath());
  EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Complete);
}

TEST_F(Navigation, AgentFacesTheWayItWalksAndHonoursItsStoppingDistance) {
  ASSERT_TRUE(nav.Bake());
  NavAgent& agent = Agent({-15, 0, -10});
  agent.stoppingDistance = 2;
  ASSERT_TRUE(agent.SetDestination({15, 0, -10}));
  Step(3);
  EXPECT_GT(agent.transform().forward().x, 0.95f);  // facing +x, its direction of travel
  Step(8);
  const float left = Horizontal(agent.transform().position(), {15, 0, -10});
  EXPECT_GT(left, 1.5f);
  EXPECT_LT(left, 2.1f);
  EXPECT_LT(agent.remainingDistance(), 2.1f);
}

TEST_F(Navigation, AgentOffTheMeshSaysSoAndIgnoresDestinations) {
  ASSERT_TRUE(nav.Bake());
  struct Case {
    const char* where;
    glm::vec3 feet;
  };
  for (const Case& c : {Case{"beyond the floor", {60, 0, 0}}, Case{"high above it", {0, 20, -10}}}) {
    SCOPED_TRACE(c.where);
    Log::ClearRecent();
    NavAgent& agent = Agent(c.feet);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_TRUE(Log::Contains("no navigation mesh near"));
    EXPECT_FALSE(agent.SetDestination({0, 0, -5}));
    EXPECT_FALSE(agent.hasPath());
    StepFrames(10);
    EXPECT_EQ(agent.transform().position(), c.feet);
    // Warped onto the floor, it walks.
    ASSERT_TRUE(agent.Warp({5, 0, -5}));
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_TRUE(agent.SetDestination({5, 0, -8}));
    Destroy(agent.gameObject());
    StepFrames(1);
  }
}

TEST_F(Navigation, UnreachableTargetsGivePartialPaths) {
  ASSERT_TRUE(nav.Bake());
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
  EXPECT_GT(path.corners.size(), 2u);
  EXPECT_GT(path.Length(), 21);
  ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 40}, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
  EXPECT_LT(path.corners.back().z, 20.1f);  // it ends at the floor's far edge
  EXPECT_FALSE(NavMesh::CalculatePath({0, 0, -5}, {100, 0, 100}, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::Invalid);

  NavAgent& agent = Agent({0, 0, -5});
  ASSERT_TRUE(agent.SetDestination({0, 0, 40}));
  StepFrames(3);
  EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Partial);
}

// A box as the bake takes it: its eight corners around `centre`.
NavGeometry BoxGeometry(glm::vec3 centre, glm::vec3 size) {
  glm::vec3 corners[8];
  for (int i = 0; i < 8; ++i) {
    corners[i] = centre + size * 0.5f * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
  }
  NavGeometry g;
  g.AddBox(corners);
  return g;
}

// Geometry a level file must not hold, but a bake must survive: a span no grid can be
// allocated for (it threw bad_alloc or length_error), and a ground so large that its bake took
// a minute. Each is refused at once with a line saying why.
TEST_F(Navigation, AnAbsurdSpanOrTileCountIsRefusedBeforeAnythingIsBaked) {
  struct Case {
    const char* what;
    glm::vec3 centre, size;
    const char* says;
  };
  const Case cases[] = {
      {"a box a million metres out", {1e6f, 0, 1e6f}, {1, 1, 1}, "more than the 50000 m a mesh covers"},
      {"a box near the end of a float", {3e38f, 0, -3e38f}, {1, 1, 1}, "more than the 50000 m a mesh covers"},
      {"a ground 5 km wide", {0, -0.5f, 0}, {5000, 1, 5000}, "more than the 1024 tiles of 25.6 m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NavGeometry g = BoxGeometry({0, -0.5f, 0}, {40, 1, 40});
    const NavGeometry far = BoxGeometry(c.centre, c.size);
    for (int index : far.indices) g.indices.push_back(index + static_cast<int>(g.vertices.size()));
    g.vertices.insert(g.vertices.end(), far.vertices.begin(), far.vertices.end());
    Log::ClearRecent();
    EXPECT_FALSE(nav.Bake(g));
    EXPECT_FALSE(nav.hasNavMesh());
    EXPECT_TRUE(Log::Contains(c.says));
  }
}

// Only the tiles geometry reaches into are baked: far-off crumbs leave the floor's mesh whole.
TEST_F(Navigation, GeometryFarApartBakesOnlyTheTilesItReaches) {
  Box("far east", {5000, 0, 5000}, {1, 1, 1});
  Box("far west", {-5000, 0, -5000}, {1, 1, 1});
  ASSERT_TRUE(nav.Bake());
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
  EXPECT_GT(path.Length(), 21) << "around the wall";
  NavMeshHit hit;
  EXPECT_TRUE(NavMesh::SamplePosition({15, 0, 15}, hit, 1));
}

TEST_F(Navigation, SamplePositionFindsTheNearestWalkablePoint) {
  ASSERT_TRUE(nav.Bake());
  struct Case {
    glm::vec3 at;
    float reach;
    bool found;
  };
  for (const Case& c : {Case{{3, 1.5f, -7}, 2, true}, Case{{3, 1.5f, -7}, 1, false}, Case{{70, 0, 0}, 5, false},
                        Case{{0, 0, 40}, 1, true}}) {
    NavMeshHit hit;
    EXPECT_EQ(NavMesh::SamplePosition(c.at, hit, c.reach), c.found);
    if (c.found) {
      EXPECT_NEAR(hit.position.y, 0, 0.25f);
      EXPECT_NEAR(Horizontal(hit.position, c.at), 0, 0.05f);
    }
  }
}

TEST_F(Navigation, MeshCollidersAreWalkableFromTheSideTheyFace) {
  // Two bridges over the void beyond the floor: one facing up, one wound the other way (its
  // face points down, so it is a ceiling and nothing stands on it).
  for (float z : {30.0f, -30.0f}) {
    SceneObject& bridge = CreateObject("bridge");
    bridge.transform().SetPosition({0, 0, z});
    const bool up = z > 0;
    bridge.AddComponent<MeshCollider>(std::vector<glm::vec3>{{-3, 0, -2}, {-3, 0, 2}, {3, 0, 2}, {3, 0, -2}},
                                      up ? std::vector<uint32_t>{0, 1, 2, 0, 2, 3}
                                         : std::vector<uint32_t>{0, 2, 1, 0, 3, 2});
  }
  ASSERT_TRUE(nav.Bake());
  NavMeshHit hit;
  EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 30}, hit, 0.5f));
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, -30}, hit, 0.5f));
}

TEST_F(Navigation, MovingBodiesAndTriggersAreNoPartOfTheMesh) {
  SceneObject& crate = Box("crate", {5, 1, -5}, {2, 2, 2});
  crate.AddComponent<Rigidbody>();
  Box("volume", {-5, 1, -5}, {2, 2, 2}).GetComponent<BoxCollider>()->SetTrigger(true);
  ASSERT_TRUE(nav.Bake());
  NavMeshHit hit;
  for (glm::vec3 p : {glm::vec3(5, 0, -5), glm::vec3(-5, 0, -5)}) {
    ASSERT_TRUE(NavMesh::SamplePosition(p, hit, 0.3f));
    EXPECT_NEAR(hit.position.y, 0, 0.25f);
  }
}

TEST_F(Navigation, MovingTheTransformMovesTheAgentAndABakeKeepsItGoing) {
  ASSERT_TRUE(nav.Bake());
  NavAgent& agent = Agent({-15, 0, -10});
  ASSERT_TRUE(agent.SetDestination({-15, 0, -15}));
  StepFrames(10);
  agent.transform().SetPosition({10, 0, -10});
  StepFrames(2);
  EXPECT_LT(Horizontal(agent.transform().position(), {10, 0, -10}), 0.5f);
  // A new bake (the wall gone) keeps the agent on its way.
  Destroy(*FindObject("wall"));
  StepFrames(1);
  ASSERT_TRUE(nav.Bake());
  EXPECT_TRUE(agent.isOnNavMesh());
  WalkUntilArrived(agent, 15);
  EXPECT_LT(Horizontal(agent.transform().position(), {-15, 0, -15}), 0.1f);
}

// Agents that hold still (stopped, a path kept) still keep out of each other and out of a
// walker's way, and walk round the wall once they go on.
TEST_F(Navigation, AgentsHoldingStillArePushedApartSteeredAroundAndWalkOnRoundTheWall) {
  ASSERT_TRUE(nav.Bake());
  // A file of three across the walker's line, the middle two placed overlapping.
  std::vector<NavAgent*> held;
  for (float z : {-11.0f, -10.0f, -9.7f}) {
    NavAgent& a = Agent({0, 0, z});
    ASSERT_TRUE(a.SetDestination({0, 0, 5}));
    a.Stop();
    held.push_back(&a);
  }
  NavAgent& walker = Agent({-12, 0, -10});
  ASSERT_TRUE(walker.SetDestination({12, 0, -10}));
  StepFrames(2);
  const glm::vec3 start = held[0]->transform().position();

  float nearestToWalker = 1e9f;
  for (int f = 0; f < 60 * 15 && (walker.pathPending() || walker.remainingDistance() > 0.1f); ++f) {
    StepFrames(1);
    for (const NavAgent* a : held) {
      nearestToWalker = std::min(nearestToWalker, Horizontal(a->transform().position(), walker.transform().position()));
    }
  }
  EXPECT_LT(Horizontal(walker.transform().position(), {12, 0, -10}), 0.1f) << "it got past the file";
  EXPECT_GT(nearestToWalker, 0.6f) << "radii 0.4 + 0.4: it went round them, not through";
  EXPECT_GT(Horizontal(held[1]->transform().position(), held[2]->transform().position()), 0.7f)
      << "the overlapping pair was pushed apart";
  EXPECT_LT(Horizontal(held[0]->transform().position(), start), 0.5f) << "the first stayed where it stood";

  for (NavAgent* a : held) a->Resume();
  std::vector<float> widest(held.size(), 0);
  for (int f = 0; f < 60 * 25; ++f) {
    StepFrames(1);
    for (size_t i = 0; i < held.size(); ++i) {
      widest[i] = std::max(widest[i], std::abs(held[i]->transform().position().x));
    }
  }
  for (size_t i = 0; i < held.size(); ++i) {
    EXPECT_GT(widest[i], 10) << "agent " << i << " went round the end of the wall";
    EXPECT_LT(Horizontal(held[i]->transform().position(), {0, 0, 5}), 2.0f) << "agent " << i;
  }
}

TEST_F(Navigation, LoadedScenesBakeTheirGeometryBeforeTheirAgentsStart) {
  // An agent that looks at the mesh as it starts, as NPCs do.
  struct Starter final : Behaviour {
    bool onMesh = false;
    void Start() override { onMesh = GetComponent<NavAgent>()->isOnNavMesh(); }
  };
  auto level = [](glm::vec3 at) {
    return [at](Scene&) {
      SceneObject& ground = CreateObject("ground");
      ground.transform().SetPosition(at - glm::vec3(0, 0.5f, 0));
      ground.AddComponent<BoxCollider>(glm::vec3(10, 1, 10));
      SceneObject& npc = CreateObject("npc");
      npc.transform().SetPosition(at);
      npc.AddComponent<NavAgent>();
      npc.AddComponent<Starter>();
    };
  };
  runtime().scenes().Register("East", level({100, 0, 0}));
  runtime().scenes().Register("West", level({-100, 0, 0}));
  runtime().scenes().Register("Menu", [](Scene&) { CreateObject("title"); });
  NavMeshHit hit;
  struct Step {
    const char* scene;
    LoadMode mode;
    bool east, west;
  };
  for (const Step& step : {Step{"East", LoadMode::Single, true, false}, Step{"West", LoadMode::Additive, true, true},
                           Step{"Menu", LoadMode::Single, false, false}}) {
    SCOPED_TRACE(step.scene);
    ASSERT_TRUE(runtime().scenes().LoadScene(step.scene, step.mode));
    StepFrames(2);
    EXPECT_EQ(NavMesh::SamplePosition({100, 0, 0}, hit, 0.5f), step.east);
    EXPECT_EQ(NavMesh::SamplePosition({-100, 0, 0}, hit, 0.5f), step.west);
    // The test's own floor went with the first single load.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, -10}, hit, 0.5f));
    for (Starter* s : FindObjectsOfType<Starter>()) EXPECT_TRUE(s->onMesh);
  }
}

}  // namespace
}  // namespace fs::test
