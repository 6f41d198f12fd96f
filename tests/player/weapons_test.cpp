/*
 * Exercises the player's weapon rig: which slots a game start grants, how guns come to hand, and
 * how they are dropped, reloaded, paused and thrown. The menu choice, mode and level are set
 * before a scene loads, since loading turns them into owned slots and a firstWeapon. After that,
 * scripted buttons or direct field changes act on the rig and time is stepped before the result is
 * read, because a switch takes longer than one frame. Slot 0 is empty hands and slot 1 the backup.
 */
#include <set>

#include "core/Constants.h"
#include "core/GameStartup.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/prefs/Prefs.h"
#include "player/PlayerTest.h"
#include "player/WeaponPickup.h"
#include "scenes/prefabs/PlayerPrefab.h"

namespace fs::test {
namespace {

class WeaponsTest : public RangeTest {
 protected:
  /// Owned slots of the rig.
  std::set<int> Owned() {
    // A set makes the comparison exact: an unexpected extra slot fails a test as surely as a
    // missing one.
    std::set<int> out;
    for (int i = 0; i < int(weapons().weaponOrder.size()); ++i) {
      if (weapons().Slot(i)->haveWeapon) out.insert(i);
    }
    return out;
  }
  /// Starts the range with the menu's gun; level 1 forces nothing.
  void LoadRangeWithGun(int gun, int level = 1) {
    Constants::gunSelected = gun;
    Constants::levelSelected = level;
    LoadRange();
  }
  void Tap(const char* button) {
    // One frame is enough for the press to be read but not for a weapon switch to end, so callers
    // step further before checking currentWeapon.
    Input::Scripted().TapButton(button);
    StepFrames(1);
  }
};

TEST_F(WeaponsTest, StoryLevelsForceSlotSevenExceptTheNightOpening) {
  struct Case {
    int mode, level;
    bool forced;
  };
  // Level 0 is forced in mode 0 but not in mode 2, which isolates the exception. Levels 1 and 5
  // are unforced, so there the menu's slot 3 stays the first weapon.
  const Case cases[] = {{0, 4, true},  {1, 4, true},  {2, 4, true},  {0, 0, true},  {2, 0, false},
                        {0, 17, true}, {0, 1, false}, {1, 5, false}, {2, 13, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " level " << c.level);
    // Clears what the previous case left behind, and comes first so that the selection made below
    // survives.
    ResetSession();
    Constants::gunSelected = 3;
    ApplyGameStartOptions({c.mode, c.level});
    Load(MissionSceneOfMode(c.mode));
    StepFrames(1);
    EXPECT_EQ(weapons().Slot(7)->haveWeapon, c.forced);
    EXPECT_EQ(weapons().firstWeapon, c.forced ? 7 : 3);
    EXPECT_TRUE(weapons().Slot(c.forced ? 7 : 3)->haveWeapon);
    // Owning the gun and scrolling forward is what brings it up.
    EXPECT_EQ(input().mouseWheel, 1);
  }
}

TEST_F(WeaponsTest, FreeAndVehicleModesOwnTwoGuns) {
  struct Case {
    int mode;
    std::set<int> owned;
    int first;
  };
  // Modes 3 and 4 add slot 10 to the menu gun and start with it, while modes 5 and 6 add the
  // backup but start with the menu gun.
  const Case cases[] = {{3, {3, 10}, 10}, {4, {3, 10}, 10}, {5, {1, 3}, 3}, {6, {1, 3}, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    ResetSession();
    Constants::gunSelected = 3;
    ApplyGameStartOptions({c.mode, 2});
    Load(MissionSceneOfMode(c.mode));
    StepFrames(1);
    EXPECT_EQ(Owned(), c.owned);
    EXPECT_EQ(weapons().firstWeapon, c.first);
    for (int slot : c.owned) EXPECT_TRUE(weapons().Slot(slot)->selectable) << slot;
  }
}

TEST_F(WeaponsTest, TheMenuGunScrollsIntoHandOnceAfterTwoSeconds) {
  LoadRangeWithGun(4);
  EXPECT_EQ(weapons().currentWeapon, 1);
  // Just past the two-second delay, with a little time for the switch. Slots 2 and 3 are not
  // owned, so one scroll from slot 1 lands on 4.
  Step(2.2);
  EXPECT_EQ(weapons().currentWeapon, 4);
  Step(1);
  // The wheel has to return to zero, or the rig would go on scrolling past the gun.
  EXPECT_EQ(input().mouseWheel, 0);
  EXPECT_EQ(weapons().currentWeapon, 4);
}

TEST_F(WeaponsTest, AClaimGivesTheNextSlotAfterTwoAndAHalfSeconds) {
  LoadRangeWithGun(2);
  Step(3);
  // The argument is one below the slot granted: claiming 2 gives slot 3.
  weapons().ClaimGun(2);
  EXPECT_EQ(input().mouseWheel, 0);
  // The checks at 2.4 and 2.6 seconds close in on the delay of two and a half from both sides.
  Step(2.4);
  EXPECT_FALSE(weapons().Slot(3)->haveWeapon);
  Step(0.2);
  EXPECT_TRUE(weapons().Slot(3)->haveWeapon);
  EXPECT_EQ(weapons().firstWeapon, 3);
  EXPECT_EQ(input().mouseWheel, 1);
  Step(1);
  EXPECT_EQ(input().mouseWheel, 0);
  EXPECT_EQ(weapons().currentWeapon, 3);
}

TEST_F(WeaponsTest, TheBackupIsNeverDroppedAndComesBackWhenTheLastGunGoes) {
  for (const bool wounded : {false, true}) {
    SCOPED_TRACE(wounded);
    LoadRangeWithGun(2);
    Step(3);
    ASSERT_EQ(weapons().currentWeapon, 2);
    // Still alive, but with so few hit points that losing the last gun leaves the hands empty
    // instead of bringing up the backup.
    if (wounded) player().hitPoints = 1;
    Tap("Drop Weapon");
    EXPECT_FALSE(weapons().Slot(2)->haveWeapon);
    // The backup is still owned here, so a total of zero shows that it is not counted.
    EXPECT_EQ(weapons().totalWeapons, 0);
    EXPECT_NE(FindObject("WeaponPickup 2"), nullptr);
    Step(1);
    EXPECT_EQ(weapons().currentWeapon, wounded ? 0 : 1);
    // The rest needs the backup in hand, which the wounded player does not have.
    if (wounded) continue;
    Step(1);
    Tap("Drop Weapon");
    EXPECT_TRUE(weapons().Slot(1)->haveWeapon);
    EXPECT_EQ(weapons().currentWeapon, 1);
  }
}

TEST_F(WeaponsTest, DeathDropsTheWeaponInHandOnce) {
  LoadRangeWithGun(2);
  Step(3);
  player().hitPoints = 0;
  // Many frames pass while the player is dead, so a drop repeated on a later frame would show up
  // in the pickup count below.
  Step(1);
  EXPECT_TRUE(weapons().deadDropped);
  EXPECT_FALSE(weapons().Slot(2)->haveWeapon);
  EXPECT_EQ(weapons().currentWeapon, 0);
  EXPECT_EQ(FindObjectsOfType<WeaponPickup>().size(), 2u);  // the range's own and the dropped one
}

TEST_F(WeaponsTest, NextPreviousAndDirectChoice) {
  LoadRangeWithGun(2);
  // Granting slot 4 this early does not disturb the start, since the single scroll from slot 1
  // reaches 2 first.
  weapons().Slot(4)->haveWeapon = true;
  Step(3);
  struct Case {
    const char* button;
    int slot;
  };
  // Each case starts from the slot where the one before ended. From 2, next gives 4 and then wraps
  // to 1; previous wraps back to 4 and then gives 2. Slot 3 is not owned, so choosing it leaves 4
  // in hand.
  const Case cases[] = {{"Select Next Weapon", 4}, {"Select Next Weapon", 1}, {"Select Previous Weapon", 4},
                        {"Select Previous Weapon", 2}, {"Holster Weapon", 0}, {"Select Weapon 4", 4},
                        {"Select Weapon 3", 4}};
  for (const Case& c : cases) {
    Tap(c.button);
    Step(1);
    EXPECT_EQ(weapons().currentWeapon, c.slot) << c.button;
  }
}

TEST_F(WeaponsTest, AReloadMovesTheSameRoundsFromTheReserveToTheClipAsTheReserveHolds) {
  LoadRangeWithGun(3);  // the battle rifle, 25 rounds a clip
  Step(3);
  WeaponBehavior& rifle = *weapons().CurrentWeaponBehaviorComponent;
  ASSERT_EQ(rifle.bulletsPerClip, 25);
  struct Case {
    int left, reserve;
    int leftAfter, reserveAfter;
  };
  // With 11 left, 14 rounds are needed: a reserve of 100 falls to 86, while a reserve of 5 is used
  // up and the clip stops at 16. A full clip or an empty reserve changes nothing.
  const Case cases[] = {{11, 100, 25, 86}, {0, 17, 17, 0}, {11, 5, 16, 0}, {0, 25, 25, 0}, {24, 1, 25, 0},
                        {25, 10, 25, 10}, {3, 0, 3, 0}};
  for (const Case& c : cases) {
    rifle.bulletsLeft = c.left;
    rifle.ammo = c.reserve;
    Tap("Reload");
    Step(rifle.gun.reloadTime + 0.2);
    EXPECT_FALSE(rifle.isReloading());
    EXPECT_EQ(rifle.bulletsLeft, c.leftAfter) << c.left << " + " << c.reserve;
    EXPECT_EQ(rifle.ammo, c.reserveAfter) << c.left << " + " << c.reserve;
  }
}

TEST_F(WeaponsTest, ADirectChoiceBeyondTheLastSlotIsIgnored) {
  LoadRangeWithGun(2);
  // Leaves slots 0 to 8, so button 9 points exactly one past the end, while 8 is the highest valid
  // choice.
  weapons().weaponOrder.resize(9);
  weapons().Slot(8)->haveWeapon = true;
  Step(3);
  Tap("Select Weapon 9");
  Step(1);
  EXPECT_EQ(weapons().currentWeapon, 2);
  Tap("Select Weapon 8");
  Step(1);
  EXPECT_EQ(weapons().currentWeapon, 8);
}

TEST_F(WeaponsTest, PausedGameTimeHoldsTheRigsSoundAndItsInput) {
  LoadRangeWithGun(2);
  Step(3);
  AudioSource& loop = *weapons().aSources[1];
  loop.clip = SoundBank::Get("heartbeat");
  // A looping clip cannot run out by itself, so silence during the pause can only come from the
  // rig.
  loop.loop = true;
  loop.Play();
  // Frames still run at time scale zero, so the rig sees the holster press and has to ignore it.
  Time::SetTimeScale(0);
  Tap("Holster Weapon");
  EXPECT_TRUE(weapons().audioPaused);
  EXPECT_FALSE(loop.isPlaying());
  EXPECT_EQ(weapons().currentWeapon, 2);
  Time::SetTimeScale(1);
  StepFrames(1);
  EXPECT_FALSE(weapons().audioPaused);
  EXPECT_TRUE(loop.isPlaying());
}

TEST_F(WeaponsTest, AnOffhandGrenadeIsThrownOnReleaseAndThePreviousGunReturns) {
  Prefs::SetInt("tutorial", 1);
  LoadRangeWithGun(2);
  Step(3);
  WeaponBehavior& grenades = *weapons().Slot(kGrenadeSlot);
  const int stock = grenades.ammo;
  input().ThrowGrenade(true);
  StepFrames(1);
  EXPECT_TRUE(weapons().pullGrenadeState);
  // The button stays held while the grenade comes to hand; the stock is compared only after the
  // release, which is what spends one.
  Step(0.5);
  EXPECT_EQ(weapons().currentWeapon, kGrenadeSlot);
  input().ThrowGrenade(false);
  StepFrames(1);
  EXPECT_EQ(grenades.ammo, stock - 1);
  EXPECT_NE(FindObject("ThrownGrenade"), nullptr);
  Step(1);
  EXPECT_EQ(weapons().currentWeapon, 2);
  EXPECT_FALSE(weapons().offhandThrowActive);
}

}  // namespace
}  // namespace fs::test

namespace fs::test {
namespace {

TEST_F(WeaponsTest, AGrenadeChoiceShowsTheGrenadeOnlyWhileItHasReserve) {
  LoadRangeWithGun(2);
  Step(3);
  WeaponBehavior& grenades = *weapons().Slot(kGrenadeSlot);
  // With no reserve the choice still settles on grenade 0, but nothing is shown and the gun stays
  // in hand.
  grenades.ammo = 0;
  Tap("Select Next Grenade");
  Step(0.5);
  EXPECT_EQ(weapons().currentGrenade, 0);
  EXPECT_FALSE(weapons().displayingGrenade);
  EXPECT_EQ(weapons().currentWeapon, 2);

  grenades.ammo = 2;
  Tap("Select Next Grenade");
  EXPECT_TRUE(weapons().displayingGrenade);
  Step(0.5);
  EXPECT_EQ(weapons().currentWeapon, kGrenadeSlot);
  // The gun is back a second and a half after the choice, and the display flag is checked a second
  // later, once the switch has ended.
  Step(1);
  EXPECT_EQ(weapons().currentWeapon, 2);
  Step(1);
  EXPECT_FALSE(weapons().displayingGrenade);
}

}  // namespace
}  // namespace fs::test
