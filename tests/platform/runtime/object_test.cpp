/*
 * Tests scene objects from several sides: transform poses and parenting, lookups, references to
 * things that may be gone, and component removal, with the seeded random source and events beside
 * them. Tests that need a scene share one fixture and build their objects by hand; the others run
 * without it. Destroying is deferred, so those tests step a frame before they check that the
 * target is gone.
 */
#include <gtest/gtest.h>

#include <functional>

#include <glm/gtc/epsilon.hpp>

#include "platform/event/Event.h"
#include "platform/random/Random.h"
#include "platform/runtime/Runtime.h"
#include "support/RuntimeTest.h"

namespace fs::test {
namespace {

class ObjectTest : public RuntimeTest {};

// Compares axis by axis, so eps limits the error on each axis, not the distance between the
// points. Both vectors are printed because the check itself yields only a bool.
void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, eps))) << a.x << "," << a.y << "," << a.z << " vs " << b.x << ","
                                                      << b.y << "," << b.z;
}

TEST_F(ObjectTest, EulerAnglesFollowTheAxisConvention) {
  // Angles are in degrees and forward is +Z: a positive yaw turns it towards +X, a positive pitch
  // towards -Y.
  struct Row {
    glm::vec3 euler;
    glm::vec3 forward;
  };
  const Row rows[] = {
      {{0, 0, 0}, {0, 0, 1}},
      {{0, 90, 0}, {1, 0, 0}},    // yaw right
      {{0, -90, 0}, {-1, 0, 0}},
      {{90, 0, 0}, {0, -1, 0}},   // pitch down
      {{0, 180, 0}, {0, 0, -1}},
  };
  for (const Row& r : rows) ExpectNear(Euler(r.euler) * glm::vec3(0, 0, 1), r.forward);
  // The round trip must return the same numbers, not merely an equal rotation: 350 has to come
  // back as 350, not -10. The pitch of 80 stays short of 90, where yaw and roll can no longer be
  // told apart.
  for (glm::vec3 e : {glm::vec3(10, 20, 30), glm::vec3(350, 45, 5), glm::vec3(80, 200, 0)}) {
    ExpectNear(EulerAngles(Euler(e)), e, 1e-2f);
  }
}

TEST_F(ObjectTest, ChildrenFollowTheirParentAndReparentingKeepsTheWorldPose) {
  SceneObject& parent = CreateObject("parent");
  SceneObject& child = CreateObject("child", &parent.transform());
  child.transform().SetLocalPosition({0, 0, 2});
  parent.transform().SetPosition({1, 0, 0});
  parent.transform().SetEulerAngles({0, 90, 0});
  // The child sits 2 along its parent's forward axis, which the yaw of 90 turns to +X, so 1 + 2
  // gives x = 3.
  ExpectNear(child.transform().position(), {3, 0, 0});
  ExpectNear(child.transform().forward(), {1, 0, 0});
  // Without a second argument the world pose is kept, so the local values are rewritten to match
  // it.
  child.transform().SetParent(nullptr);
  ExpectNear(child.transform().position(), {3, 0, 0});
  ExpectNear(child.transform().forward(), {1, 0, 0});
  // With false the local values are kept instead: (3, 0, 0) is now relative to the parent, and the
  // world pose jumps.
  child.transform().SetParent(&parent.transform(), false);
  ExpectNear(child.transform().localPosition(), {3, 0, 0});
  // glm's constructor takes w first, so this is the identity rotation.
  parent.transform().SetRotation(glm::quat(1, 0, 0, 0));
  // Almost straight up; the small z keeps the direction from being exactly parallel to the up
  // axis. The tilt is about 0.001 / 5 = 0.0002, well inside the tolerance below.
  child.transform().LookAt(child.transform().position() + glm::vec3(0, 5, 0.001f));
  ExpectNear(child.transform().forward(), {0, 1, 0}, 1e-3f);
  parent.transform().SetParent(&child.transform());  // refused: a cycle
  EXPECT_EQ(parent.transform().parent(), nullptr);
}

