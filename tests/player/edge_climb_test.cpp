// The trigger that arms another: whatever enters it switches the second trigger on, which
// then reports its own entries.
#include <gtest/gtest.h>

#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "player/EdgeClimbTriggerActivate.h"
#include "support/GameTest.h"

namespace fs::test {
namespace {

class EdgeClimbTest : public GameTest {};

TEST_F(EdgeClimbTest, EnteringTheFirstTriggerArmsTheSecond) {
  struct Entries : Behaviour {
    int count = 0;
    void OnTriggerEnter(Collider&) override { ++count; }
  };
  SceneObject& ledge = CreateObject("LedgeTrigger");
  ledge.transform().SetPosition({0, 1, 10});
  auto& ledgeBox = ledge.AddComponent<BoxCollider>(glm::vec3(2, 2, 2));
  ledgeBox.SetTrigger(true);
  ledgeBox.SetEnabled(false);
  auto& ledgeEntries = ledge.AddComponent<Entries>();

  SceneObject& approach = CreateObject("ApproachTrigger");
  approach.transform().SetPosition({0, 1, 0});
  approach.AddComponent<BoxCollider>(glm::vec3(2, 2, 2)).SetTrigger(true);
  approach.AddComponent<EdgeClimbTriggerActivate>().triggerToActivate = ledgeBox;

  // Not the player: anything that enters arms it.
  SceneObject& crate = CreateObject("Crate");
  crate.transform().SetPosition({0, 1, -5});
  crate.AddComponent<Rigidbody>().SetUseGravity(false);
  crate.AddComponent<BoxCollider>(glm::vec3(0.5f, 0.5f, 0.5f));
  StepFrames(2);
  EXPECT_FALSE(ledgeBox.enabled());

  crate.transform().SetPosition({0, 1, 0});
  StepFrames(3);
  EXPECT_TRUE(ledgeBox.enabled());
  crate.transform().SetPosition({0, 1, 10});
  StepFrames(3);
  EXPECT_EQ(ledgeEntries.count, 1);
}

}  // namespace
}  // namespace fs::test
