#pragma once
// The run's shared state: the chosen mode and level, the mission's counters, one-shot flags
// handed between components, and the names of several preference keys.
//
// The statics live for the whole process and keep their values across scene loads; they take
// their initial values once and the game never resets them as a whole. A `Constants` component
// placed in a scene only re-arms the revive offer when it starts.
#include <string>

#include "platform/object/Behaviour.h"

namespace fs {

class Constants : public Behaviour {
 public:
  void Start() override;

  /// The caged civilians of the level have been freed.
  static inline bool freeCivilians = false;
  /// Rockets per launcher load.
  static inline int rocketfire = 4;
  /// Cover groups of a zombie level, the current one, its zombies and the kills within it.
  static inline int totalCovers = 0;
  static inline int coverIndex = 0;
  static inline int zombiesInCover = 0;
  static inline int tempKillCounter = 0;
  /// The player's weapon has fired since the weapons started in this mission.
  static inline bool fired = false;
  /// Prefix of the per-mode progress key ("lastLevelUnlock" + mode index).
  static inline std::string lastLevelUnlock = "lastLevelUnlock";
  /// 0-based level index within the mode, 0 to 20 once a mission has started.
  static inline int levelSelected = 0;
  /// Level counter that decides unlocking; advances modulo 25, so it passes 20 after the last level.
  static inline int currentLevel = 0;
  static inline int gunSelected = 0;
  /// Enemies that must die in this mission, those killed, and head shots.
  static inline int totalEnemies = 0;
  static inline int killCounter = 0;
  static inline int headShotCounter = 0;
  /// The low-health revive offer may still be shown.
  static inline bool oneTime = true;
  static inline std::string totalCoins = "totalCoins";
  static inline std::string musicPref = "musicPref";
  static inline std::string soundPref = "soundPref";
  static inline std::string gun2 = "gun2";
  static inline std::string gun1 = "gun1";
  static inline std::string gun3 = "gun3";
  static inline std::string gun0 = "gun0";
  /// See-through rendering of marked targets is on.
  static inline bool transparent = false;
  /// Which rewarded video is running: "Double", "Health" or "Free"; "null" when none has.
  static inline std::string currenctMode = "null";
  static inline std::string jacket = "jacket";
  static inline std::string turorial = "tutorial";
  /// Armour strength of this mission, in hit points.
  static inline float jacketPower = 0;
  /// Text of the detailed failure dialogue; empty stands for "not set".
  static inline std::string missionFailDetails;
  /// A triggered mine has detonated: the next death is shown as a mine death.
  static inline bool mine = false;
  /// Mode index of the run, the mirror of the preference int "ChapterSelected".
  static inline int modeSelection_Index = 0;

  /// Puts every static back to its initial value. Only tests call it, to isolate cases; the
  /// game never does.
  static void ResetForTests();
};

}  // namespace fs
