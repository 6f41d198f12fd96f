#pragma once
// The run's shared state: the chosen mode and level, the mission's counters, one-shot flags
// handed between components, and the names of several preference keys.
//
// The state statics are names for the fields of the one `Session` object; they live for the
// whole process and keep their values across scene loads. `ResetSession` puts all of them back
// to their start, once when the app runs and before each test. A `Constants` component placed
// in a scene only re-arms the revive offer when it starts.
#include <string>

#include "core/Session.h"
#include "platform/object/Behaviour.h"

namespace fs {

class Constants : public Behaviour {
 public:
  void Start() override;

  /// The session every state name below refers to.
  static inline Session session;

  /// The caged civilians of the level have been freed.
  static inline bool& freeCivilians = session.freeCivilians;
  /// Rockets per launcher load.
  static inline int& rocketfire = session.rocketfire;
  /// Cover groups of a zombie level, the current one, its zombies and the kills within it.
  static inline int& totalCovers = session.totalCovers;
  static inline int& coverIndex = session.coverIndex;
  static inline int& zombiesInCover = session.zombiesInCover;
  static inline int& tempKillCounter = session.tempKillCounter;
  /// The player's weapon has fired since the weapons started in this mission.
  static inline bool& fired = session.fired;
  /// Prefix of the per-mode progress key ("lastLevelUnlock" + mode index).
  static inline std::string lastLevelUnlock = "lastLevelUnlock";
  /// 0-based level index within the mode, 0 to 20 once a mission has started (see LevelOfMode).
  static inline int& levelSelected = session.levelSelected;
  /// Level counter that decides unlocking; advances modulo `kLevelCounterWrap`, so it passes 20
  /// after the last level.
  static inline int& currentLevel = session.currentLevel;
  static inline int& gunSelected = session.gunSelected;
  /// Enemies that must die in this mission, those killed, and head shots.
  static inline int& totalEnemies = session.totalEnemies;
  static inline int& killCounter = session.killCounter;
  static inline int& headShotCounter = session.headShotCounter;
  /// Of the kills, those by the ridden vehicle's contact.
  static inline int& bikeKillCounter = session.bikeKillCounter;
  /// The low-health revive offer may still be shown.
  static inline bool& oneTime = session.oneTime;
  static inline std::string totalCoins = "totalCoins";
  static inline std::string musicPref = "musicPref";
  static inline std::string soundPref = "soundPref";
  static inline std::string gun2 = "gun2";
  static inline std::string gun1 = "gun1";
  static inline std::string gun3 = "gun3";
  static inline std::string gun0 = "gun0";
  /// See-through rendering of marked targets is on.
  static inline bool& transparent = session.transparent;
  /// Which rewarded video is running: "Double", "Health" or "Free"; "null" when none has.
  static inline std::string& currenctMode = session.currenctMode;
  static inline std::string jacket = "jacket";
  static inline std::string turorial = "tutorial";
  /// Armour strength of this mission, in hit points.
  static inline float& jacketPower = session.jacketPower;
  /// Text of the detailed failure dialogue; empty stands for "not set".
  static inline std::string& missionFailDetails = session.missionFailDetails;
  /// A triggered mine has detonated: the next death is shown as a mine death.
  static inline bool& mine = session.mine;
  /// Mode index of the run, the mirror of the preference int "ChapterSelected".
  static inline int& modeSelection_Index = session.modeSelection_Index;

  /// Puts the whole session back to its start: the app when it runs, and every test fixture.
  static void ResetSession() { session = Session{}; }

  /// The level index within the mode, wrapped into the mode's levels: what a mission plays.
  static int LevelOfMode() { return levelSelected % kLevelsPerMode; }
  /// On to the next level: the only writer that moves the level index and the unlock counter
  /// forward.
  static void AdvanceLevel();
  /// The only writers of the kill and head-shot counters.
  static void CountKills(int kills = 1) { killCounter += kills; }
  static void CountHeadShot() { ++headShotCounter; }
  static void ClearMissionCounters() { killCounter = headShotCounter = bikeKillCounter = 0; }
};

}  // namespace fs
