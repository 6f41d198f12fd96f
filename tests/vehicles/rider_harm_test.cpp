// A ridden vehicle is where its rider can be hurt: the soldiers see it and shoot it, and their
// hits and its hard crashes cost the rider's own health; put away, the soldiers have the body
// on foot back. On the small baked floor with real physics and real soldiers.
#include <gtest/gtest.h>

#include "npc/NpcTest.h"
#include "npc/RiderTarget.h"
#include "platform/kits/vehicle/CarController.h"
#include "platform/input/Input.h"
#include "platform/kits/vehicle/MotorbikeController.h"
#include "platform/kits/vehicle/WheeledVehicle.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/RiderHarmLinks.h"
#include "scenes/prefabs/CarPrefab.h"
#include "scenes/prefabs/MotorbikePrefab.h"
#include "scenes/prefabs/PlayerPrefab.h"
#include "vehicles/RiderHarm.h"
#include "vehicles/VehicleControls.h"

namespace fs::test {
namespace {

class RiderHarmTest : public NpcTest {
 protected:
  RiderHarmTest() : NpcTest(WallAcrossTheRoad) {}
  static void WallAcrossTheRoad() { Wall({0, 0, 30}, {20, 3, 1}); }
  /// The bike or the car at `at` facing +Z, linked to the fixture's body as the scene builder
  /// links the ridden vehicles; the body is put away, as it is while he rides.
  SceneObject& Ride(bool bike, glm::vec3 at) {
    SceneObject& vehicle = bike ? MakeMotorbike("Bike", at).bike->gameObject() : MakeCar("Car", at).car->gameObject();
    PlayerRig rig;
    rig.body = &player->gameObject();
    rig.player = player;
    LinkRiderHarm(rig, vehicle);
    player->gameObject().SetActive(false);
    return vehicle;
  }
};

// A soldier who sees the ridden vehicle turns on it and fires; his hits cost the rider's hit
// points. Got off (the vehicle put away), the soldier's player is the body on foot again.
TEST_F(RiderHarmTest, SoldiersShootTheRiderAndHaveTheWalkerBackWhenHeGetsOff) {
  for (const bool bike : {true, false}) {
    SCOPED_TRACE(bike ? "bike" : "car");
    AI& soldier = Soldier({0, 0, 12}, 180, {.hitPoints = 100, .shotDamage = 10});
    SceneObject& vehicle = Ride(bike, {0, 0.6f, 0});
    player->hitPoints = 1000;
    EXPECT_EQ(PlayerLink::instance.get(), vehicle.GetComponent<PlayerLink>());
    for (int i = 0; i < 20 && player->hitPoints >= 1000; ++i) Step(0.5);
    EXPECT_LT(player->hitPoints, 1000) << "the rider is hit";
    EXPECT_EQ(soldier.playerTransform.get(), &vehicle.transform());
    EXPECT_EQ(player->transform().position().x, vehicle.transform().position().x) << "the body goes with him";
    // He gets off.
    vehicle.SetActive(false);
    player->gameObject().SetActive(true);
    EXPECT_EQ(PlayerLink::instance.get(), link);
    EXPECT_EQ(soldier.playerTransform.get(), &player->transform());
    EXPECT_EQ(soldier.FPSWalker.get(), link);
    Destroy(soldier.gameObject());
    Destroy(vehicle);
    StepFrames(2);
  }
}

// Driven into a wall, a vehicle costs its rider by the speed the impact took off it: a bump
// nothing, a hard crash much, a harder one more; a soldier run over costs nothing.
TEST_F(RiderHarmTest, ACrashCostsTheRiderByItsSpeedAndABumpOrARunOverSoldierNothing) {
  struct Case {
    bool bike;
    float speed;  // metres per second toward the wall
    bool hurts;
  };
  float hardest[2] = {0, 0};
  for (const Case& c : {Case{true, 3, false}, Case{true, 14, true}, Case{true, 24, true}, Case{false, 3, false},
                        Case{false, 14, true}, Case{false, 24, true}}) {
    SCOPED_TRACE(testing::Message() << (c.bike ? "bike " : "car ") << c.speed << " m/s");
    // Half a metre short of the wall (its face at z = 29.5).
    const float halfLength = c.bike ? 0.95f : 2.1f;
    SceneObject& vehicle = Ride(c.bike, {0, 0.6f, 29.0f - halfLength});
    player->hitPoints = 1000;
    Step(2.1);  // past the settling time after boarding
    vehicle.GetComponent<Rigidbody>()->SetVelocity({0, 0, c.speed});
    Step(1.5);
    const float lost = 1000 - player->hitPoints;
    if (c.hurts) {
      EXPECT_GT(lost, 0);
      EXPECT_GT(lost, hardest[c.bike]) << "harder costs more";
      hardest[c.bike] = lost;
    } else {
      EXPECT_EQ(lost, 0);
    }
    Destroy(vehicle);
    StepFrames(2);
  }
  // Through a soldier standing on the road, well short of the wall.
  AI& soldier = Soldier({0, 0, 8}, 180, {.hitPoints = 100, .shotDamage = 0});
  SceneObject& bike = Ride(true, {0, 0.6f, 0});
  player->hitPoints = 1000;
  Step(2.1);
  bike.GetComponent<Rigidbody>()->SetVelocity({0, 0, 14});
  Step(1);
  EXPECT_EQ(player->hitPoints, 1000);
  EXPECT_EQ(Constants::killCounter, 1) << "he was run over";
  (void)soldier;
}

// The rider's death stops his vehicle: the controls let go and the handbrake holds it, whatever
// the pedals say.
class RiderDeathStop : public RiderHarmTest, public testing::WithParamInterface<bool> {};

TEST_P(RiderDeathStop, TheRidersDeathStopsTheVehicle) {
  SceneObject& vehicle = Ride(GetParam(), {0, 0.6f, -30});
  Step(2.1);
  Input::Scripted().SetAxis("Throttle", 1);
  Step(2);
  auto& wheels = *vehicle.GetComponent<WheeledVehicle>();
  ASSERT_GT(wheels.forwardSpeed(), 3);
  player->ApplyDamage({.amount = player->hitPoints});
  ASSERT_TRUE(player->dead());
  Step(4);
  Input::Scripted().ClearAxis("Throttle");
  EXPECT_TRUE(vehicle.GetComponent<RiderHarm>()->halted());
  EXPECT_FALSE(vehicle.GetComponent<VehicleControls>()->enabled());
  EXPECT_LT(std::abs(wheels.forwardSpeed()), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(BikeAndCar, RiderDeathStop, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Bike" : "Car"; });

}  // namespace
}  // namespace fs::test
