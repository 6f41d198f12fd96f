/*
 * Gives the player's progress, coins, boosters and equipment typed accessors over the preference
 * store. Getters read the store on each call, so a value changed there directly shows at the next
 * read. Awake publishes the instance and Start makes sure the first gun is unlocked. Setters with
 * a range ignore a value outside it and keep the old one instead of clamping, and only some
 * setters flush the store at once.
 */
#include "core/_DataManager.h"

#include <fmt/format.h>

#include "core/Saturating.h"
#include "platform/prefs/Prefs.h"

namespace fs {
namespace {

// The key texts identify values already saved on players' devices, so changing one leaves the old
// value behind unread.
constexpr const char* kFirstSession = "First_session";
constexpr const char* kEnemyDamageMultiplier = "EnemyDamage_Multiplier";
constexpr const char* kSpeedMultiplier = "Speed_Multiplier";
constexpr const char* kHealthMultiplier = "Health_Multiplier";
constexpr const char* kTimeBooster = "Timer_Booster";
constexpr const char* kShieldBooster = "Shield_Booster";
constexpr const char* kCoins = "totalCoins";
constexpr const char* kTotalBonusGiven = "Total_Bonus_Given";
constexpr const char* kPlayerLevel = "Player_Level";
constexpr const char* kEnergy = "Game_Energy";
constexpr const char* kEnvironment = "Selected_Environment";
constexpr const char* kGrenade = "Grenade";
constexpr const char* kArmor = "jacket";
constexpr const char* kArmorUpgrade = "Armor_Upgrade";
constexpr const char* kSelectedGun = "Selected_Gun";

// Flushes straight after the write, so the value does not wait for a later flush. The level,
// rating and robot texture setters go through here; the other setters only write.
void SetAndFlush(std::string_view key, int value) {
  Prefs::SetInt(key, value);
  Prefs::Flush();
}

}  // namespace

// The instance that wakes last replaces any earlier one.
void _DataManager::Awake() { Instance = this; }

// Runs at every start, which is harmless because unlocking again just stores the same 1.
void _DataManager::Start() { Unlock_Gun(0); }

// The flag is stored inverted: 0 means the first session is still on, 1 that it is over.
bool _DataManager::IsFirstSession() const { return Prefs::GetInt(kFirstSession) == 0; }
void _DataManager::SetIsFirstSession(bool value) { Prefs::SetInt(kFirstSession, value ? 0 : 1); }

int _DataManager::CurrentLevelNo() const { return Prefs::GetInt(_currentLevelNoPrefKey); }
void _DataManager::SetCurrentLevelNo(int value) { SetAndFlush(_currentLevelNoPrefKey, value); }

int _DataManager::LevelsUnlocked() const { return Prefs::GetInt(_levelsUnlockedPrefKey); }
void _DataManager::SetLevelsUnlocked(int value) {
  // Progress only rises: with 8 stored, finishing level 3 again and passing 4 writes nothing, and
  // so does passing 8.
  if (value > LevelsUnlocked()) SetAndFlush(_levelsUnlockedPrefKey, value);
}

int _DataManager::RateUs() const { return Prefs::GetInt(_rateUsPrefsKey); }
void _DataManager::SetRateUs(int value) { SetAndFlush(_rateUsPrefsKey, value); }

int _DataManager::SelectedRobotTexture() const { return Prefs::GetInt(currentRobotTexture); }
void _DataManager::SetSelectedRobotTexture(int value) { SetAndFlush(currentRobotTexture, value); }

int _DataManager::EnemyDamage_Multiplier() const { return Prefs::GetInt(kEnemyDamageMultiplier); }
void _DataManager::SetEnemyDamage_Multiplier(int value) { Prefs::SetInt(kEnemyDamageMultiplier, value); }
int _DataManager::Speed_Multiplier() const { return Prefs::GetInt(kSpeedMultiplier); }
void _DataManager::SetSpeed_Multiplier(int value) { Prefs::SetInt(kSpeedMultiplier, value); }
int _DataManager::Health_Multiplier() const { return Prefs::GetInt(kHealthMultiplier); }
void _DataManager::SetHealth_Multiplier(int value) { Prefs::SetInt(kHealthMultiplier, value); }

bool _DataManager::UseTimeBooster() const { return Prefs::GetInt(kTimeBooster) != 0; }
void _DataManager::SetUseTimeBooster(bool value) { Prefs::SetInt(kTimeBooster, value ? 1 : 0); }
bool _DataManager::UseShieldBooster() const { return Prefs::GetInt(kShieldBooster) != 0; }
void _DataManager::SetUseShieldBooster(bool value) { Prefs::SetInt(kShieldBooster, value ? 1 : 0); }

int _DataManager::Coins() const { return Prefs::GetInt(kCoins); }
void _DataManager::SetCoins(int value) { Prefs::SetInt(kCoins, value); }
int _DataManager::AddCoins(int amount) {
  // The sum stops at the ends of int: 2147483000 plus 1000 stores 2147483647 instead of wrapping
  // to a negative balance. The balance returned is the one stored, so a caller need not read it
  // again.
  const int balance = SaturatingAdd(Prefs::GetInt(kCoins), amount);
  Prefs::SetInt(kCoins, balance);
  return balance;
}

int _DataManager::Total_Bonus_Given() const { return Prefs::GetInt(kTotalBonusGiven); }
void _DataManager::SetTotal_Bonus_Given(int value) { Prefs::SetInt(kTotalBonusGiven, value); }

float _DataManager::PlayerLevel() const { return Prefs::GetFloat(kPlayerLevel, 1.0f); }
void _DataManager::SetPlayerLevel(float value) {
  // Both ends are allowed, fractions included. A NaN fails the comparisons and is dropped like any
  // value out of range.
  if (value >= 0 && value <= 6) Prefs::SetFloat(kPlayerLevel, value);
}

// A player with no stored energy starts with 6, the highest value the setter accepts.
int _DataManager::Energy() const { return Prefs::GetInt(kEnergy, 6); }
void _DataManager::SetEnergy(int value) {
  // A value above 6 is dropped, not capped: setting 7 while 5 is stored leaves 5.
  if (value <= 6) Prefs::SetInt(kEnergy, value);
}

int _DataManager::Environment_Selected() const { return Prefs::GetInt(kEnvironment); }
void _DataManager::SetEnvironment_Selected(int value) { Prefs::SetInt(kEnvironment, value); }

int _DataManager::Grenade() const { return Prefs::GetInt(kGrenade); }
void _DataManager::SetGrenade(int value) {
  // A caller adding several grenades must cap the sum itself: 9 plus 3 makes 12, which is refused,
  // and the count stays 9.
  if (value >= 0 && value <= 10) Prefs::SetInt(kGrenade, value);
}

bool _DataManager::ArmorEnabled() const { return Prefs::GetInt(kArmor) != 0; }
void _DataManager::SetArmorEnabled(bool value) { Prefs::SetInt(kArmor, value ? 1 : 0); }

// The default of 1 is also the lowest value the setter takes, so an armor never upgraded reads as
// the first step.
int _DataManager::ArmorUpgradeValue() const { return Prefs::GetInt(kArmorUpgrade, 1); }
void _DataManager::SetArmorUpgradeValue(int value) {
  if (value >= 1 && value <= 5) Prefs::SetInt(kArmorUpgrade, value);
}

int _DataManager::Gun_Selected() const { return Prefs::GetInt(kSelectedGun); }
void _DataManager::SetGun_Selected(int value) { Prefs::SetInt(kSelectedGun, value); }

// Each gun has its own key, such as "Gun_Unlocked_3" for id 3. The id is not checked against any
// list of guns, and nothing here locks a gun again.
void _DataManager::Unlock_Gun(int gunId) { Prefs::SetInt(fmt::format("Gun_Unlocked_{}", gunId), 1); }
bool _DataManager::Is_Gun_Unlocked(int gunId) const {
  return Prefs::GetInt(fmt::format("Gun_Unlocked_{}", gunId)) != 0;
}

// Marks the bonus for good; no method here clears the mark.
void _DataManager::SET_BONUS_SHOWN(int _bonusId) { Prefs::SetInt(fmt::format("BONUS_{}", _bonusId), 1); }
bool _DataManager::IS_BONUS_SHOWN(int _bonusId) const {
  return Prefs::GetInt(fmt::format("BONUS_{}", _bonusId)) != 0;
}

bool _DataManager::Is_Texture_Unlocked(int textureNo) const {
  // Only an exact 1 counts as unlocked, whereas guns and bonuses accept any value but 0.
  return Prefs::GetInt(fmt::format("robot texture {}", textureNo)) == 1;
}
void _DataManager::Set_Texture_Status(int textureNo, bool isUnlocked) {
  // Unlike a gun, a texture can be locked again by passing false. The key's text, spaces included,
  // must match the one read above.
  Prefs::SetInt(fmt::format("robot texture {}", textureNo), isUnlocked ? 1 : 0);
}

}  // namespace fs
