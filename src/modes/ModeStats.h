#pragma once
// What an endless match (the free mode and the zombie mode) has come to, for the run's report:
// the handlers and the zombies, civilians and coins write it as they go. Like the session state
// it outlives the scene, so the report still reads the last match once its scene has gone.
namespace fs {

struct ModeStats {
  /// A match of an endless mode began in this run.
  bool played = false;
  /// The handler's kill count.
  int killCount = 0;
  /// Of those, the civilians the bike ran over (free mode).
  int bikeKills = 0;
  /// Head shots of the match.
  int headShots = 0;
  int coinsCollected = 0;
  /// Most zombies alive at once (zombie mode).
  int maxAlive = 0;
  bool playerDied = false;
  /// Seconds of game time from the start of the match to the player's death.
  double diedAt = 0;

  /// The match of the current scene.
  static ModeStats& Current();
  /// A new match begins: everything back to zero.
  static void Begin();
  /// Once a frame during the match: takes the head shots counted so far and notes the
  /// player's death when it happens.
  static void Watch();
};

}  // namespace fs
