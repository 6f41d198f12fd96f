#include <gtest/gtest.h>

#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"
#include "VehicleRangeTest.h"

namespace fs::test {
namespace {

using Switching = VehicleRangeTest;

// Boarding from foot at each parked vehicle, and getting off again: where the vehicle is put,
// which sets are active, where the player stands after, and the parked vehicle's return.
TEST_F(Switching, BoardingAParkedVehiclePutsTheRiddenOneInItsPlaceAndGettingOffPutsThePlayerAboveIt) {
  struct Case {
    bool bike;
    const char* button;
    float lift;  // metres above the parked vehicle the ridden one is put
  };
  for (const Case c : {Case{true, "SwitchToBike", 0}, Case{false, "SwitchToCar", ControllerSwitchingLogic::kCarDropHeight}}) {
    SCOPED_TRACE(c.button);
    Open();
    SceneObject& stand = parked(c.bike);
    const glm::vec3 at = stand.transform().position();
    const glm::quat heading = stand.transform().rotation();
    WalkTo(at + glm::vec3(1.0f, 0, 0));
    ASSERT_TRUE(button(c.button).activeSelf()) << "standing at it shows its boarding button";
    EXPECT_EQ(switcher().tempVehicleHolder.get(), &stand);

    Tap("Board");
    Transform& ridden = c.bike ? *switcher().realBike : *switcher().realCar;
    EXPECT_TRUE(c.bike ? switcher().isBike_Controller : switcher().isCar_Controller);
    ExpectOneController();
    EXPECT_FALSE(stand.activeSelf()) << "the parked stand-in goes while its vehicle is ridden";
    EXPECT_EQ(switcher().tempVehicleHolder_Position, at);
    // Two frames of falling at most since it was put there.
    EXPECT_NEAR(ridden.position().x, at.x, 0.05f);
    EXPECT_NEAR(ridden.position().z, at.z, 0.05f);
    EXPECT_NEAR(ridden.position().y, at.y + c.lift, 0.1f);
    EXPECT_NEAR(glm::dot(ridden.rotation(), heading), 1, 1e-3f);
    EXPECT_FALSE(body().activeSelf());
    EXPECT_TRUE(ridden.gameObject().activeSelf());
    EXPECT_TRUE(button("SwitchToRFPS").activeSelf());
    EXPECT_FALSE(button(c.button).activeSelf());
    EXPECT_TRUE(drivingControls().activeSelf()) << "the driving controls show while riding";

    // Ride a little way, then get off.
    Step(2);
    const glm::vec3 leftAt = ridden.position();
    Tap("Get Off");
    ExpectOneController();
    EXPECT_TRUE(switcher().isRFPS_Controller);
    EXPECT_TRUE(body().activeSelf());
    EXPECT_FALSE(ridden.gameObject().activeSelf());
    EXPECT_FALSE(drivingControls().activeSelf());
    EXPECT_NEAR(glm::length(body().transform().position() - (leftAt + glm::vec3(0, 2, 0))), 0, 0.15f);
    EXPECT_TRUE(stand.activeSelf());
    EXPECT_EQ(stand.transform().position(), at);
    EXPECT_FALSE(button("SwitchToRFPS").activeSelf());
  }
}

TEST_F(Switching, WalkingOutOfTheBoardingZoneHidesTheButtonAndForgetsTheParkedVehicle) {
  Open();
  WalkTo(kRangeParkedBike + glm::vec3(1, 0, 0));
  ASSERT_TRUE(button("SwitchToBike").activeSelf());
  WalkTo({-30, 0, -20});
  EXPECT_FALSE(button("SwitchToBike").activeSelf());
  EXPECT_FALSE(switcher().tempVehicleHolder);
  // The mount key with no parked bike set: the bike is ridden where it stands.
  const glm::vec3 bikeAt = switcher().realBike->position();
  Input::Scripted().TapKey(KeyCode::Space);
  StepFrames(1);
  EXPECT_TRUE(switcher().isBike_Controller);
  EXPECT_NEAR(glm::length(switcher().realBike->position() - bikeAt), 0, 0.1f);
  EXPECT_TRUE(parked(true).activeSelf());
}

// Space mounts the bike from foot; in a vehicle it is the handbrake and never switches
// vehicle (the car is never left for the bike directly).
TEST_F(Switching, TheMountKeyInTheCarIsTheHandbrake) {
  OpenAndBoard(false, 2);
  ASSERT_TRUE(switcher().isCar_Controller);
  Input::Scripted().HoldKey(KeyCode::Space);
  StepFrames(3);
  EXPECT_TRUE(switcher().isCar_Controller);
  ExpectOneController();
  EXPECT_EQ(car().input.handbrake, 1);
  Input::Scripted().ReleaseKey(KeyCode::Space);
}

// The same key boards and gets off: the press that boards is not also the one that leaves.
TEST_F(Switching, TheBoardingPressDoesNotAlsoGetOff) {
  Open();
  WalkTo(kRangeParkedCar + glm::vec3(1.5f, 0, 0));
  Input::Scripted().HoldKey(KeyCode::F);
  StepFrames(2);
  Input::Scripted().ReleaseKey(KeyCode::F);
  StepFrames(2);
  EXPECT_TRUE(switcher().isCar_Controller);
}

TEST_F(Switching, TheStartDependsOnTheMode) {
  struct Case {
    int mode;
    bool switcherStays;
    bool vehiclesShownAfterAMoment;
  };
  for (const Case c : {Case{0, true, true}, Case{3, true, true}, Case{4, true, false}, Case{5, false, false},
                       Case{6, false, false}}) {
    SCOPED_TRACE(c.mode);
    Open(c.mode);
    Step(2);
    EXPECT_EQ(switcher().gameObject().activeSelf(), c.switcherStays);
    EXPECT_EQ(switcher().bikeCar_SpawnPoints->activeSelf(), c.vehiclesShownAfterAMoment);
    EXPECT_TRUE(body().activeSelf());
  }
}

}  // namespace
}  // namespace fs::test
