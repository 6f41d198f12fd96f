#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"

namespace fs::test {
namespace {

class Bodies : public PhysicsTest {
 protected:
  Rigidbody& Crate(const std::string& name, glm::vec3 position, bool kinematic) {
    SceneObject& o = Object(name, position);
    o.AddComponent<BoxCollider>(glm::vec3(1));
    auto& body = o.AddComponent<Rigidbody>(2.0f);
    body.SetKinematic(kinematic);
    body.SetUseGravity(false);
    return body;
  }
};

TEST_F(Bodies, ImpulseMovesADynamicBodyAndNotAKinematicOne) {
  struct Case {
    ForceMode mode;
    glm::vec3 push;
    float expectedSpeed;  // metres per second along x afterwards, for the 2 kg body
  };
  for (const Case c : {Case{ForceMode::Impulse, {10, 0, 0}, 5}, Case{ForceMode::VelocityChange, {3, 0, 0}, 3}}) {
    Rigidbody& dynamic = Crate("dynamic", {0, 0, 0}, false);
    Rigidbody& kinematic = Crate("kinematic", {0, 0, 10}, true);
    StepFrames(1);
    dynamic.AddForce(c.push, c.mode);
    kinematic.AddForce(c.push, c.mode);
    EXPECT_NEAR(dynamic.velocity().x, c.expectedSpeed, 1e-3f);
    Step(1);
    EXPECT_NEAR(dynamic.transform().position().x, c.expectedSpeed, 0.1f);
    EXPECT_EQ(kinematic.transform().position(), glm::vec3(0, 0, 10));
    Destroy(dynamic.gameObject());
    Destroy(kinematic.gameObject());
    StepFrames(1);
  }
}

TEST_F(Bodies, ForcesGravityAndFreezingShapeTheMotion) {
  Rigidbody& pushed = Crate("pushed", {0, 0, 0}, false);
  Rigidbody& falling = Crate("falling", {10, 0, 0}, false);
  falling.SetUseGravity(true);
  falling.SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation);
  StepFrames(1);
  // A steady 4 N on 2 kg for one second: 2 m/s, 1 m.
  for (int i = 0; i < 50; ++i) {
    pushed.AddForce({4, 0, 0});
    runtime().Frame(0.02);
  }
  EXPECT_NEAR(pushed.velocity().x, 2, 0.05f);
  EXPECT_NEAR(pushed.transform().position().x, 1, 0.06f);
  falling.AddForce({50, 0, 0}, ForceMode::Impulse);
  falling.AddTorque({0, 50, 0}, ForceMode::Impulse);
  Step(1);
  EXPECT_NEAR(falling.transform().position().x, 10, 1e-4f);
  EXPECT_LT(falling.transform().position().y, -4);
  EXPECT_NEAR(glm::length(falling.angularVelocity()), 0, 1e-4f);
}

TEST_F(Bodies, TorqueTurnsTheBodyAboutWorldOrOwnAxes) {
  Rigidbody& world = Crate("world", {0, 0, 0}, false);
  Rigidbody& own = Crate("own", {5, 0, 0}, false);
  own.transform().SetEulerAngles({0, 0, 90});  // its local y lies along world -x
  StepFrames(1);
  world.AddTorque({0, 1, 0}, ForceMode::VelocityChange);
  own.AddRelativeTorque({0, 1, 0}, ForceMode::VelocityChange);
  EXPECT_NEAR(world.angularVelocity().y, 1, 1e-4f);
  EXPECT_NEAR(own.angularVelocity().x, -1, 1e-4f);
}

TEST_F(Bodies, ABodyAddedLaterTakesOverTheStaticCollidersUnderIt) {
  // As an explosion gives each piece a collider and then a new rigid body.
  Box("floor", {0, -0.5f, 0}, {20, 1, 20});
  BoxCollider& piece = Box("piece", {0, 3, 0}, {1, 1, 1});
  StepFrames(2);
  EXPECT_EQ(piece.attachedRigidbody(), nullptr);
  auto& body = piece.gameObject().AddComponent<Rigidbody>(15.0f);
  body.AddForce({0, 10, 0}, ForceMode::VelocityChange);  // before it has joined the world
  StepFrames(1);
  EXPECT_EQ(piece.attachedRigidbody(), &body);
  EXPECT_GT(body.velocity().y, 9);
  Step(4);
  EXPECT_NEAR(piece.transform().position().y, 0.5f, 0.05f);
  // Taking the body away leaves the piece where it lies, static again.
  Destroy(body);
  StepFrames(1);
  EXPECT_EQ(piece.attachedRigidbody(), nullptr);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.gameObject()->name(), "piece");
  EXPECT_FALSE(hit.rigidbody);
}

TEST_F(Bodies, RagdollGoesLimpWhenItsBonesStopBeingKinematic) {
  Box("floor", {0, -0.5f, 0}, {20, 1, 20});
  SceneObject& npc = Object("npc", {0, 0, 0});
  std::vector<Rigidbody*> bones;
  for (glm::vec3 at : {glm::vec3(0, 0.5f, 0), glm::vec3(0.6f, 1.2f, 0), glm::vec3(1.2f, 1.7f, 0)}) {
    SceneObject& bone = CreateObject("bone", &npc.transform());
    bone.transform().SetLocalPosition(at);
    bone.AddComponent<SphereCollider>(0.2f);
    bones.push_back(&bone.AddComponent<Rigidbody>(3.0f));
    bones.back()->SetKinematic(true);
  }
  Step(1);
  EXPECT_NEAR(bones[2]->transform().position().y, 1.7f, 1e-5f);
  for (Rigidbody* b : bones) b->SetKinematic(false);
  bones[2]->AddForce({0, 0, 4}, ForceMode::Impulse);
  Step(3);
  for (Rigidbody* b : bones) EXPECT_NEAR(b->transform().position().y, 0.2f, 0.05f);
  EXPECT_GT(bones[2]->transform().position().z, 0.5f);
}

TEST_F(Bodies, AStaticColliderThatOnlyTurnsStaysTheSameColliderAndLeavesItsNeighbourAsleep) {
  // The scale read back from a turned transform differs from 1 in its last bits at some angles;
  // that is no change of size, so the ball is neither rebuilt nor wakes the crate beside it.
  Box("floor", {0, -0.5f, 0}, {20, 1, 20});
  SceneObject& crate = Object("crate", {0, 0.5f, 0});
  crate.AddComponent<BoxCollider>(glm::vec3(1));
  auto& body = crate.AddComponent<Rigidbody>(2.0f);
  SceneObject& ball = Object("ball", {1.02f, 0.5f, 0});
  ball.AddComponent<SphereCollider>(0.5f);
  Step(4);
  ASSERT_TRUE(body.IsSleeping());
  for (int k = 1; k <= 240; ++k) {
    ball.transform().SetRotation(Euler({0.37f * k, 1.9f * k, 0}));
    StepFrames(1);
    ASSERT_TRUE(body.IsSleeping()) << "woken at frame " << k;
  }
}

}  // namespace
}  // namespace fs::test
