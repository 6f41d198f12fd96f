// The view model moves with the gun: the muzzle climbs at each shot, and a reload rolls the gun
// over and sends the left hand down for a magazine, over the gun's own reload time, ending
// where it began.
#include <glm/gtc/quaternion.hpp>

#include "core/Constants.h"
#include "platform/animation/Animation.h"
#include "player/PlayerTest.h"
#include "player/kit/WeaponBehavior.h"

namespace fs::test {
namespace {

class ViewMotionTest : public RangeTest {
 protected:
  // The rig's bone of the view model in hand.
  Transform& Bone(WeaponBehavior& gun, const char* path) {
    Transform* bone = gun.viewMotion->transform().Find(path);
    if (!bone) ADD_FAILURE() << "no bone " << path;
    return *bone;
  }
  static bool Turned(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) < 0.9995f; }
};

TEST_F(ViewMotionTest, AShotKicksTheGunAndAReloadRunsOverTheReloadTimeBackToRest) {
  Constants::gunSelected = 3;
  Constants::levelSelected = 1;
  LoadRange();
  Step(3);
  WeaponBehavior& rifle = *weapons().CurrentWeaponBehaviorComponent;
  ASSERT_TRUE(rifle.viewMotion);
  const std::string rig = "gun_rifle_rig";
  Transform& gun = Bone(rifle, (rig + "/Gun").c_str());
  Transform& leftArm = Bone(rifle, (rig + "/Gun/Arm.L").c_str());
  const glm::quat gunRest = gun.localRotation();
  const glm::vec3 handRest = leftArm.localPosition();

  ASSERT_TRUE(rifle.TryFire());
  Step(0.03);
  EXPECT_TRUE(Turned(gunRest, gun.localRotation())) << "the muzzle climbs";
  Step(0.5);
  EXPECT_FALSE(Turned(gunRest, gun.localRotation())) << "and settles";

  rifle.StartReload();
  ASSERT_TRUE(rifle.isReloading());
  const float reload = rifle.gun.reloadTime;
  // A third of the way through, the left hand is down at the magazine, well off the fore-end.
  Step(reload * 0.35);
  EXPECT_TRUE(Turned(gunRest, gun.localRotation())) << "the gun rolls over";
  EXPECT_GT(glm::distance(leftArm.localPosition(), handRest), 0.1f);
  Step(reload * 0.65 + 0.1);
  EXPECT_FALSE(rifle.isReloading());
  EXPECT_FALSE(Turned(gunRest, gun.localRotation())) << "back level as the reload ends";
  EXPECT_NEAR(glm::distance(leftArm.localPosition(), handRest), 0, 0.005f);
}

}  // namespace
}  // namespace fs::test
