/*
 * Exercises _DataManager against Prefs, the store behind it: what a fresh store reads, which
 * values the setters refuse, how coin sums stop at the ends of int, and which key a property
 * writes. The tests work on the `data` component that the fixture has already created and started,
 * so they call its setters straight away. Some checks go through the getters and others read Prefs
 * directly, which pins the stored key and encoding as well as the value. The restart test reads
 * back through a second component, so its values can come only from the store.
 */
#include <functional>
#include <limits>

#include "core/_DataManager.h"
#include "platform/prefs/Prefs.h"
#include "support/GameTest.h"

namespace fs::test {
namespace {

class DataManagerTest : public GameTest {
 protected:
  // The stepped frame lets Start run; the first test depends on it for gun 0's stored unlock flag.
  DataManagerTest() : data(CreateObject("Data").AddComponent<_DataManager>()) { StepFrames(1); }
  _DataManager& data;
};

TEST_F(DataManagerTest, FreshStoreReadsItsDefaultsAndGunZeroIsUnlockedOnStart) {
  EXPECT_EQ(_DataManager::Instance.get(), &data);
  EXPECT_TRUE(data.IsFirstSession());
  EXPECT_EQ(data.Energy(), 6);
  EXPECT_EQ(data.ArmorUpgradeValue(), 1);
  EXPECT_FLOAT_EQ(data.PlayerLevel(), 1.0f);
  EXPECT_EQ(data.Coins(), 0);
  EXPECT_TRUE(data.Is_Gun_Unlocked(0));
  EXPECT_EQ(Prefs::GetInt("Gun_Unlocked_0"), 1);
  EXPECT_FALSE(data.Is_Gun_Unlocked(1));
}

TEST_F(DataManagerTest, GuardedSettersKeepTheOldValueOutsideTheirRange) {
  struct Row {
    const char* name;
    // Int and float properties share one table by passing through float. The int(v) casts drop
    // fractions, so rows for int properties must use whole numbers.
    std::function<void(float)> set;
    std::function<float()> get;
    float before;
    float value;
    float expected;
  };
  // Rows sit on and just past the limits: grenades keep 4 when given 11 or -1 but take 10 and 0.
  // Energy refuses 7 yet stores -3, so it has no guard at zero. Unlocked levels only rise: 3 after
  // 5 leaves 5.
  const Row rows[] = {
      {"Grenade 11", [&](float v) { data.SetGrenade(int(v)); }, [&] { return float(data.Grenade()); }, 4, 11, 4},
      {"Grenade -1", [&](float v) { data.SetGrenade(int(v)); }, [&] { return float(data.Grenade()); }, 4, -1, 4},
      {"Grenade 10", [&](float v) { data.SetGrenade(int(v)); }, [&] { return float(data.Grenade()); }, 4, 10, 10},
      {"Grenade 0", [&](float v) { data.SetGrenade(int(v)); }, [&] { return float(data.Grenade()); }, 4, 0, 0},
      {"Energy 7", [&](float v) { data.SetEnergy(int(v)); }, [&] { return float(data.Energy()); }, 3, 7, 3},
      {"Energy -3", [&](float v) { data.SetEnergy(int(v)); }, [&] { return float(data.Energy()); }, 3, -3, -3},
      {"Armour 0", [&](float v) { data.SetArmorUpgradeValue(int(v)); }, [&] { return float(data.ArmorUpgradeValue()); }, 3, 0, 3},
      {"Armour 6", [&](float v) { data.SetArmorUpgradeValue(int(v)); }, [&] { return float(data.ArmorUpgradeValue()); }, 3, 6, 3},
      {"Armour 5", [&](float v) { data.SetArmorUpgradeValue(int(v)); }, [&] { return float(data.ArmorUpgradeValue()); }, 3, 5, 5},
      {"Level 6.5", [&](float v) { data.SetPlayerLevel(v); }, [&] { return data.PlayerLevel(); }, 2, 6.5f, 2},
      {"Level 6", [&](float v) { data.SetPlayerLevel(v); }, [&] { return data.PlayerLevel(); }, 2, 6, 6},
      {"Level -0.5", [&](float v) { data.SetPlayerLevel(v); }, [&] { return data.PlayerLevel(); }, 2, -0.5f, 2},
      {"Unlocked 3 after 5", [&](float v) { data.SetLevelsUnlocked(int(v)); }, [&] { return float(data.LevelsUnlocked()); }, 5, 3, 5},
      {"Unlocked 7 after 5", [&](float v) { data.SetLevelsUnlocked(int(v)); }, [&] { return float(data.LevelsUnlocked()); }, 5, 7, 7},
  };
  for (const Row& r : rows) {
    // The starting value passes through the same guarded setter, so it must itself be acceptable.
    // This also fixes the order of the two "Unlocked" rows: with 7 stored first, setting 5 would
    // be refused and the other row would read 7.
    r.set(r.before);
    r.set(r.value);
    EXPECT_FLOAT_EQ(r.get(), r.expected) << r.name;
  }
}

TEST_F(DataManagerTest, AddedCoinsStopAtTheEndsOfInt) {
  constexpr int kTop = std::numeric_limits<int>::max();
  constexpr int kBottom = std::numeric_limits<int>::min();
  struct Row {
    int before;
    int amount;
    int after;
  };
  // kTop - 100 plus 500 would pass the top by 400 and gives kTop; kBottom + 10 minus 100 would
  // pass the bottom by 90 and gives kBottom. The last row shows that a negative balance is kept,
  // not raised to zero.
  const Row rows[] = {
      {500, 300, 800},     {800, -300, 500},          {kTop - 100, 500, kTop},
      {kTop, kTop, kTop},  {kBottom + 10, -100, kBottom}, {-20, 10, -10},
  };
  for (const Row& r : rows) {
    data.SetCoins(r.before);
    EXPECT_EQ(_DataManager::AddCoins(r.amount), r.after) << r.before << " + " << r.amount;
    EXPECT_EQ(data.Coins(), r.after) << r.before << " + " << r.amount;
  }
}

TEST_F(DataManagerTest, PropertiesUseTheirOwnKeys) {
  data.SetIsFirstSession(false);
  // The flag is stored inverted: ending the first session writes 1, which fits a fresh store
  // reading as a first session.
  EXPECT_EQ(Prefs::GetInt("First_session"), 1);
  EXPECT_FALSE(data.IsFirstSession());

  data.SetRateUs(1);
  data.SetSelectedRobotTexture(3);
  data.SetCurrentLevelNo(7);
  data.SetCoins(950);
  data.SetArmorEnabled(true);
  data.SetGun_Selected(2);
  data.SetUseTimeBooster(true);
  data.SET_BONUS_SHOWN(12);
  EXPECT_EQ(Prefs::GetInt("Rate Us"), 1);
  EXPECT_FALSE(Prefs::HasKey("RateUs"));
  EXPECT_EQ(Prefs::GetInt("Current Robot Texture"), 3);
  EXPECT_EQ(Prefs::GetInt("CurrentLevelNo"), 7);
  EXPECT_EQ(Prefs::GetInt("totalCoins"), 950);
  EXPECT_EQ(Prefs::GetInt("jacket"), 1);
  EXPECT_EQ(Prefs::GetInt("Selected_Gun"), 2);
  EXPECT_EQ(Prefs::GetInt("Timer_Booster"), 1);
  EXPECT_TRUE(data.IS_BONUS_SHOWN(12));
  EXPECT_EQ(Prefs::GetInt("BONUS_12"), 1);

  data.Set_Texture_Status(4, true);
  EXPECT_EQ(Prefs::GetInt("robot texture 4"), 1);
  // Written past the setter, which takes only a bool. A stored 2 reads as locked, so being
  // non-zero is not enough to unlock a texture.
  Prefs::SetInt("robot texture 2", 2);
  EXPECT_FALSE(data.Is_Texture_Unlocked(2));
  EXPECT_TRUE(data.Is_Texture_Unlocked(4));
}

TEST_F(DataManagerTest, ValuesSurviveARestart) {
  data.SetCoins(1200);
  data.SetGrenade(3);
  Relaunch();
  auto& again = CreateObject("Data").AddComponent<_DataManager>();
  StepFrames(1);
  EXPECT_EQ(again.Coins(), 1200);
  EXPECT_EQ(again.Grenade(), 3);
}

}  // namespace
}  // namespace fs::test