TEST_F(ObjectTest, AWorldRotationReadOnceFollowsEveryLaterTurnOfItsParents) {
  SceneObject& root = CreateObject("root");
  SceneObject& middle = CreateObject("middle", &root.transform());
  SceneObject& leaf = CreateObject("leaf", &middle.transform());
  Transform& r = root.transform();
  Transform& m = middle.transform();
  Transform& l = leaf.transform();
  l.SetLocalRotation(Euler({0, 30, 0}));
  // Each step turns one transform of the chain after the leaf's world pose was read.
  const std::function<void()> steps[] = {
      [&] { r.SetEulerAngles({0, 90, 0}); },
      [&] { m.SetLocalRotation(Euler({45, 0, 0})); },
      [&] { r.Rotate({0, 0, 20}, true); },
      [&] {
        // Two links of the chain turn with no read in between, so one read of the leaf has to pick
        // up both.
        m.SetLocalRotation(Euler({0, 0, 10}));
        r.SetLocalRotation(Euler({5, 0, 0}));
      },
      [&] { m.SetParent(nullptr); },
      [&] { m.SetParent(&r, false); },
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    (void)l.rotation();
    steps[i]();
    // Rebuilt from the local rotations alone, outermost first, so a stale world rotation in the
    // leaf can't agree with it by chance. The middle's parent is either the root or nothing, which
    // leaves just these two products.
    const glm::quat expected = m.parent() ? r.localRotation() * m.localRotation() * l.localRotation()
                                          : m.localRotation() * l.localRotation();
    ExpectNear(l.forward(), expected * glm::vec3(0, 0, 1));
    ExpectNear(l.up(), expected * glm::vec3(0, 1, 0));
    ExpectNear(l.position(), glm::vec3(l.localToWorldMatrix()[3]));
    // Column 2 of the matrix is the local z axis in world space; nothing here is scaled, so it has
    // unit length and can be compared with forward directly.
    EXPECT_LT(glm::distance(glm::vec3(l.localToWorldMatrix()[2]), l.forward()), 1e-4f) << "step " << i;
  }
}

TEST_F(ObjectTest, LookupsOnSelfChildrenParentsAndTheScene) {
  struct A : Behaviour {};
  struct B : Behaviour {};
  SceneObject& root = CreateObject("root");
  SceneObject& mid = CreateObject("mid", &root.transform());
  SceneObject& leaf = CreateObject("leaf", &mid.transform());
  leaf.AddComponent<A>();
  root.AddComponent<B>();
  leaf.SetTag("Head");
  // The component is two levels down, so the search must go past the direct children.
  EXPECT_NE(root.GetComponentInChildren<A>(), nullptr);
  EXPECT_NE(leaf.GetComponentInParent<B>(), nullptr);
  EXPECT_EQ(root.transform().Find("mid/leaf"), &leaf.transform());
  EXPECT_EQ(FindWithTag("Head"), &leaf);
  // Only the middle object is switched off, yet the leaf below counts as inactive too: the plain
  // lookups skip it and those passed true still find it.
  mid.SetActive(false);
  EXPECT_EQ(root.GetComponentInChildren<A>(), nullptr);
  EXPECT_NE(root.GetComponentInChildren<A>(true), nullptr);
  EXPECT_EQ(FindObject("leaf"), nullptr);
  EXPECT_EQ(FindObjectOfType<A>(), nullptr);
  EXPECT_NE(FindObjectOfType<A>(true), nullptr);
}

TEST_F(ObjectTest, RefsTestFalseOnceTheTargetIsGoneEvenWhenTheSlotIsReused) {
  struct A : Behaviour {};
  SceneObject& o = CreateObject("o");
  Ref<SceneObject> objectRef(o);
  Ref<A> componentRef(o.AddComponent<A>());
  // A reference converts to one of its base type, and As goes back to the derived type.
  Ref<Behaviour> asBase = componentRef;
  EXPECT_TRUE(asBase.As<A>());
  Destroy(o);
  StepFrames(1);
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(componentRef);
  // The new object may take over the freed slot, and the old reference must not come alive on it.
  CreateObject("reuses the slot");
  EXPECT_FALSE(objectRef);
}

