#pragma once
// What the player, the NPCs and the props tell the running mission: that it is won or lost,
// and that a kill or a head shot wants its feedback. The mission controller implements it and
// attaches itself when it wakes; without one in the scene (menus, unit scenes) every call is
// skipped. It sits this low so that nothing below the mission depends on the mission screen.
#include "platform/object/Ref.h"

namespace fs {

class MissionOutcome {
 public:
  /// The mission of the current scene, or nullptr when there is none or its owner is gone.
  static MissionOutcome* Current();
  /// Makes `outcome` the current mission for as long as `owner` lives.
  static void Attach(Object& owner, MissionOutcome& outcome);

  /// The mission is won: the completion sequence starts.
  virtual void GameComplete() = 0;
  /// The player died: the failure dialogue follows.
  virtual void GameOver() = 0;
  /// A level rule failed; `Constants::missionFailDetails` holds the reason.
  virtual void GameOverDetail() = 0;
  /// Feedback of a head shot (the counter is already raised).
  virtual void HeadShot() = 0;
  /// Feedback of a kill.
  virtual void SimpleKIllImage() = 0;
  /// An enemy is about to be counted as killed: a scripted aim moment lets go of the camera.
  virtual void EnemyKilled() = 0;
  /// The kill that reached the level's enemy total: the level's rule decides the outcome.
  virtual void LastEnemyKilled() = 0;

 protected:
  ~MissionOutcome() = default;

 private:
  static inline Ref<Object> owner_;
  static inline MissionOutcome* outcome_ = nullptr;
};

}  // namespace fs
