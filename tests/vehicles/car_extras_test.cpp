#include <gtest/gtest.h>

#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "mission/props/MyExplosiveObject.h"
#include "vehicles/RCC_CustomeBrakeLights.h"
#include "vehicles/VehicleLauncher.h"
#include "VehicleRangeTest.h"

namespace fs::test {
namespace {

// Counts the shots it is asked for, as a launcher with no reload would fire them.
class CountingLauncher final : public VehicleLauncher {
 public:
  int shots = 0;
  void Shoot() override { ++shots; }
};

class CarExtras : public VehicleRangeTest {
 protected:
  void Drive() {
    OpenAndBoard(false, 1.5);
    ASSERT_TRUE(switcher().isCar_Controller);
  }
  RCC_CustomeBrakeLights& lights() { return *car().GetComponent<RCC_CustomeBrakeLights>(); }
  bool Lit() {
    bool lit = true, dark = true;
    for (const auto& r : lights().brakeLightsMeshRenderer) {
      lit = lit && r->material.mode == Material::Mode::Emissive;
      dark = dark && r->material.mode != Material::Mode::Emissive;
    }
    EXPECT_TRUE(lit || dark) << "the lamps agree";
    return lit;
  }
};

// The lights follow the brake pedal as the car rolls with the throttle held: lit above 0.1,
// dark below, and exactly 0.1 leaves them as they were.
TEST_F(CarExtras, TheBrakeLightsFollowTheBrakeInputWithATenthLeftAlone) {
  Drive();
  ASSERT_EQ(lights().brakeLightsMeshRenderer.size(), 2u);
  Input::Scripted().SetAxis("Throttle", 1);
  Step(1);
  ASSERT_GT(car().forwardSpeed(), 1);
  EXPECT_FALSE(Lit());
  struct Row {
    float brake;
    bool lit;
  };
  for (const Row row : {Row{0.5f, true}, Row{0.1f, true}, Row{0.05f, false}, Row{0.1f, false}, Row{1.0f, true}, Row{0, false}}) {
    SCOPED_TRACE(row.brake);
    Input::Scripted().SetAxis("Brake", row.brake);
    StepFrames(4);
    EXPECT_EQ(car().brakeInput(), row.brake);
    EXPECT_EQ(Lit(), row.lit);
  }
  Input::Scripted().ClearAxis("Throttle");
  Input::Scripted().ClearAxis("Brake");
}

// While the fire control is held every launcher is asked once a frame; let go, none is.
TEST_F(CarExtras, TheMountedLaunchersAreAskedToShootEveryFrameWhileFireIsHeld) {
  Drive();
  std::vector<CountingLauncher*> launchers;
  for (int i = 0; i < 2; ++i) {
    launchers.push_back(&car().gameObject().AddComponent<CountingLauncher>());
    lights().weaponLauncher.emplace_back(launchers.back());
  }
  Input::Scripted().HoldButton("Vehicle Fire");
  StepFrames(10);
  Input::Scripted().ReleaseButton("Vehicle Fire");
  StepFrames(5);
  for (const CountingLauncher* l : launchers) EXPECT_EQ(l->shots, 10);
  EXPECT_FALSE(lights().isShooting);
}

// Getting off with the trigger held stops the guns.
TEST_F(CarExtras, GettingOffWhileFiringStopsTheGuns) {
  Drive();
  auto& launcher = car().gameObject().AddComponent<CountingLauncher>();
  lights().weaponLauncher.emplace_back(&launcher);
  Input::Scripted().HoldButton("Vehicle Fire");
  StepFrames(3);
  Tap("Get Off");
  Input::Scripted().ReleaseButton("Vehicle Fire");
  EXPECT_FALSE(lights().isShooting);
}

// The roof pods fire real rockets: driven at a gun target and held on the trigger, the car's
// rockets leave from both muzzles in turn and blow the target up (a 400-point jeep takes
// two or more of them).
TEST_F(CarExtras, TheRoofPodsRocketsBlowUpAGunTarget) {
  Drive();
  SceneObject* target = FindObject("GunTarget 1");
  ASSERT_NE(target, nullptr);
  auto* explosive = target->GetComponent<MyExplosiveObject>();
  ASSERT_NE(explosive, nullptr);
  // Put the car facing the target from 30 m, on the ground, and let it settle.
  const glm::vec3 aim = target->transform().position() - glm::vec3(0, 0, 30);
  car().transform().SetPositionAndRotation({aim.x, 0.6f, aim.z}, glm::quat(1, 0, 0, 0));
  car().GetComponent<Rigidbody>()->SetVelocity(glm::vec3(0));
  Step(1);
  Input::Scripted().HoldButton("Vehicle Fire");
  Step(3);
  Input::Scripted().ReleaseButton("Vehicle Fire");
  Step(1);
  EXPECT_TRUE(explosive->detonated) << "hit points left: " << explosive->strength();
}

}  // namespace
}  // namespace fs::test
