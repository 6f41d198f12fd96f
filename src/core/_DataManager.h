#pragma once
// Typed access to the persistent player data: coins, grenades, armour and its level, the
// equipped gun, gun unlocks and several counters. Every property reads or writes the
// preference store directly; nothing is cached. A guarded setter that refuses a value leaves
// the stored one unchanged and reports nothing.
#include <string>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class _DataManager : public Behaviour {
 public:
  /// The last data component that was created; callers test it before use.
  static inline Ref<_DataManager> Instance;

  void Awake() override;
  /// Gun 0 is always unlocked.
  void Start() override;

  // Key names kept on the instance.
  std::string _currentLevelNoPrefKey = "CurrentLevelNo";
  std::string _levelsUnlockedPrefKey = "LevelsUnlocked";
  std::string _rateUsPrefsKey = "Rate Us";
  std::string currentRobotTexture = "Current Robot Texture";

  /// True while no level has ever been completed ("First_session" reads 0).
  bool IsFirstSession() const;
  void SetIsFirstSession(bool value);
  int CurrentLevelNo() const;
  void SetCurrentLevelNo(int value);
  int LevelsUnlocked() const;
  /// Only ever grows: a value not above the stored one is ignored.
  void SetLevelsUnlocked(int value);
  int RateUs() const;
  void SetRateUs(int value);
  int SelectedRobotTexture() const;
  void SetSelectedRobotTexture(int value);
  int EnemyDamage_Multiplier() const;
  void SetEnemyDamage_Multiplier(int value);
  int Speed_Multiplier() const;
  void SetSpeed_Multiplier(int value);
  int Health_Multiplier() const;
  void SetHealth_Multiplier(int value);
  bool UseTimeBooster() const;
  void SetUseTimeBooster(bool value);
  bool UseShieldBooster() const;
  void SetUseShieldBooster(bool value);
  /// The coin balance ("totalCoins").
  int Coins() const;
  void SetCoins(int value);
  /// Adds `amount` (a reward, or a price when negative) to the stored balance, stopping at the
  /// ends of `int` instead of wrapping; returns the new balance. Needs no instance.
  static int AddCoins(int amount);
  int Total_Bonus_Given() const;
  void SetTotal_Bonus_Given(int value);
  /// 0 to 6; other values are ignored.
  float PlayerLevel() const;
  void SetPlayerLevel(float value);
  /// At most 6; larger values are ignored (negative ones are stored).
  int Energy() const;
  void SetEnergy(int value);
  int Environment_Selected() const;
  void SetEnvironment_Selected(int value);
  /// Grenades owned, 0 to 10; other values are ignored.
  int Grenade() const;
  void SetGrenade(int value);
  /// One body armour is owned and not yet used ("jacket").
  bool ArmorEnabled() const;
  void SetArmorEnabled(bool value);
  /// Armour upgrade level, 1 to 5; other values are ignored.
  int ArmorUpgradeValue() const;
  void SetArmorUpgradeValue(int value);
  int Gun_Selected() const;
  void SetGun_Selected(int value);

  void Unlock_Gun(int gunId);
  bool Is_Gun_Unlocked(int gunId) const;
  void SET_BONUS_SHOWN(int _bonusId);
  bool IS_BONUS_SHOWN(int _bonusId) const;
  /// True only when the skin's key holds exactly 1.
  bool Is_Texture_Unlocked(int textureNo) const;
  void Set_Texture_Status(int textureNo, bool isUnlocked);
};

}  // namespace fs
