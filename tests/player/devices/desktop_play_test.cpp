// A desktop player in a real window: keys, mouse and pad events pushed into SDL's own queue, as
// the X server would deliver a hand's, through SDL's pump, the input system, the UI and the
// player's rig. The pointer is held while the view is live and given back for the screens; a
// click on a screen button neither turns the view nor fires; the on-screen controls are
// touch's; the pause screen has its keys. Needs a display (Xvfb will do); without one the
// cases are skipped.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Constants.h"
#include "hud/Tutorial.h"
#include "mission/MissionTest.h"
#include "platform/input/SdlDeviceFeed.h"
#include "platform/object/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/PlayerWeapons.h"
#include "player/kit/FPSPlayer.h"
#include "player/devices/WindowedRun.h"
#include "player/kit/WeaponBehavior.h"

namespace fs::test {
namespace {

class DesktopPlayTest : public WindowedMissionTest {
 protected:
  /// The briefing of a level, its accept button showing; the player's own hand from here on.
  void OpenBriefing(int level) {
    OpenMission(0, level);
    Step(MissionBriefing::kAcceptDelay + 0.1);
    ASSERT_TRUE(Located("MissionAccepted"));
  }

  std::optional<glm::vec2> Located(const char* name) { return runtime().GetSystem<UiSystem>()->Locate(name); }
  bool PointerHeld() { return SDL_GetRelativeMouseMode() == SDL_TRUE; }
  bool Paused() { return ui().pause.pauseDialogue && ui().pause.pauseDialogue->activeInHierarchy(); }

  glm::vec3 ViewForward() { return FindWithTag("MainCamera")->transform().forward(); }
  float Yaw() {
    const glm::vec3 f = ViewForward();
    return glm::degrees(std::atan2(f.x, f.z));
  }
  float Pitch() { return glm::degrees(std::asin(ViewForward().y)); }
  WeaponBehavior& InHand() { return *FindObjectOfType<PlayerWeapons>()->CurrentWeaponBehaviorComponent; }

  /// The pointer moves onto a control and clicks it, all within one frame (a quick hand, or
  /// the events of a busy frame).
  void ClickOn(const char* name) {
    const auto at = Located(name);
    ASSERT_TRUE(at.has_value()) << name;
    feed_->MouseMove(*at - pointer_);
    pointer_ = *at;
    feed_->MouseButton(kMouseLeft, true);
    feed_->MouseButton(kMouseLeft, false);
    StepFrames(1);
  }
  void TapKey(KeyCode key) {
    feed_->Key(key, true);
    StepFrames(1);
    feed_->Key(key, false);
    StepFrames(1);
  }
  void TapPad(PadButton button) {
    feed_->PadButton(button, true);
    StepFrames(2);
    feed_->PadButton(button, false);
    StepFrames(2);
  }
  void TouchAt(glm::vec2 normalised) {
    feed_->Touch(0, normalised, InputSystem::TouchEvent::Down);
    StepFrames(1);
    feed_->Touch(0, normalised, InputSystem::TouchEvent::Up);
    StepFrames(2);
  }
  void AttachPad() {
    std::string error;
    ASSERT_TRUE(feed_->AttachPad(error)) << error;
    StepFrames(2);
  }
  // A hand on a device, doing nothing in particular.
  enum class Hand { Keys, Mouse, Pad, Touch };
  void Use(Hand hand) {
    switch (hand) {
      case Hand::Keys: TapKey(KeyCode::W); break;
      case Hand::Mouse:
        feed_->MouseMove({5, 0});
        pointer_ += glm::vec2(5, 0);
        StepFrames(2);
        break;
      case Hand::Pad: TapPad(PadButton::A); break;
      case Hand::Touch: TouchAt({0.1f, 0.1f}); break;
    }
  }
  float ControlsAlpha() {
    const CanvasGroup* group = ui().autoFire.firebuttonNew->GetComponent<CanvasGroup>();
    return group ? group->alpha : 1.f;
  }