TEST_F(ObjectTest, RemovingAComponentRunsItsTeardown) {
  struct Counted : Behaviour {
    int* destroyed;
    explicit Counted(int* d) : destroyed(d) {}
    void OnDestroy() override { ++*destroyed; }
  };
  int destroyed = 0;
  SceneObject& o = CreateObject("o");
  Ref<Counted> c(o.AddComponent<Counted>(&destroyed));
  StepFrames(1);
  // Destroys the component alone; the object stays, so it can be asked for the component
  // afterwards.
  Destroy(*c);
  StepFrames(1);
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(c);
  EXPECT_EQ(o.GetComponent<Counted>(), nullptr);
}

TEST(RefDeathTest, UsingAnEmptyRefStopsWithItsType) {
  Ref<SceneObject> empty;
  // The statement runs in a child process, and the text must match what that process prints as it
  // dies.
  EXPECT_DEATH(empty->name(), "empty Ref");
}

using ObjectDeathTest = ObjectTest;

TEST_F(ObjectDeathTest, UsingARefWhoseTargetWasDestroyedStopsInReleaseBuildsToo) {
  // The suite's usual build defines NDEBUG: the stop is the contract, not a debug assert.
  SceneObject& o = CreateObject("gone");
  Ref<SceneObject> stale(o);
  Destroy(o);
  StepFrames(1);
  // An assertion that ends the test, since the lines after it make sense only for a stale
  // reference.
  ASSERT_FALSE(stale);
  EXPECT_EQ(stale.get(), nullptr) << "testing a stale Ref is always safe";
  // The pattern allows anything before the type name, such as its namespace.
  EXPECT_DEATH(stale->name(), "empty Ref<.*SceneObject");
}

TEST(RandomTest, RangesAndRepeatability) {
  Random::Seed(7);
  std::vector<int> first;
  bool sawMin = false, sawTop = false;
  for (int i = 0; i < 10; ++i) first.push_back(Random::Range(0, 1000));
  for (int i = 0; i < 2000; ++i) {
    // The integer range leaves out its upper end, so 0 to 3 gives 0, 1 or 2; the float range below
    // may include it.
    const int v = Random::Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    const float f = Random::Range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
    sawMin |= v == 0;
    sawTop |= v == 2;
  }
  EXPECT_TRUE(sawMin && sawTop);
  // An empty range gives its lower bound.
  EXPECT_EQ(Random::Range(5, 5), 5);
  // The same seed must replay the first ten values, however many draws were made since.
  Random::Seed(7);
  for (int v : first) EXPECT_EQ(Random::Range(0, 1000), v);
}

TEST(EventTest, ListenersRunInOrderAndChangesDuringInvokeWaitForTheNextCall) {
  Event<int> e;
  std::vector<int> seen;
  Event<int>::ListenerId second = 0;
  e.AddListener([&](int v) { seen.push_back(v); });
  // This listener adds another while the event is being invoked. The first call must not reach the
  // newcomer, so 1 gives 1 and 10 but no 100.
  second = e.AddListener([&](int v) {
    seen.push_back(v * 10);
    e.AddListener([&](int w) { seen.push_back(w * 100); });
  });
  e.Invoke(1);
  EXPECT_EQ(seen, (std::vector<int>{1, 10}));
  // Removing the second listener leaves the first and the one it added, so 2 gives 2 and 200
  // without a 20.
  e.RemoveListener(second);
  seen.clear();
  e.Invoke(2);
  EXPECT_EQ(seen, (std::vector<int>{2, 200}));
}

}  // namespace
}  // namespace fs::test
