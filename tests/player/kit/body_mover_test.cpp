/*
 * Drives the player's body on the range with scripted input and checks where the body and the
 * camera end up after standing, walking, jumping, crouching and recoil. Each test loads the range
 * and steps half a second before it measures, so that its baseline is taken from a body at rest.
 */
#include "player/PlayerTest.h"
#include "npc/kit/PlayerLink.h"
#include "player/kit/FPSRigidBodyWalker.h"

namespace fs::test {
namespace {

class BodyMoverTest : public RangeTest {
 protected:
  FPSRigidBodyWalker& walker() { return *FindObjectOfType<FPSRigidBodyWalker>(); }
  glm::vec3 feet() { return player().transform().position(); }
};

TEST_F(BodyMoverTest, TheBodyStandsWalksWhereTheViewFacesAndJumps) {
  LoadRange();
  Step(0.5);
  EXPECT_TRUE(walker().grounded);
  EXPECT_NEAR(feet().y, 0, 0.05f);
  EXPECT_NEAR(camera().position().y, feet().y + walker().eyeHeight(), 0.05f);

  // Facing +X, "Forward" walks along +X.
  camera().SetLocalRotation(Euler({0, 90, 0}));
  const glm::vec3 start = feet();
  Input::Scripted().HoldButton("Forward");
  Step(1);
  Input::Scripted().ReleaseButton("Forward");
  const glm::vec3 walked = feet() - start;
  // The walk lasts one second, so metres covered compare directly with walkSpeed; the factor 0.6
  // leaves room for getting under way.
  EXPECT_GT(walked.x, 0.6f * walker().walkSpeed);
  EXPECT_NEAR(walked.z, 0, 0.2f);

  Step(0.5);
  Input::Scripted().TapButton("Jump");
  Step(0.2);
  EXPECT_FALSE(walker().grounded);
  EXPECT_GT(feet().y, 0.3f);
  Step(1.5);
  EXPECT_TRUE(walker().grounded);
}

TEST_F(BodyMoverTest, CrouchingLowersTheViewAndSlowsTheWalk) {
  LoadRange();
  Step(0.5);
  const float standing = camera().position().y;
  input().Crouch(true);
  Step(0.5);
  EXPECT_LT(camera().position().y, standing - 0.5f);
  EXPECT_TRUE(PlayerLink::instance->crouched);  // the NPCs see the stance
  const glm::vec3 start = feet();
  Input::Scripted().HoldButton("Forward");
  Step(1);
  Input::Scripted().ReleaseButton("Forward");
  // Again one second of walking, so the distance is a speed, with 10% of tolerance over
  // crouchSpeed.
  EXPECT_LT(glm::length(feet() - start), walker().crouchSpeed * 1.1f);
}

TEST_F(BodyMoverTest, RecoilKicksTheViewAndWearsOff) {
  LoadRange();
  Step(0.5);
  const float pitch = camera().forward().y;
  // Writing recoilY directly tests the view's response and recovery without a shot.
  look().recoilY = 3;
  StepFrames(1);
  EXPECT_GT(camera().forward().y, pitch + 0.02f);
  Step(1);
  EXPECT_NEAR(look().recoilY, 0, 0.01f);
  EXPECT_NEAR(camera().forward().y, pitch, 0.005f);
}

}  // namespace
}  // namespace fs::test
