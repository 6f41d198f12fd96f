#include "hud/Tutorial.h"

#include <cmath>

#include "core/Constants.h"
#include "mission/SceneUIManager.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "player/InputControl.h"
#include "player/kit/CameraControl.h"

namespace fs {
namespace {

// Each step's routine, by the name it runs under.
constexpr std::array<const char*, Tutorial::kSteps> kRoutineNames = {
    "TouchPadMovement", "PlayerMovement", "ShootOn",  "AutoShootOn", "ChangeGunOn", "ZoomOn",
    "GrenadeOn",        "BulletsOn",      "ReloadOn", "healthOn",    "EnemiesOn",   "MiniMapOn"};

constexpr bool IsInformationStep(int step) { return step == 7 || step == 9 || step == 10 || step == 11; }
constexpr int kGrenadeStep = 6;

// The action steps a player finishes with the keyboard, the mouse or the pad, through the
// named input of the step's control (the touch controls hold the same names): the screen's
// buttons are a touch player's, and put away for the others.
bool UsedThroughInput(int step) {
  switch (step) {
    case 2: return Input::GetButtonDown("Fire1");
    case 4:
      if (Input::GetButtonDown("Select Next Weapon") || Input::GetButtonDown("Select Previous Weapon")) return true;
      for (const char* slot : {"Select Weapon 1", "Select Weapon 2", "Select Weapon 3", "Select Weapon 4",
                               "Select Weapon 5", "Select Weapon 6", "Select Weapon 7", "Select Weapon 8",
                               "Select Weapon 9", "Select Weapon 0"}) {
        if (Input::GetButtonDown(slot)) return true;
      }
      return false;
    case 5: return Input::GetButtonDown("Zoom");
    case 6: return Input::GetButtonDown("Grenade");
    case 8: return Input::GetButtonDown("Reload");
    default: return false;
  }
}

void Show(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void Tutorial::Start() {
  // A player who has been through it, or has played a mission before (any mission button
  // stores the same key), is not taught again: he gets his controls back at once, and the
  // walk's ending never takes him off a replayed level to the menu.
  if (Prefs::GetInt(Constants::turorial) != 0) {
    Abandon();
    return;
  }
  if (SceneObject* camera = FindWithTag("MainCamera")) {
    if (auto* control = camera->GetComponent<CameraControl>()) playerObj = control->playerObj;
  }
  if (playerObj) InputComponent = playerObj->GetComponent<InputControl>();
  if (!InputComponent) Log::Trace("Tutorial: no player input found; the look and move steps never pass");
  Invoke("StartTurorial", kStartDelay, [this] { StartTurorial(); });
}

void Tutorial::Update() {
  if (abandoned_ || leaving_) return;
  for (const Ref<SceneObject>& panel : outcomePanels) {
    if (panel && panel->activeInHierarchy()) {
      Abandon();
      return;
    }
  }
  if (current_ < 0) return;
  if (UsedThroughInput(current_)) FinishAction(current_);
}

void Tutorial::StartTurorial() {
  for (const Ref<SceneObject>& readout : bulletsCounter) Show(readout, false);
  Show(tutorialObj, true);
  Begin(0);
}

void Tutorial::Begin(int step) {
  current_ = step;
  const std::string name = kRoutineNames[step];
  if (step == 0) {
    StartRoutine(name, TouchPadMovement());
  } else if (step == 1) {
    StartRoutine(name, PlayerMovement());
  } else {
    StartRoutine(name, ShowStep(step));
  }
}

void Tutorial::Finish(int step) {
  if (controlIndex[step]) return;
  controlIndex[step] = true;
  Show(Hint(step), false);
  if (step + 1 < kSteps) {
    Begin(step + 1);
  } else {
    current_ = -1;
    StartRoutine("Completion", Completion());
  }
}

void Tutorial::FinishAction(int step) {
  // Before its step a press is the control's own business only (see the header).
  if (abandoned_ || current_ != step) return;
  Finish(step);
}

void Tutorial::Abandon() {
  abandoned_ = true;
  StopAllRoutines();
  CancelInvoke();
  for (int step = 0; step < kSteps; ++step) {
    if (!controlIndex[step]) Reveal(step);
  }
  current_ = -1;
  Show(tutorialObj, false);
}

void Tutorial::Reveal(int step) {
  switch (step) {
    case 0: break;  // the look pad is always there
    case 1: Show(joyStick, true); break;
    case 2: Show(fire, true); break;
    case 3: Show(autoShoot, true); break;
    case 4: Show(swipeWeapon, true); break;
    case 5: Show(zoom, true); break;
    case 6: Show(grenade, true); break;
    case 7:
      for (const Ref<SceneObject>& readout : bulletsCounter) Show(readout, true);
      break;
    case 8: Show(reload, true); break;
    case 9: Show(healthBar, true); break;
    case 10: Show(enemiesCounte, true); break;
    case 11: Show(miniMap, true); break;
    default: break;
  }
}

Ref<SceneObject>& Tutorial::Hint(int step) {
  std::array<Ref<SceneObject>*, kSteps> hints = {&touchPadObj, &movementObj,  &shootObj,  &autoShootObj,
                                                 &changeGunObj, &zoomObj,     &grenadeObj, &bulletsObj,
                                                 &reloadObj,    &healthObj,   &enemiesCounterObj, &miniMapObj};
  return *hints[step];
}

bool Tutorial::LookPassed() const {
  if (!InputComponent) return false;
  // The look pad's values are per frame: above 60 frames a second even the fastest swipe reads
  // below 1, so they are taken as over a frame of 1/60 s there.
  const float frames = Time::SmoothDeltaTime() * 60;
  const float perSixtieth = frames > 0 && frames < 1 ? 1 / frames : 1;
  return std::abs(InputComponent->lookX) * perSixtieth >= kLookThreshold &&
         std::abs(InputComponent->lookY) * perSixtieth >= kLookThreshold;
}

bool Tutorial::MovePassed() const {
  return InputComponent &&
         (std::abs(InputComponent->moveX) >= kMoveThreshold || std::abs(InputComponent->moveY) >= kMoveThreshold);
}

// The look pad's hint is part of the overlay: it shows as soon as the overlay does.
Routine Tutorial::TouchPadMovement() {
  while (!controlIndex[0]) {
    co_await Seconds(kPollPeriod);
    // Only the values of the poll's own frame count, not a swipe between two polls.
    if (LookPassed()) Finish(0);
  }
}

Routine Tutorial::PlayerMovement() {
  while (!controlIndex[1]) {
    co_await Seconds(kPollPeriod);
    Show(movementObj, true);
    Reveal(1);
    if (MovePassed()) Finish(1);
  }
}

Routine Tutorial::ShowStep(int step) {
  co_await Seconds(kHintDelay);
  // The HUD shows the grenade button only while there are grenades to throw; without any the
  // step has nothing to teach and would never end.
  if (step == kGrenadeStep && !(grenade && grenade->activeSelf())) {
    Log::Trace("Tutorial: no grenades to throw, the grenade step is passed over");
    Finish(step);
    co_return;
  }
  Reveal(step);
  // Done before its hint was due (a press at once): the hint has nothing left to ask for.
  if (controlIndex[step]) co_return;
  Show(Hint(step), true);
  if (!IsInformationStep(step)) co_return;
  co_await Seconds(kReadTime);
  Finish(step);
}

Routine Tutorial::Completion() {
  co_await Seconds(kCompletionDelay);
  Show(compeleteObj, true);
  co_await Seconds(kCompletionShown);
  Show(tutorialObj, false);
  if (SceneUIManager* ui = SceneUIManager::instance.get()) Show(ui->loadingCover.loading, true);
  leaving_ = true;
  Runtime::Get().scenes().LoadSceneAsync("MainMenu");
  Prefs::SetInt("tutorial", 1);
}

}  // namespace fs
