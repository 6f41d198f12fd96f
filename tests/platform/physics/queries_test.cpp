/*
 * Checks rays, sphere casts and overlap spheres against scenes simple enough to work out by hand:
 * an expected distance is mostly the collider's centre minus its half extent or radius. New
 * objects are first taken into the world with WakePending or StepFrames. After that, many tests
 * move, resize, disable or reparent colliders and query again without a step in between, so the
 * queries themselves have to pick up the pending changes. Where a loop reuses a place, the old
 * objects are destroyed and a frame is run, because a destroy takes effect only at the end of the
 * frame.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsTestSupport.h"
#include "platform/physics/MeshCollider.h"

namespace fs::test {
namespace {

constexpr int kNpcLayer = 13;

class Queries : public PhysicsTest {};

TEST_F(Queries, RayThroughTwoCapsulesReportsBothInOrderAndMasksApply) {
  // The farther capsule is added first, so a result in order of creation would fail the check for
  // near before far.
  Object("far", {0, 1, 10}, kNpcLayer).AddComponent<CapsuleCollider>(0.4f, 1.8f);
  Object("near", {0, 1, 5}, kNpcLayer).AddComponent<CapsuleCollider>(0.4f, 1.8f);
  Box("wall", {0, 1, 20}, {4, 4, 0.5f});
  runtime().WakePending();

  struct Case {
    uint32_t mask;
    std::vector<std::string> names;
    std::vector<float> distances;
  };
  // The distances are centre minus half depth: 5 - 0.4 = 4.6 and 10 - 0.4 = 9.6 for the capsules,
  // 20 - 0.25 = 19.75 for the wall. The last mask names a layer that holds nothing here, so both
  // lists are empty.
  const Case cases[] = {
      {LayerBit(kNpcLayer), {"near", "far"}, {4.6f, 9.6f}},
      {Physics::kAllLayers, {"near", "far", "wall"}, {4.6f, 9.6f, 19.75f}},
      {~LayerBit(kNpcLayer), {"wall"}, {19.75f}},
      {LayerBit(kNpcLayer + 1), {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    const auto hits = Physics::RaycastAll({0, 1, 0}, {0, 0, 1}, 100, c.mask);
    // Asserted, because the loop below indexes the expected lists by the number of hits.
    ASSERT_EQ(hits.size(), c.names.size());
    for (size_t i = 0; i < hits.size(); ++i) {
      EXPECT_EQ(hits[i].gameObject()->name(), c.names[i]);
      EXPECT_NEAR(hits[i].distance, c.distances[i], 1e-3f);
      EXPECT_NEAR(hits[i].normal.z, -1, 1e-3f);
    }
    RaycastHit nearest;
    // The single-hit query must agree with the list: it hits exactly when the list has an entry,
    // and then reports the first one.
    ASSERT_EQ(Physics::Raycast({0, 1, 0}, {0, 0, 1}, nearest, 100, c.mask), !c.names.empty());
    if (!c.names.empty()) {
      EXPECT_EQ(nearest.gameObject()->name(), c.names[0]);
    }
  }
}

TEST_F(Queries, RaysMissWhatIsBehindOrBeyondAndSkipTheIgnoredCollider) {
  auto& near = Object("near", {0, 1, 5}).AddComponent<CapsuleCollider>(0.4f, 1.8f);
  Object("far", {0, 1, 10}).AddComponent<SphereCollider>(0.5f);
  runtime().WakePending();
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, -1}, hit));  // behind the origin
  // The capsule's surface is at 4.6, just past the 4.5 m the ray is given.
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 4.5f));  // stops short
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 0}, hit));  // no direction
  // With the near capsule ignored the ray goes on to the sphere, whose surface is at 10 - 0.5 =
  // 9.5.
  RayQuery q{{0, 1, 0}, {0, 0, 1}, 100, Physics::kAllLayers, QueryTriggers::UseGlobal, &near};
  ASSERT_TRUE(Physics::Raycast(q, hit));
  EXPECT_EQ(hit.gameObject()->name(), "far");
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
  RaycastHit between;
  // The segment ends at z = 6, beyond the near capsule's surface at 4.6 and short of the far
  // sphere's at 9.5.
  ASSERT_TRUE(Physics::Linecast({0, 1, 0}, {0, 1, 6}, between));
  EXPECT_EQ(between.gameObject()->name(), "near");
}

TEST_F(Queries, TriggersAreHitOnlyWhenAsked) {
  auto& volume = Box("volume", {0, 0, 5}, {2, 2, 2});
  volume.SetTrigger(true);
  runtime().WakePending();
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Physics::kAllLayers, QueryTriggers::Ignore));
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Physics::kAllLayers, QueryTriggers::Collide));
  // The two rays above state their choice themselves; the next one passes none, so the global
  // switch decides for it.
  Physics::SetQueriesHitTriggers(false);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
}

TEST_F(Queries, SphereCastHitsAThinPoleThatARayMisses) {
  // A pole 5 cm across, 15 cm to the side of the line of fire.
  Box("pole", {0.15f, 1, 8}, {0.05f, 3, 0.05f});
  runtime().WakePending();
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 50));
  // The pole's nearest edge is 0.125 m to the side and at z = 7.975. A 0.2 m sphere touches it
  // sqrt(0.04 - 0.0156) = 0.156 m earlier, at about 7.82, and the bounds below leave room for the
  // cast's rounding.
  ASSERT_TRUE(Physics::SphereCast({0, 1, 0}, 0.2f, {0, 0, 1}, hit, 50));
  EXPECT_EQ(hit.gameObject()->name(), "pole");
  EXPECT_GT(hit.distance, 7.5f);
  EXPECT_LT(hit.distance, 8.0f);
  // A sphere that starts around the pole does not report it.
  EXPECT_FALSE(Physics::SphereCast({0.15f, 1, 8}, 0.2f, {0, 0, 1}, hit, 50));
}

TEST_F(Queries, OverlapSphereFindsTouchingShapesOnTheMask) {
  Box("box", {2, 0, 0}, {1, 1, 1});
  Object("ball", {0, 0, 2}).AddComponent<SphereCollider>(0.5f);
  Object("npc", {-1.5f, 0, 0}, kNpcLayer).AddComponent<CapsuleCollider>(0.4f, 1.8f);
  Box("far", {10, 0, 0}, {1, 1, 1});
  runtime().WakePending();
  // Sorted by name, since the order in which an overlap lists its colliders is not what is being
  // tested.
  auto names = [](const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs) out.push_back(c->gameObject().name());
    std::sort(out.begin(), out.end());
    return out;
  };
  // The nearest points of box and ball are 1.5 m away and that of the npc 1.5 - 0.4 = 1.1 m, so
  // 1.6 m reaches all three and the 1.0 m below reaches none. The far box starts at 9.5.
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.6f)), (std::vector<std::string>{"ball", "box", "npc"}));
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.6f, LayerBit(kNpcLayer))), (std::vector<std::string>{"npc"}));
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1.0f).empty());
}

TEST_F(Queries, MovedStaticAndKinematicCollidersAreFoundWhereTheyAreNow) {
  for (bool kinematic : {false, true}) {
    SCOPED_TRACE(kinematic ? "kinematic" : "static");
    SceneObject& o = Object("mover", {0, 0, 5});
    o.AddComponent<BoxCollider>(glm::vec3(1));
    if (kinematic) o.AddComponent<Rigidbody>().SetKinematic(true);
    StepFrames(2);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // No step follows this move, so the next two rays must miss the old place and find the new one
    // on their own.
    o.transform().SetPosition({20, 0, 0});
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 19.5f, 1e-3f);
    // For the static pass both sides are null: the object has no body and the hit must not report
    // one.
    EXPECT_EQ(hit.rigidbody.get(), o.GetComponent<Rigidbody>());
    Destroy(o);
    StepFrames(1);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  }
}

TEST_F(Queries, AColliderDeepInATreeIsFoundWhereverItsAncestorsMoveIt) {
  // A hitbox on a bone: its own transform never changes, only those above it do, sometimes
  // several times between two queries and with matrices nobody read in between.
  SceneObject& root = Object("root", {0, 0, 5});
  SceneObject& mid = Object("mid", {0, 0, 5});
  mid.transform().SetParent(&root.transform());
  SceneObject& leaf = Object("leaf", {0, 0, 5});
  leaf.transform().SetParent(&mid.transform());
  leaf.AddComponent<BoxCollider>(glm::vec3(1));
  StepFrames(1);
  struct Move {
    Transform* moved;
    glm::vec3 localPosition;
    bool queryAfter;
  };
  const Move moves[] = {
      {&root.transform(), {3, 0, 5}, true},   {&mid.transform(), {0, 0, 2}, true},
      {&root.transform(), {-4, 0, 6}, false}, {&root.transform(), {1, 0, 8}, true},
      {&mid.transform(), {0, 0, -3}, false},  {&root.transform(), {2, 0, 9}, true},
      {&leaf.transform(), {1, 0, 0}, false},  {&mid.transform(), {0, 0, 1}, true},
  };
  for (const Move& m : moves) {
    m.moved->SetLocalPosition(m.localPosition);
    // A move without a query leaves its change pending, so the next query has to take in several
    // moves at once.
    if (!m.queryAfter) continue;
    const glm::vec3 at = leaf.transform().position();
    SCOPED_TRACE(testing::Message() << "leaf at " << at.x << ", " << at.z);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({at.x, 0, -20}, {0, 0, 1}, hit));
    // The ray starts at z = -20 and meets the box half a metre before its centre. After the last
    // move the local positions add up to 2 + 0 + 1 = 3 in x and 9 + 1 + 0 = 10 in z, which gives
    // 10 - 0.5 + 20 = 29.5.
    EXPECT_NEAR(hit.distance, at.z - 0.5f + 20, 1e-3f);
    EXPECT_EQ(hit.collider.get(), leaf.GetComponent<BoxCollider>());
  }
}

TEST_F(Queries, ColliderOnAChildOfABodyReportsTheBodyAndFollowsIt) {
  SceneObject& root = Object("body", {0, 0, 5});
  root.AddComponent<Rigidbody>().SetKinematic(true);
  SceneObject& head = CreateObject("head", &root.transform());
  head.transform().SetLocalPosition({0, 2, 0});
  head.SetTag("Head");
  head.AddComponent<SphereCollider>(0.25f);
  StepFrames(1);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 2, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->tag(), "Head");
  // The body sits on the root, yet a hit on the child's collider has to name it.
  EXPECT_EQ(hit.rigidbody.get(), root.GetComponent<Rigidbody>());
  root.transform().SetPosition({0, 0, 8});
  StepFrames(1);
  ASSERT_TRUE(Physics::Raycast({0, 2, 0}, {0, 0, 1}, hit));
  // The head keeps its local offset, so it is now at z = 8 and its surface at 8 - 0.25 = 7.75.
  EXPECT_NEAR(hit.distance, 7.75f, 1e-3f);
}

TEST_F(Queries, ARayOrSphereCanPassThroughEveryPartOfOneBody) {
  // A vehicle's wheel rays and its camera's sphere start inside the chassis, whose parts
  // (here a hull and a bumper below it) must not stop them.
  SceneObject& hull = Object("hull", {0, 1, 0});
  hull.AddComponent<BoxCollider>(glm::vec3(2, 1, 4));
  auto& body = hull.AddComponent<Rigidbody>(100.0f);
  body.SetKinematic(true);
  SceneObject& bumper = CreateObject("bumper", &hull.transform());
  bumper.transform().SetLocalPosition({0, -0.7f, 0});
  bumper.AddComponent<BoxCollider>(glm::vec3(2, 0.2f, 4));
  Box("floor", {0, -0.5f, 0}, {20, 1, 20});
  StepFrames(1);
  // The ray starts at the hull's centre, and a shape is not reported by a ray that starts inside
  // it. The first thing below is therefore the bumper, which spans y 0.2 to 0.4.
  RayQuery q{{0, 1, 0}, {0, -1, 0}, 10};
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(q, hit));
  EXPECT_EQ(hit.gameObject()->name(), "bumper");
  // Ignoring the body leaves out the child's collider as well as the hull's own, so the next
  // surface is the floor's top at 0, 1 m down.
  q.ignoreBody = &body;
  ASSERT_TRUE(Physics::Raycast(q, hit));
  EXPECT_EQ(hit.gameObject()->name(), "floor");
  EXPECT_NEAR(hit.distance, 1, 1e-3f);
  ASSERT_TRUE(world.SphereCast(q, 0.2f, hit));
  EXPECT_EQ(hit.gameObject()->name(), "floor");
}

TEST_F(Queries, DisabledAndSizeChangedCollidersAreSeenAsTheyAreNow) {
  BoxCollider& box = Box("box", {0, 0, 5}, {1, 1, 1});
  runtime().WakePending();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  box.SetSize({1, 1, 4});
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  // The depth of 4 brings the front face from 4.5 to 5 - 2 = 3.
  EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
  box.SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  box.SetEnabled(true);
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  box.gameObject().SetActive(false);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
}

TEST_F(Queries, CollidersRescaledAndMovedBetweenTwoQueriesAreAllSeenAsTheyAreNow) {
  // A rebuilt collider trades places with the last one in the world's list; when that one moved
  // too it must still be brought up to date, wherever the list puts it.
  std::vector<BoxCollider*> boxes;
  for (int i = 0; i < 6; ++i) boxes.push_back(&Box("b" + std::to_string(i), {3.0f * i, 0.5f, 0}, {1, 1, 1}));
  runtime().WakePending();
  struct Change {
    int box;
    glm::vec3 position;
    float scale;
  };
  // In each change y is half the scale, which keeps the box's underside at 0. A changed scale
  // makes the world rebuild the collider, while a changed position alone only moves it.
  const std::vector<std::vector<Change>> rounds = {
      {{1, {3, 1, 0}, 2}, {5, {15, 0.5f, 6}, 1}},                        // the last one only moves
      {{0, {0, 1.5f, 0}, 3}, {3, {9, 1, 0}, 2}, {4, {12, 0.5f, 9}, 1}},  // then two are rebuilt
      {{2, {6, 0.5f, -6}, 1}, {4, {12, 1, 9}, 2}, {1, {3, 0.5f, 0}, 1}},
      {{5, {15, 1, 6}, 2}, {0, {0, 0.5f, 3}, 1}},
  };
  for (size_t r = 0; r < rounds.size(); ++r) {
    // The whole round is applied before the first ray, so one query meets the rebuilt and the
    // moved colliders together.
    for (const Change& c : rounds[r]) {
      boxes[c.box]->transform().SetPosition(c.position);
      boxes[c.box]->transform().SetLocalScale(glm::vec3(c.scale));
    }
    // Boxes the round did not touch are checked too, since a rebuild may have shifted their place
    // in the list.
    for (size_t i = 0; i < boxes.size(); ++i) {
      const Transform& t = boxes[i]->transform();
      SCOPED_TRACE(testing::Message() << "round " << r << ", box " << i);
      RaycastHit hit;
      ASSERT_TRUE(Physics::Raycast(t.position() + glm::vec3(0, 10, 0), {0, -1, 0}, hit));
      EXPECT_EQ(hit.collider.get(), boxes[i]);
      // The ray starts 10 m above the centre. A box of scale 2 has its top 1 m above the centre,
      // so the distance is 9.
      EXPECT_NEAR(hit.distance, 10 - 0.5f * t.localScale().y, 1e-3f);
    }
  }
}

TEST_F(Queries, AColliderMovedAndThenTakenAwayIsNotFoundWhereItWas) {
  struct Way {
    const char* name;
    std::function<void(SceneObject&)> leave;
    bool atFrameEnd;  // a destroy waits for the end of the frame: until then it is where it moved
  };
  const Way ways[] = {
      {"disabled", [](SceneObject& o) { o.GetComponent<BoxCollider>()->SetEnabled(false); }, false},
      {"deactivated", [](SceneObject& o) { o.SetActive(false); }, false},
      {"removed", [](SceneObject& o) { Destroy(*o.GetComponent<BoxCollider>()); }, true},
      {"destroyed", [](SceneObject& o) { Destroy(o); }, true},
      {"carried off by a body", [this](SceneObject& o) {
         SceneObject& body = Object("body", {40, 0, 0});
         body.AddComponent<Rigidbody>().SetKinematic(true);
         o.transform().SetParent(&body.transform());
         // The body moves after the parenting, so the mover's place changes once more through its
         // new parent and ends up off the ray's line.
         body.transform().SetPosition({50, 0, 0});
       }, false},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    SceneObject& o = Object("mover", {0, 0, 5});
    o.AddComponent<BoxCollider>(glm::vec3(1));
    SceneObject& marker = Object("marker", {0, 0, 30});
    marker.AddComponent<BoxCollider>(glm::vec3(1));
    StepFrames(1);
    o.transform().SetPosition({0, 0, 10});
    way.leave(o);
    // The marker moves as well, so the query has to update one collider while another that had
    // also moved is gone or on its way out.
    marker.transform().SetPosition({0, 0, 20});
    RaycastHit hit;
    // Frame 0 asks straight after the change and frame 1 after a full frame, when a pending
    // destroy has been carried out. The mover's face is at 9.5 and the marker's at 19.5; their old
    // places would have given 4.5 and 29.5.
    for (int frame = 0; frame < 2; ++frame) {
      const bool stillThere = way.atFrameEnd && frame == 0;
      ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
      EXPECT_EQ(hit.gameObject()->name(), stillThere ? "mover" : "marker");
      EXPECT_NEAR(hit.distance, stillThere ? 9.5f : 19.5f, 1e-3f);
      StepFrames(1);
    }
    Destroy(marker);  // the ways above leave nothing in the way of the next one
    StepFrames(1);
  }
}

TEST_F(Queries, ScaledAndRotatedShapesAreHitOnTheirSurface) {
  SceneObject& o = Object("slab", {0, 0, 10});
  o.transform().SetLocalScale({2, 2, 2});
  o.transform().SetEulerAngles({0, 90, 0});  // the box's long local x now lies along world z
  o.AddComponent<BoxCollider>(glm::vec3(3, 1, 1));
  runtime().WakePending();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  // The long side is 3 * 2 = 6 m, so the face is at 10 - 3 = 7. Without the turn it would be at 9.
  EXPECT_NEAR(hit.distance, 7.0f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 7.0f, 1e-3f);
}

TEST_F(Queries, MeshCollidersAreHitFromEitherSideWhereverTheyAre) {
  // A 4 m square floor of two triangles, raised and turned on its object.
  SceneObject& o = Object("floor", {10, 2, 0});
  o.transform().SetEulerAngles({0, 45, 0});
  o.AddComponent<MeshCollider>(std::vector<glm::vec3>{{-2, 0, -2}, {-2, 0, 2}, {2, 0, 2}, {2, 0, -2}},
                               std::vector<uint32_t>{0, 1, 2, 0, 2, 3});
  runtime().WakePending();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({10, 5, 0}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.distance, 3, 1e-3f);
  // Only the size of the normal's y is checked, so it may point to either side of the triangle.
  EXPECT_NEAR(std::abs(hit.normal.y), 1, 1e-3f);
  // This ray comes from below the floor and must hit it just as the one from above did.
  ASSERT_TRUE(Physics::Raycast({11, -1, 1}, {0, 1, 0}, hit));
  EXPECT_NEAR(hit.point.y, 2, 1e-3f);
  // Turned by 45 degrees, the square's corner now lies along x.
  EXPECT_TRUE(Physics::Raycast({12.7f, 5, 0}, {0, -1, 0}, hit));
  // The corners are 2 * sqrt(2) = 2.83 m from the centre, so 12.7 is still on the square. Here the
  // offsets of 2.1 in x and z add up to 4.2, more than 2.83, which lies outside.
  EXPECT_FALSE(Physics::Raycast({12.1f, 5, 2.1f}, {0, -1, 0}, hit));
  // The sphere's centre is 0.3 m above the diagonal the two triangles share, yet the collider is
  // listed once.
  EXPECT_EQ(Physics::OverlapSphere({10, 2.3f, 0}, 0.5f).size(), 1u);
  EXPECT_TRUE(Physics::OverlapSphere({10, 3, 0}, 0.5f).empty());
}

TEST_F(Queries, LevelsOfManyCollidersAnswerAsTheyChange) {
  // Enough still geometry for the query index to build its tree, and a ground too large for it.
  Box("ground", {0, -0.5f, 0}, {200, 1, 200});
  std::vector<BoxCollider*> boxes;
  for (int i = 0; i < 100; ++i) {
    // The last digit of the index sets x and the tens set z, 5 m apart, so box21 stands at x = 5,
    // z = 10. The boxes are 2 m high and stand on the ground's top at 0.
    boxes.push_back(&Box("box" + std::to_string(i), {(i % 10) * 5.0f, 1, (i / 10) * 5.0f}, {1, 2, 1}));
  }
  runtime().WakePending();
  auto topOf = [](glm::vec3 at) {
    RaycastHit hit;
    // Looks down from 10 m above the given point and names the first thing hit, or gives an empty
    // name when there is none.
    return Physics::Raycast(at + glm::vec3(0, 10, 0), {0, -1, 0}, hit) ? hit.gameObject()->name() : "";
  };
  for (int i = 0; i < 100; i += 7) EXPECT_EQ(topOf(boxes[i]->transform().position()), "box" + std::to_string(i));
  EXPECT_EQ(topOf({2.5f, 0, 2.5f}), "ground");
  // A row seen end on: the nearest box, then every one behind it.
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({-10, 1, 10}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.gameObject()->name(), "box20");
  EXPECT_EQ(Physics::RaycastAll({-10, 1, 10}, {1, 0, 0}).size(), 10u);
  // box11 is left out because its nearest edge is 4.5 m away in both x and z, or 6.36 m, beyond
  // the radius of 6.
  EXPECT_EQ(Physics::OverlapSphere({0, 1, 0}, 6).size(), 4u);  // box0, box1, box10 and the ground

  // One box moves away, one is destroyed, new ones arrive: each is seen where it is now.
  boxes[20]->transform().SetPosition({100, 1, 100});
  Destroy(boxes[21]->gameObject());
  // Carries out the destroy of box21; without a frame it would still be found.
  StepFrames(1);
  for (int i = 0; i < 20; ++i) Box("late" + std::to_string(i), {-20, 1, i * 5.0f}, {1, 2, 1});
  runtime().WakePending();
  ASSERT_TRUE(Physics::Raycast({-30, 1, 10}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.gameObject()->name(), "late2");
  // Starts just past late2, whose far face is at -19.5. With box20 moved and box21 destroyed, the
  // first box left in the row is box22.
  ASSERT_TRUE(Physics::Raycast({-19, 1, 10}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.gameObject()->name(), "box22");
  EXPECT_EQ(topOf({100, 0, 100}), "box20");
  EXPECT_EQ(topOf({5, 0, 10}), "ground");
}

}  // namespace
}  // namespace fs::test