  glm::vec2 pointer_{640, 360};  // where the feed's pointer starts
};

TEST_F(DesktopPlayTest, AcceptingTheBriefingByMouseLeavesTheViewAndTheClipAloneThenTheMouseTurnsWithoutLimit) {
  OpenBriefing(2);
  EXPECT_FALSE(PointerHeld()) << "the briefing needs the pointer";
  const float yaw = Yaw(), pitch = Pitch();

  ClickOn("MissionAccepted");
  EXPECT_FALSE(ui().briefing.missionStatement->activeSelf()) << "the click did not accept the mission";
  Step(3);  // the gun comes into hand
  WeaponBehavior& gun = InHand();
  EXPECT_EQ(gun.bulletsLeft, gun.bulletsPerClip) << "the click on ACCEPT fired";
  EXPECT_NEAR(Pitch(), pitch, 0.5f) << "the way to the button tilted the view";
  EXPECT_NEAR(std::remainder(Yaw() - yaw, 360.f), 0, 0.5f) << "the way to the button turned the view";
  EXPECT_TRUE(PointerHeld()) << "play started with the pointer free";

  // 3,000 px to the right turns the view round more than once at the default sensitivity.
  float turned = 0, last = Yaw();
  for (int i = 0; i < 30; ++i) {
    feed_->MouseMove({100, 0});
    StepFrames(1);
    turned += std::fabs(std::remainder(Yaw() - last, 360.f));
    last = Yaw();
  }
  EXPECT_GT(turned, 360);
}

// The completion screen leaves the clock running and the rig in hand; a click on its panel,
// between its buttons, lands on the screen, not on the gun.
TEST_F(DesktopPlayTest, AClickOnTheCompletionScreenIsNoTriggerPull) {
  OpenBriefing(0);
  ClickOn("MissionAccepted");
  Step(3);
  WeaponBehavior& gun = InHand();
  const int clip = gun.bulletsLeft;
  Kill(Constants::totalEnemies);
  ui().GameComplete();
  for (int i = 0; i < 200 && !ui().gameCompleteDialogue->activeInHierarchy(); ++i) Step(0.1);
  ASSERT_TRUE(ui().gameCompleteDialogue->activeInHierarchy());
  StepFrames(2);
  EXPECT_FALSE(PointerHeld()) << "the completion screen needs the pointer";
  const glm::vec2 panel = ui().gameCompleteDialogue->GetComponent<RectTransform>()->screenRect().center();
  feed_->MouseMove(panel - pointer_);
  pointer_ = panel;
  StepFrames(1);
  feed_->MouseButton(kMouseLeft, true);
  Step(0.5);
  feed_->MouseButton(kMouseLeft, false);
  Step(0.5);
  EXPECT_EQ(gun.bulletsLeft, clip) << "a click on the completion screen fired";
  EXPECT_TRUE(ui().gameCompleteDialogue->activeInHierarchy());
}

TEST_F(DesktopPlayTest, PauseKeysOpenAndCloseThePauseScreenAndThePointerFollows) {
  OpenBriefing(2);
  ClickOn("MissionAccepted");
  StepFrames(2);
  ASSERT_TRUE(PointerHeld());
  AttachPad();

  struct Case {
    const char* what;
    std::optional<KeyCode> open, close;
    std::optional<PadButton> padOpen, padClose;
  };
  const Case cases[] = {
      {"P toggles", KeyCode::P, KeyCode::P, {}, {}},
      {"Escape opens and resumes", KeyCode::Escape, KeyCode::Escape, {}, {}},
      {"Start toggles", {}, {}, PadButton::Start, PadButton::Start},
      {"P opens, Escape resumes", KeyCode::P, KeyCode::Escape, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.open ? TapKey(*c.open) : TapPad(*c.padOpen);
    EXPECT_TRUE(Paused());
    EXPECT_EQ(Time::TimeScale(), 0);
    StepFrames(2);
    EXPECT_FALSE(PointerHeld()) << "the pause screen needs the pointer";
    c.close ? TapKey(*c.close) : TapPad(*c.padClose);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Time::TimeScale(), 1);
    StepFrames(2);
    EXPECT_TRUE(PointerHeld());
  }
}

TEST_F(DesktopPlayTest, TheOnScreenControlsAndTheHintsFollowTheDeviceInUse) {
  Prefs::SetInt("IsTurorialPlayed", 0);  // a first mission: the hint band shows with the briefing
  OpenBriefing(0);
  AttachPad();
  const Transform* band = FindObject("TutorialImage")->transform().Find("TutorialHint");
  ASSERT_NE(band, nullptr);
  const Text& hint = *band->Find("Text")->gameObject().GetComponent<Text>();

  struct Case {
    const char* what;
    Hand hand;
    bool controls;
    const char* hintStart;
  };
  const Case cases[] = {
      {"a key", Hand::Keys, false, "Move with W A S D"},
      {"a touch", Hand::Touch, true, "Move with the left stick, look by dragging"},
      {"the pad", Hand::Pad, false, "Move with the left stick, look with the right stick"},
      {"a touch again", Hand::Touch, true, "Move with the left stick, look by dragging"},
      {"the mouse", Hand::Mouse, false, "Move with W A S D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Use(c.hand);
    EXPECT_EQ(hint.text.rfind(c.hintStart, 0), 0u) << hint.text;
    // The stick and the buttons show under the briefing as they do in play.
    EXPECT_EQ(ControlsAlpha(), c.controls ? 1.f : 0.f);
  }
  // In play: the fire button is there to press only for touch.
  ClickOn("MissionAccepted");
  Step(3);
  EXPECT_FALSE(Located("Fire")) << "the touch controls show while the mouse is in use";
  Use(Hand::Touch);
  EXPECT_TRUE(Located("Fire")) << "a touch did not bring the touch controls back";
}

// The mission screen's own buttons are out of reach while the game holds the pointer and the
// touch controls are put away: each has a key and a pad button that clicks it.
TEST_F(DesktopPlayTest, TheKeysAndThePadClickTheMissionButtonsTheHeldPointerCannotReach) {
  Prefs::SetInt(Constants::jacket, 1);
  Prefs::SetInt("HealthPickUpsCount", 5);
  OpenMission(2, 0);  // the night mission: night vision is its own
  Step(MissionBriefing::kAcceptDelay + 0.1);
  ClickOn("MissionAccepted");
  StepFrames(2);
  ASSERT_TRUE(PointerHeld());
  AttachPad();
  FPSPlayer& player = *ui().fps_player_script;

  struct Case {
    const char* what;
    std::optional<KeyCode> key;
    std::optional<PadButton> pad;
    std::function<void()> before;  // sets up what the button acts on
    std::function<bool()> done;    // what a tap on the button does
  };
  const auto armourReady = [this] {
    Prefs::SetInt(Constants::jacket, 1);
    ui().armour.jacketButton->SetActive(true);
    ui().armour.jacket->SetActive(false);
  };
  const auto armourOn = [this] {
    return Prefs::GetInt(Constants::jacket) == 0 && !ui().armour.jacketButton->activeSelf() && ui().armour.jacket->activeSelf();
  };
  const auto hurt = [&player] { player.hitPoints = 40; };
  int packs = 5;
  const auto healed = [&player, &packs] {
    return player.hitPoints > 40 && Prefs::GetInt("HealthPickUpsCount") == --packs;
  };
  bool autoFire = false, night = false;
  const auto fireModeSwitched = [this, &autoFire] { return ui().autoFire.autoShoot == (autoFire = !autoFire); };
  const auto nightSwitched = [this, &night] {
    return ui().nightVision_GB->activeSelf() == (night = !night) &&
           RenderSettings::Of(ui().gameObject().scene()).nightVision == night;
  };
  const Case cases[] = {
      {"J puts the armour on", KeyCode::J, {}, armourReady, armourOn},
      {"the d-pad's left puts the armour on", {}, PadButton::DpadLeft, armourReady, armourOn},
      {"U takes a health pack", KeyCode::U, {}, hurt, healed},
      {"the d-pad's right takes a health pack", {}, PadButton::DpadRight, hurt, healed},
      {"B switches auto fire on", KeyCode::B, {}, {}, fireModeSwitched},
      {"the left stick's click switches it off", {}, PadButton::LeftStick, {}, fireModeSwitched},
      {"the left stick's click switches it on", {}, PadButton::LeftStick, {}, fireModeSwitched},
      {"L switches night vision on", KeyCode::L, {}, {}, nightSwitched},
      {"L switches it off", KeyCode::L, {}, {}, nightSwitched},
      {"the right stick's click switches it on", {}, PadButton::RightStick, {}, nightSwitched},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.before) c.before();
    c.key ? TapKey(*c.key) : TapPad(*c.pad);
    EXPECT_TRUE(c.done());
    EXPECT_TRUE(PointerHeld()) << "the key gave the pointer back";
    EXPECT_FALSE(Located("Fire")) << "the key brought the touch controls back";
  }
}

// A pad player is taught auto fire as the others are: the step's hint names the left stick's
// click, the step waits for it, and the click works the auto switch.
TEST_F(DesktopPlayTest, APadPlayerIsTaughtAutoFireByTheLeftSticksClick) {
  Prefs::SetInt(Constants::turorial, 0);
  OpenBriefing(0);
  ClickOn("MissionAccepted");
  ui().fps_player_script->invulnerable = true;
  AttachPad();
  Tutorial& tutorial = *FindObjectOfType<Tutorial>(true);
  Step(Tutorial::kStartDelay + 0.05);
  ASSERT_EQ(tutorial.CurrentStep(), 0);
  // Look and move with the sticks, then shoot with the trigger.
  const std::vector<std::vector<PadAxis>> sticks = {{PadAxis::RightX, PadAxis::RightY}, {PadAxis::LeftY}};
  for (const std::vector<PadAxis>& axes : sticks) {
    for (PadAxis axis : axes) feed_->PadAxis(axis, 1);
    Step(Tutorial::kPollPeriod);
    for (PadAxis axis : axes) feed_->PadAxis(axis, 0);
    StepFrames(2);
  }
  ASSERT_EQ(tutorial.CurrentStep(), 2);
  Step(Tutorial::kHintDelay + 0.05);
  feed_->PadAxis(PadAxis::RightTrigger, 1);
  StepFrames(2);
  feed_->PadAxis(PadAxis::RightTrigger, 0);
  StepFrames(2);
  ASSERT_EQ(tutorial.CurrentStep(), 3);

  Step(Tutorial::kHintDelay + 0.5);
  ASSERT_EQ(tutorial.CurrentStep(), 3) << "the pad player was let past the auto-fire step";
  ASSERT_TRUE(tutorial.autoShootObj->activeInHierarchy());
  const Text* hint = tutorial.autoShootObj->GetComponentInChildren<Text>();
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->text, "Click the left stick and your gun fires by itself");
  TapPad(PadButton::LeftStick);
  EXPECT_TRUE(tutorial.controlIndex[3]);
  EXPECT_TRUE(ui().autoFire.autoShoot);
}

}  // namespace
}  // namespace fs::test
