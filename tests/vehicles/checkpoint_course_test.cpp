// The checkpoints of a ride are passed in order: only the next gate shows, and coming near a
// later one, or being there in something that is not ridden, passes nothing.
#include <vector>

#include <gtest/gtest.h>

#include "platform/object/SceneObject.h"
#include "platform/runtime/Runtime.h"
#include "support/RuntimeTest.h"
#include "vehicles/CheckpointCourse.h"

namespace fs::test {
namespace {

class CheckpointCourseTest : public RuntimeTest {
 protected:
  CheckpointCourseTest() {
    course = &CreateObject("Course").AddComponent<CheckpointCourse>();
    for (int i = 0; i < 3; ++i) {
      SceneObject& gate = CreateObject("Gate", &course->transform());
      gate.transform().SetPosition({0, 0, 50.0f * static_cast<float>(i + 1)});
      course->gates.emplace_back(gate);
    }
    course->riders = {bike, car};
    car->SetActive(false);
    course->onPassed.AddListener([this](int i) { passed.push_back(i); });
  }
  void RideTo(SceneObject& rider, float z) {
    rider.transform().SetPosition({2, 0.6f, z});
    StepFrames(2);
  }
  std::vector<bool> Shown() const {
    std::vector<bool> out;
    for (const auto& g : course->gates) out.push_back(g->activeSelf());
    return out;
  }

  SceneObject* bike = &CreateObject("Bike");
  SceneObject* car = &CreateObject("Car");
  CheckpointCourse* course = nullptr;
  std::vector<int> passed;
};

TEST_F(CheckpointCourseTest, GatesArePassedInOrderAndOnlyTheNextShows) {
  StepFrames(1);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
  // The second gate first: nothing, it is not the next.
  RideTo(*bike, 100);
  EXPECT_EQ(course->Passed(), 0);
  // The put-away car at the first gate passes nothing either.
  car->transform().SetPosition({0, 0.6f, 50});
  RideTo(*bike, 0);
  EXPECT_EQ(course->Passed(), 0);
  RideTo(*bike, 52);
  EXPECT_EQ(course->Passed(), 1);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
  RideTo(*bike, 100);
  RideTo(*bike, 150);
  EXPECT_EQ(passed, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(course->NextGate(), nullptr);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(course->Passed(), course->Total());
}

}  // namespace
}  // namespace fs::test
