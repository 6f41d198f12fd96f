#pragma once
// When a launcher may fire: a magazine of rockets, a reload once it is empty, and a shortest
// time between two shots. Plain bookkeeping over a clock the caller passes in (the launcher
// passes scaled game time, so nothing reloads while the game is paused).
//
// Units: seconds.
namespace fs {

struct FireRulesSetup {
  /// Rockets loaded at once; 0 or less means no magazine (never reloads, only the interval
  /// holds it back), as a vehicle's belt-fed launchers have.
  int magazine = 1;
  /// Seconds from the last rocket of a magazine leaving to the magazine being full again.
  float reloadSeconds = 2.5f;
  /// Seconds that must pass between two shots.
  float minInterval = 0.4f;
};

class FireRules {
 public:
  FireRulesSetup setup;

  FireRules() = default;
  explicit FireRules(FireRulesSetup s) : setup(s) {}

  /// Takes one rocket if a shot at `now` is allowed, and says whether it was.
  bool TryFire(double now);
  /// Rockets left in the magazine at `now` (a finished reload counts as full); -1 without a
  /// magazine.
  int roundsLeft(double now) const;
  /// True from the last rocket of a magazine until its reload is done.
  bool reloading(double now) const;

 private:
  /// The magazine's count at `now`, with a reload that finished by then taken in.
  int Loaded(double now) const;

  int spent_ = 0;  // rockets fired from the current magazine
  double lastShot_ = -1e30;
  double reloadDoneAt_ = 0;
};

}  // namespace fs
