/*
 * Drives weapon and ammunition pickups on the firing range through stepped frames, then checks the
 * player's weapon slots and which pickup objects remain in the scene. A pickup is set off either
 * by moving it onto the player or by calling PickUpItem directly, and time is stepped afterwards
 * so that removal and weapon switching can finish before the scene is searched. All tests but the
 * last begin with LoadArmed, because pickups ignore use at first and the menu gun takes time to
 * reach the hand.
 */
#include "core/Constants.h"
#include "platform/physics/Rigidbody.h"
#include "player/AmmoPickup.h"
#include "player/PlayerTest.h"
#include "player/WeaponPickup.h"
#include "scenes/prefabs/PlayerPrefab.h"

namespace fs::test {
namespace {

class PickupsTest : public RangeTest {
 protected:
  /// The range with the menu's rifle in hand and the pickups set up.
  void LoadArmed() {
    // The selection has to be in place before LoadRange, which builds the player from it. The
    // three seconds cover both the menu gun's two-second delay and the pickups' first second.
    Constants::gunSelected = 2;
    Constants::levelSelected = 1;
    LoadRange();
    Step(3);
    ASSERT_EQ(weapons().currentWeapon, 2);
  }
  // Searches by name on every call and dereferences the result, so call it only while the pickup
  // is still in the scene.
  WeaponPickup& pickup() { return *Object("WeaponPickup 4").GetComponent<WeaponPickup>(); }
  AmmoPickup& ammo() { return *Object("AmmoPickup").GetComponent<AmmoPickup>(); }
  /// Hands full: the rig carries as many counted weapons as it may.
  void FillHands() {
    // The count is refreshed first, so a slot that a test has just granted is included in the
    // limit.
    weapons().UpdateTotalWeapons();
    weapons().maxWeapons = weapons().totalWeapons;
  }
  /// Puts a pickup on the player, as walking into it would.
  void Touch(SceneObject& o) {
    // A kinematic body is not moved by gravity or collisions, so the pickup stays on the player
    // for the three frames.
    o.GetComponent<Rigidbody>() ? o.GetComponent<Rigidbody>()->SetKinematic(true) : void();
    o.transform().SetPosition(player().transform().position());
    StepFrames(3);
  }
};

TEST_F(PickupsTest, AnOwnedWeaponTopsUpItsReserveByAClip) {
  LoadArmed();
  WeaponBehavior& w = *weapons().Slot(4);
  w.haveWeapon = true;
  // A clip of 6 on a reserve of 10 would make 16, so the expected 12 shows the cap at maxAmmo.
  w.ammo = 10;
  w.maxAmmo = 12;
  w.bulletsPerClip = 6;
  Touch(pickup().gameObject());
  EXPECT_EQ(w.ammo, 12);
  StepFrames(1);
  EXPECT_EQ(FindObject("WeaponPickup 4"), nullptr);
}

TEST_F(PickupsTest, AFullReserveLeavesThePickup) {
  LoadArmed();
  WeaponBehavior& w = *weapons().Slot(4);
  w.haveWeapon = true;
  w.ammo = w.maxAmmo;
  // Plays is a running count, so it is read beforehand and the test looks for a rise of one.
  const size_t full = Plays("maxed_out");
  pickup().PickUpItem();
  StepFrames(1);
  EXPECT_EQ(Plays("maxed_out"), full + 1);
  EXPECT_NE(FindObject("WeaponPickup 4"), nullptr);
}

TEST_F(PickupsTest, FullHandsThrowOutTheGunInHand) {
  LoadArmed();
  FillHands();
  pickup().PickUpItem();
  Step(1);
  EXPECT_FALSE(weapons().Slot(2)->haveWeapon);
  EXPECT_NE(FindObject("WeaponPickup 2"), nullptr);
  EXPECT_TRUE(weapons().Slot(4)->haveWeapon);
  EXPECT_EQ(weapons().currentWeapon, 4);
}

TEST_F(PickupsTest, FullHandsWithTheBackupInHandDropTheNextDroppableGun) {
  LoadArmed();
  // With slots 2 and 6 both owned there are two guns to choose from, and the search from slot 1
  // must settle on 2.
  weapons().Slot(6)->haveWeapon = true;
  Input::Scripted().TapButton("Select Weapon 1");
  Step(1);
  ASSERT_EQ(weapons().currentWeapon, 1);
  FillHands();
  WeaponPickup& taken = pickup();
  taken.PickUpItem();
  // Read before time is stepped, while the pickup object still exists.
  EXPECT_EQ(taken.weaponToDrop, 2);
  Step(1);
  EXPECT_FALSE(weapons().Slot(2)->haveWeapon);
  EXPECT_TRUE(weapons().Slot(6)->haveWeapon);
  EXPECT_NE(FindObject("WeaponPickup 2"), nullptr);
  EXPECT_EQ(weapons().currentWeapon, 4);
}

TEST_F(PickupsTest, AnUnlimitedSupplyStaysAndItsWeaponLeavesNoCopy) {
  LoadArmed();
  pickup().removeOnUse = false;
  pickup().PickUpItem();
  Step(1);
  WeaponBehavior& w = *weapons().Slot(4);
  EXPECT_TRUE(w.haveWeapon);
  EXPECT_TRUE(w.dropWillDupe);
  EXPECT_NE(FindObject("WeaponPickup 4"), nullptr);
  ASSERT_EQ(weapons().currentWeapon, 4);
  // The drop button does nothing for it.
  Input::Scripted().TapButton("Drop Weapon");
  Step(1);
  EXPECT_TRUE(w.haveWeapon);
  // Making room for another weapon, it leaves the inventory quietly.
  FillHands();
  SceneObject& other = MakeWeaponPickup(6);
  other.transform().SetPosition({20, 0.3f, 0});
  runtime().WakePending();
  // Outlasts the second in which the new pickup would ignore use.
  Step(1.1);
  other.GetComponent<WeaponPickup>()->PickUpItem();
  Step(1);
  EXPECT_FALSE(w.haveWeapon);
  EXPECT_FALSE(w.dropWillDupe);
  EXPECT_EQ(FindObject("WeaponPickup 4"), &pickup().gameObject());
  // The one left is the unlimited supply: the pickup for slot 6 was used up, and the weapon from
  // slot 4 left no object behind.
  EXPECT_EQ(FindObjectsOfType<WeaponPickup>().size(), 1u);
  EXPECT_EQ(weapons().currentWeapon, 6);
}

TEST_F(PickupsTest, AmmunitionAlwaysFeedsTheMenuGunAndIsTakenOnce) {
  LoadArmed();
  WeaponBehavior& rifle = *weapons().Slot(2);
  // The reserve starts 40 short and ends 10 short, so one box gives 30 rounds. Touch runs three
  // frames, and the single sound shows that the box is not taken again.
  rifle.ammo = rifle.maxAmmo - 40;
  const size_t before = Plays("pickup");
  Touch(ammo().gameObject());
  EXPECT_EQ(rifle.ammo, rifle.maxAmmo - 10);
  EXPECT_EQ(Plays("pickup"), before + 1);
  EXPECT_EQ(FindObject("AmmoPickup"), nullptr);
}

TEST_F(PickupsTest, PickupsAreInertForTheirFirstSecond) {
  // LoadArmed is not used here because its three seconds would carry the pickups past their inert
  // time.
  Constants::gunSelected = 2;
  LoadRange();
  WeaponBehavior& rifle = *weapons().Slot(2);
  const int reserve = rifle.ammo;
  ammo().PickUpItem();
  pickup().PickUpItem();
  EXPECT_EQ(rifle.ammo, reserve);
  EXPECT_FALSE(weapons().Slot(4)->haveWeapon);
}

}  // namespace
}  // namespace fs::test
