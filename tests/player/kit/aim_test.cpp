/*
 * Follows the aim ray and the gun in hand through their effects on the range: crosshair colour,
 * auto-fire, defusing, damage, reloading, melee and the scope. Tests point the camera with AimAt
 * and then step frames, because the results are worked out during the frame and not by the call. A
 * test that wants a particular gun sets levelSelected and gunSelected before LoadRange, then waits
 * for the gun to come up.
 */
#include "core/Constants.h"
#include "npc/kit/PlayerLink.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Image.h"
#include "player/PlayerTest.h"
#include "player/kit/WeaponEffects.h"

namespace fs::test {
namespace {

class AimTest : public RangeTest {
 protected:
  // Looks the weapon up afresh on each call. A reference kept across a gun change would still name
  // the old gun, so take one only after the change is over.
  WeaponBehavior& inHand() { return *weapons().CurrentWeaponBehaviorComponent; }
  glm::vec4 crosshair() { return inHand().crossHair->color; }
  glm::vec3 At(std::string_view name) { return Object(name).transform().position(); }
};

constexpr glm::vec4 kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kWhite{1, 1, 1, 1};

TEST_F(AimTest, TheCrosshairShowsWhatTheAimRayHits) {
  LoadRange();
  SceneObject& grabbable = CreateObject("LooseGun");
  grabbable.SetTag("Ign");
  grabbable.transform().SetPosition({0, 1, -10});
  grabbable.AddComponent<BoxCollider>(glm::vec3(1, 1, 1));
  // This object was made after the range had loaded, so it is woken by hand before the first ray
  // is cast.
  runtime().WakePending();
  struct Case {
    const char* target;
    glm::vec4 colour;
  };
  // Order matters: the green row comes last, and the check after the loop expects that green to
  // stay when the ray hits nothing.
  const Case cases[] = {{"Soldier", kRed}, {"Zombie", kRed}, {"Civilian", kRed}, {"Companion", kWhite},
                        {"Crate", kWhite}, {"LooseGun", kGreen}};
  for (const Case& c : cases) {
    // Raised again before each row, so the green row shows that its own frame cleared the hint and
    // the others show that theirs left it alone.
    hud->grabHint = true;
    AimAt(At(c.target));
    StepFrames(1);
    EXPECT_EQ(crosshair(), c.colour) << c.target;
    EXPECT_EQ(hud->grabHint, c.colour != kGreen) << c.target;
  }
  // Nothing under the aim: the colour stays.
  AimAt(camera().position() + glm::vec3(0, 10, 1));
  StepFrames(1);
  EXPECT_EQ(crosshair(), kGreen);
}

TEST_F(AimTest, AutoFireShootsLivingTargetsAtTheWeaponsOwnRate) {
  LoadRange();
  hud->autoFire = true;
  // Cleared first, so that finding it true later proves auto-fire set it.
  Constants::fired = false;
  Constants::totalEnemies = 2;
  const int clip = inHand().bulletsLeft;
  AimAt(At("Companion"));
  Step(1);
  EXPECT_EQ(inHand().bulletsLeft, clip);
  EXPECT_FALSE(Constants::fired);

  AimAt(At("Soldier"));
  // One second at the rate below makes 4 shots, and the tolerance of 1 allows for a shot falling
  // at either end of it.
  Step(1);
  // The pistol fires every 0.25 s.
  EXPECT_NEAR(clip - inHand().bulletsLeft, 4, 1);
  EXPECT_TRUE(Constants::fired);
  EXPECT_GT(Taken(Object("Soldier")), 0);
}

TEST_F(AimTest, HoldingTheAimOnATimeBombDefusesItAndLookingAwayResetsIt) {
  LoadRange();
  auto& bomb = *Object("TimeBomb").GetComponent<RangeTimeBomb>();
  AimAt(At("TimeBomb"));
  StepFrames(1);
  EXPECT_TRUE(bomb.isDefusing);
  EXPECT_TRUE(bomb.hasStartedDefusing);
  // A frame whose ray hits nothing changes nothing.
  AimAt(camera().position() + glm::vec3(0, 10, 1));
  StepFrames(1);
  EXPECT_TRUE(bomb.isDefusing);
  EXPECT_EQ(bomb.resets, 0);
  // Unlike the empty sky, the crate is something other than the bomb for the ray to hit, and that
  // is what ends the defusing, with a single reset.
  AimAt(At("Crate"));
  StepFrames(1);
  EXPECT_FALSE(bomb.isDefusing);
  EXPECT_FALSE(bomb.hasStartedDefusing);
  EXPECT_EQ(bomb.resets, 1);
}

TEST_F(AimTest, FiringEmptiesTheClipThenReloadsFromTheReserve) {
  Constants::levelSelected = 1;
  Constants::gunSelected = 2;
  LoadRange();
  Step(3);  // the scroll brings the menu gun up
  WeaponBehavior& rifle = inHand();
  ASSERT_EQ(rifle.weaponNumber, 2);
  AimAt(At("Crate"));
  const int reserve = rifle.ammo;
  // The game has already run for 3 seconds, so a shootStartTime past 3 must come from these shots.
  input().Fire(true);
  // Time enough for a full clip plus half a second to spare, with the trigger held to the end. The
  // reload is looked for only after the release.
  Step(rifle.gun.fireRate * rifle.bulletsPerClip + 0.5);
  EXPECT_EQ(rifle.bulletsLeft, 0);
  // The NPCs heard the shots.
  EXPECT_GT(PlayerLink::instance->shootStartTime, 3);
  EXPECT_TRUE(PlayerLink::instance->hasWeapon);
  EXPECT_FLOAT_EQ(Taken(Object("Crate")), float(rifle.gun.damage * rifle.bulletsPerClip));
  // The view kicked up while firing.
  EXPECT_GT(look().recoilY, 0);
  input().Fire(false);
  StepFrames(1);
  EXPECT_TRUE(rifle.isReloading());
  EXPECT_TRUE(hud->reloading);
  Step(rifle.gun.reloadTime + 0.1);
  EXPECT_EQ(rifle.bulletsLeft, rifle.bulletsPerClip);
  // The clip was empty, so the reserve pays for all of it.
  EXPECT_EQ(rifle.ammo, reserve - rifle.bulletsPerClip);
  EXPECT_FALSE(hud->reloading);
}

TEST_F(AimTest, AMeleeSwingHitsWhatIsWithinReachWithItsOwnDamage) {
  LoadRange();
  SceneObject& crate = Object("Crate");
  crate.transform().SetPosition(camera().position() + glm::vec3(0, 0, 1.2f));
  AimAt(crate.transform().position());
  Input::Scripted().TapButton("Melee Attack");
  Step(0.1);
  EXPECT_TRUE(inHand().meleeActive);
  Step(0.5);
  EXPECT_FALSE(inHand().meleeActive);
  // The swing lasts many frames, but the total must equal one blow, so damage may land only once.
  EXPECT_FLOAT_EQ(Taken(crate), inHand().offhandMeleeDamage);
  EXPECT_TRUE(crate.GetComponentsInChildren<ImpactMark>(true).empty());
}

TEST_F(AimTest, AScopedGunShowsItsScopeAndNarrowsTheView) {
  Constants::levelSelected = 1;
  Constants::gunSelected = 5;
  LoadRange();
  Step(3);
  ASSERT_EQ(inHand().weaponNumber, 5);
  input().ZoomOn();
  // A second gives the view time to settle to within half a degree of the gun's zoomFov.
  Step(1);
  EXPECT_TRUE(player().zoomed);
  EXPECT_TRUE(player().zoomImage->activeSelf());
  EXPECT_TRUE(hud->run);
  EXPECT_NEAR(FindObjectOfType<CameraControl>()->fieldOfView, inHand().gun.zoomFov, 0.5f);
  input().ZoomOn();
  Step(1);
  EXPECT_FALSE(player().zoomed);
  EXPECT_FALSE(player().zoomImage->activeSelf());
  EXPECT_TRUE(input().sprintHold);
}

}  // namespace
}  // namespace fs::test
