/*
 * Checks which trigger and collision messages colliders deliver, and to whom, by comparing the
 * strings a ContactLog gathered on an object with an exact list. The tests build a small scene,
 * step it, and mostly change something before they read the logs. An exact list also fails on a
 * repeated or missing message, not just on a wrong one. Loops that rebuild the same scene destroy
 * their objects and step one frame before the next pass, so that nothing old overlaps the new
 * volume.
 */
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"

namespace fs::test {
namespace {

class Contacts : public PhysicsTest {};

/// How a kinematic probe that sits inside a trigger volume stops overlapping it.
enum class Leave { MoveOut, DisableProbe, DeactivateProbe, DestroyProbe, DisableVolume };

TEST_F(Contacts, TriggerReportsEnterAndExitOnceEach) {
  for (Leave leave : {Leave::MoveOut, Leave::DisableProbe, Leave::DeactivateProbe, Leave::DestroyProbe,
                      Leave::DisableVolume}) {
    SCOPED_TRACE(static_cast<int>(leave));
    BoxCollider& volume = Box("volume", {0, 0, 0}, {2, 2, 2});
    volume.SetTrigger(true);
    auto& volumeLog = volume.gameObject().AddComponent<ContactLog>();
    // At x = -5 the capsule reaches to -4.6, well clear of the volume's face at -1, so the enter
    // can only come from the later move to the origin.
    SceneObject& probe = Object("probe", {-5, 0, 0});
    probe.AddComponent<CapsuleCollider>(0.4f, 1.8f);
    probe.AddComponent<Rigidbody>().SetKinematic(true);
    auto& probeLog = probe.AddComponent<ContactLog>();
    StepFrames(3);
    probe.transform().SetPosition({0, 0, 0});
    StepFrames(5);
    ASSERT_EQ(volumeLog.events, std::vector<std::string>{"enter probe"});
    EXPECT_EQ(probeLog.events, std::vector<std::string>{"enter volume"});
    switch (leave) {
      case Leave::MoveOut: probe.transform().SetPosition({5, 0, 0}); break;
      case Leave::DisableProbe: probe.GetComponent<CapsuleCollider>()->SetEnabled(false); break;
      case Leave::DeactivateProbe: probe.SetActive(false); break;
      case Leave::DestroyProbe: Destroy(probe); break;
      case Leave::DisableVolume: volume.SetEnabled(false); break;
    }
    // Only the volume's log is read from here on, because in the DestroyProbe case the probe's log
    // goes away with its object.
    StepFrames(5);
    EXPECT_EQ(volumeLog.events, (std::vector<std::string>{"enter probe", "exit probe"}));
    Destroy(volume.gameObject());
    // A probe that was destroyed above must not be passed to Destroy again through its dead
    // reference.
    if (leave != Leave::DestroyProbe) Destroy(probe);
    StepFrames(1);
  }
}

TEST_F(Contacts, StaticColliderMovedIntoATriggerIsReported) {
  // A query right after a move brings the query index up to date at once and leaves Bullet's
  // bounds to the step: the step must still see the move.
  for (bool queried : {false, true}) {
    SCOPED_TRACE(queried ? "queried after each move" : "not queried");
    BoxCollider& volume = Box("volume", {0, 0, 0}, {2, 2, 2});
    volume.SetTrigger(true);
    auto& log = volume.gameObject().AddComponent<ContactLog>();
    BoxCollider& crate = Box("crate", {10, 0, 0}, {1, 1, 1});
    StepFrames(2);
    // At 0.5 the crate spans 0 to 1, inside the volume that ends at 1; at 10 it starts at 9.5 and
    // is out again.
    for (float x : {0.5f, 10.0f}) {
      crate.transform().SetPosition({x, 0, 0});
      RaycastHit hit;
      if (queried) {
        EXPECT_TRUE(Physics::Raycast({x, 5, 0}, {0, -1, 0}, hit));
      }
      StepFrames(2);
    }
    EXPECT_EQ(log.events, (std::vector<std::string>{"enter crate", "exit crate"}));
    Destroy(volume.gameObject());
    Destroy(crate.gameObject());
    StepFrames(1);
  }
}

TEST_F(Contacts, FallingBoxCollidesOnceAndBothSidesAreTold) {
  Box("floor", {0, -0.5f, 0}, {20, 1, 20});
  auto& floorLog = FindObject("floor")->AddComponent<ContactLog>();
  // The collider sits on a child: its messages go to the child and to the body's object.
  SceneObject& crate = Object("crate", {0, 2, 0});
  auto& body = crate.AddComponent<Rigidbody>(5.0f);
  auto& crateLog = crate.AddComponent<ContactLog>();
  SceneObject& shell = CreateObject("shell", &crate.transform());
  shell.AddComponent<BoxCollider>(glm::vec3(1));
  auto& shellLog = shell.AddComponent<ContactLog>();
  // The box's underside starts 1.5 m above the floor's top at 0, so it has time to land and settle
  // with its centre at 0.5.
  Step(3);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
  EXPECT_NEAR(body.velocity().y, 0, 0.05f);
  // The floor is told the name of the child that holds the collider, not of the object that holds
  // the body.
  EXPECT_EQ(floorLog.events, std::vector<std::string>{"collide shell"});
  EXPECT_EQ(crateLog.events, std::vector<std::string>{"collide floor"});
  EXPECT_EQ(shellLog.events, std::vector<std::string>{"collide floor"});
  ASSERT_EQ(crateLog.collisions.size(), 1u);
  const Collision& hit = crateLog.collisions[0];
  EXPECT_EQ(hit.collider->gameObject().name(), "floor");
  EXPECT_EQ(hit.thisCollider.get(), shell.GetComponent<BoxCollider>());
  ASSERT_FALSE(hit.contacts.empty());
  // The normal points from the floor towards the receiver, hence +1 in y.
  EXPECT_NEAR(hit.contacts[0].normal.y, 1, 1e-3f);
  EXPECT_GT(hit.relativeVelocity.y, 3);  // the floor came up at the falling crate
  EXPECT_GT(hit.impulse.y, 0);
}

/// How a falling box and the floor below it are kept apart, if at all.
enum class Apart { No, Pair, Layers, PairThenRestored };

TEST_F(Contacts, IgnoredPairsAndLayersPassThroughEachOther) {
  struct Case {
    Apart apart;
    bool fallsThrough;
  };
  for (const Case c : {Case{Apart::No, false}, Case{Apart::Pair, true}, Case{Apart::Layers, true},
                       Case{Apart::PairThenRestored, false}}) {
    SCOPED_TRACE(static_cast<int>(c.apart));
    BoxCollider& floor = Box("floor", {0, -0.5f, 0}, {20, 1, 20}, 8);
    SceneObject& crate = Object("crate", {0, 2, 0}, 9);
    auto& box = crate.AddComponent<BoxCollider>(glm::vec3(1));
    crate.AddComponent<Rigidbody>();
    auto& log = crate.AddComponent<ContactLog>();
    runtime().WakePending();
    if (c.apart == Apart::Pair || c.apart == Apart::PairThenRestored) Physics::IgnoreCollision(box, floor);
    if (c.apart == Apart::PairThenRestored) Physics::IgnoreCollision(box, floor, false);
    if (c.apart == Apart::Layers) Physics::IgnoreLayerCollision(8, 9);
    Step(2);
    // A box that landed rests at 0.5, while one that fell through is far below -1, the floor's
    // underside, after two seconds.
    EXPECT_EQ(crate.transform().position().y < -1, c.fallsThrough);
    EXPECT_EQ(log.events.empty(), c.fallsThrough);
    // Ignoring layers goes by layer number, so destroying the two objects does not undo it. Left
    // on, it would make the PairThenRestored case fall through.
    Physics::IgnoreLayerCollision(8, 9, false);
    Destroy(crate);
    Destroy(floor.gameObject());
    StepFrames(1);
  }
}

TEST_F(Contacts, ColliderAddedToAnObjectDestroyedInTheSameFrameNeverJoins) {
  SceneObject& doomed = Object("doomed", {0, 0, 5});
  doomed.AddComponent<BoxCollider>(glm::vec3(1)).SetTrigger(true);
  doomed.AddComponent<Rigidbody>();
  Destroy(doomed);
  StepFrames(2);
  RaycastHit hit;
  // Asks for triggers explicitly, since the doomed box is one and a ray that skipped triggers
  // would miss it even if it had joined.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Physics::kAllLayers, QueryTriggers::Collide));
}

TEST_F(Contacts, ExitHookThatDisablesAnotherTriggerIsSafe) {
  // A hook that switches colliders off while messages are being delivered.
  struct Switcher final : Behaviour {
    Ref<Collider> target;
    void OnTriggerEnter(Collider&) override {
      if (target) target->SetEnabled(false);
    }
  };
  BoxCollider& a = Box("a", {-0.6f, 0, 0}, {1, 1, 1});
  a.SetTrigger(true);
  BoxCollider& b = Box("b", {0.6f, 0, 0}, {1, 1, 1});
  b.SetTrigger(true);
  auto& aLog = a.gameObject().AddComponent<ContactLog>();
  SceneObject& probe = Object("probe", {0, 0, 0});
  // A radius of 0.3 reaches 0.2 m into each box, whose inner faces are at -0.1 and 0.1, so the
  // probe overlaps both at once.
  probe.AddComponent<SphereCollider>(0.3f);
  probe.AddComponent<Rigidbody>().SetKinematic(true);
  probe.AddComponent<Switcher>().target = Ref<Collider>(a);
  StepFrames(3);
  // The probe entered both; its hook switched `a` off, so `a` has seen its exit too.
  EXPECT_EQ(aLog.events, (std::vector<std::string>{"enter probe", "exit probe"}));
  EXPECT_FALSE(a.isInWorld());
}

}  // namespace
}  // namespace fs::test
