#pragma once
// The first mission's walk through the HUD: twelve steps in a fixed order (look around, move,
// shoot, auto-shoot, change gun, zoom, grenade, then the bullet counter, reload, health bar,
// enemy counter and minimap). Each step shows its hint panel and reveals the control it is
// about; an action step ends when the player uses that control, an information step 2 s after
// its hint shows. After the last one a completion panel shows, "tutorial" is stored as 1 and
// the main menu is loaded.
//
// A step's control only counts once its step has begun: the fire button and the others the
// HUD never hides are on screen from the start, and a press that skipped ahead would run two
// chains of steps and leave hints behind. The tutorial also gives way to the mission's end:
// once an outcome panel shows, it stops where it is and reveals whatever it still held back.
#include <array>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class InputControl;

class Tutorial : public Behaviour {
 public:
  static constexpr int kSteps = 12;
  /// Seconds of game time: from creation to the first step, between the polls of the look
  /// and move steps, before a step's hint shows, an information step's reading time, and the
  /// completion's two waits.
  static constexpr float kStartDelay = 2, kPollPeriod = 2, kHintDelay = 0.5f, kReadTime = 2;
  static constexpr float kCompletionDelay = 2, kCompletionShown = 3.5f;
  /// Smallest look-pad size on both axes (per frame of 1/60 s or longer), and move-stick size
  /// on either axis, that ends the look and move steps.
  static constexpr float kLookThreshold = 1, kMoveThreshold = 0.5f;

  /// Root of the overlay.
  Ref<SceneObject> tutorialObj;
  /// Hint panel of each step.
  Ref<SceneObject> touchPadObj, movementObj, shootObj, autoShootObj, changeGunObj, zoomObj, grenadeObj, bulletsObj,
      reloadObj, healthObj, enemiesCounterObj, miniMapObj;
  /// Completion panel.
  Ref<SceneObject> compeleteObj;
  /// The HUD's controls and readouts each step reveals; the bullet counter is the clip's and
  /// the reserve's readouts together.
  Ref<SceneObject> joyStick, fire, autoShoot, swipeWeapon, zoom, grenade;
  std::vector<Ref<SceneObject>> bulletsCounter;
  Ref<SceneObject> reload, healthBar, enemiesCounte, miniMap;
  /// No step reveals it.
  Ref<SceneObject> crouch;
  /// Panels whose showing means the mission has reached its outcome.
  std::vector<Ref<SceneObject>> outcomePanels;

  /// Entry k is set once step k is done; a step never runs twice.
  std::array<bool, kSteps> controlIndex{};
  /// Found at start through the main camera's camera control.
  Ref<SceneObject> playerObj;
  Ref<InputControl> InputComponent;

  void Start() override;
  void Update() override;

  // Button operations, bound to the HUD controls beside their own action.
  void Shoot() { FinishAction(2); }
  void AutoShoot() { FinishAction(3); }
  void ChangeGun() { FinishAction(4); }
  void Zoom() { FinishAction(5); }
  void Grenade() { FinishAction(6); }
  void Reload() { FinishAction(8); }

  /// The step under way (begun, not finished), or -1 before the first and after the last.
  int CurrentStep() const { return current_; }
  /// The tutorial has stopped for the mission's outcome, or had nothing to teach a player who
  /// has been through it or played a mission before.
  bool Abandoned() const { return abandoned_; }

 private:
  void StartTurorial();
  void Begin(int step);
  void Finish(int step);
  void FinishAction(int step);
  void Abandon();
  /// Reveals the control of `step`.
  void Reveal(int step);
  Ref<SceneObject>& Hint(int step);
  bool LookPassed() const;
  bool MovePassed() const;

  Routine TouchPadMovement();
  Routine PlayerMovement();
  /// Steps 2 to 11: the hint and the control half a second after the step begins; an
  /// information step ends by itself after its reading time.
  Routine ShowStep(int step);
  Routine Completion();

  int current_ = -1;
  bool abandoned_ = false;
  bool leaving_ = false;  // the main menu is on its way
};

}  // namespace fs
