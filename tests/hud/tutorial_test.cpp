// The first mission's tutorial inside the real mission scene: its twelve steps by the player's
// own inputs, what a control used out of its step does, its giving way to the mission's end,
// and the levels that have it.
#include <functional>
#include <string>
#include <vector>

#include "core/_DataManager.h"
#include "hud/Tutorial.h"
#include "mission/MissionTest.h"
#include "platform/input/Input.h"
#include "platform/object/Transform.h"
#include "platform/runtime/Runtime.h"
#include "player/kit/FPSPlayer.h"

namespace fs::test {
namespace {

class TutorialTest : public MissionTest {
 protected:
  static bool Shown(const Ref<SceneObject>& object) { return object && object->activeInHierarchy(); }
  /// The ring that marks `control` while its hint shows.
  static Ref<SceneObject> RingOf(const Ref<SceneObject>& control) {
    Transform* ring = control ? control->transform().Find("TutorialRing") : nullptr;
    return ring ? &ring->gameObject() : nullptr;
  }
  static ScriptedInput& scripted() { return Input::Scripted(); }
  static Tutorial* Find() { return FindObjectOfType<Tutorial>(true); }
  Tutorial& tutorial() { return *Find(); }

  /// The first mission of `mode`, with grenades to throw, its briefing accepted, the player
  /// unhurt by the soldiers who notice him, and the tutorial on its first step.
  void StartTutorial(int mode = 0) {
    Prefs::SetInt("tutorial", 0);  // a new player: nobody has pressed a mission button yet
    Prefs::SetInt("Grenade", 3);
    if (_DataManager::Instance) _DataManager::Instance->SetGrenade(3);
    StartMission(mode, 0);
    ASSERT_TRUE(Find());
    ui().fps_player_script->invulnerable = true;
    Step(Tutorial::kStartDelay + 0.05);
    ASSERT_EQ(tutorial().CurrentStep(), 0);
  }
  /// Looks with the pad's right stick, as held at the next poll.
  void Look(float x, float y) {
    scripted().SetPadAxis(PadAxis::RightX, x);
    scripted().SetPadAxis(PadAxis::RightY, y);
  }
  /// Passes the steps before `step` by the inputs each asks for.
  void AdvanceTo(int step) {
    while (tutorial().CurrentStep() < step && tutorial().CurrentStep() >= 0) Complete(tutorial().CurrentStep());
  }
  /// Passes `step`, which is under way, by its input.
  void Complete(int step) {
    switch (step) {
      case 0:
        Look(1, 1);
        Step(Tutorial::kPollPeriod);
        Look(0, 0);
        break;
      case 1:
        scripted().SetAxis("Vertical", 1);
        Step(Tutorial::kPollPeriod);
        scripted().ClearAxis("Vertical");
        break;
      default:
        Step(Tutorial::kHintDelay + 0.05);
        if (const char* button = ButtonOf(step)) {
          ASSERT_TRUE(Press(button)) << button;
        } else {
          Step(Tutorial::kReadTime);
        }
    }
    ASSERT_TRUE(tutorial().controlIndex[step]) << "step " << step;
  }
  /// Runs frame by frame until `done` holds, at most `most` seconds; the seconds it took.
  double SecondsUntil(const std::function<bool()>& done, double most) {
    int frames = 0;
    while (!done() && frames * kFrame < most) {
      StepFrames(1);
      ++frames;
    }
    return frames * kFrame;
  }
  static const char* ButtonOf(int step) {
    constexpr const char* kButtons[Tutorial::kSteps] = {nullptr, nullptr, "Fire", "AutoShoot", "GunChange", "Zoom",
                                                        "Grenade", nullptr, "Reload", nullptr, nullptr, nullptr};
    return kButtons[step];
  }
};

// A player on the keyboard and mouse has the touch controls put away: each action step ends
// by the key or button the device has for it, and the fire-mode key works the auto switch.
TEST_F(TutorialTest, TheActionStepsEndByTheKeysAndTheMouseToo) {
  StartTutorial();
  AdvanceTo(2);
  struct Case {
    int step;
    std::function<void()> press, release;
  };
  const Case cases[] = {
      {2, [] { scripted().HoldMouseButton(kMouseLeft); }, [] { scripted().ReleaseMouseButton(kMouseLeft); }},
      {3, [] { scripted().TapKey(KeyCode::B); }, [] {}},
      {4, [] { scripted().Scroll(1); }, [] {}},
      {5, [] { scripted().HoldMouseButton(kMouseRight); }, [] { scripted().ReleaseMouseButton(kMouseRight); }},
      {6, [] { scripted().HoldKey(KeyCode::G); }, [] { scripted().ReleaseKey(KeyCode::G); }},
      {8, [] { scripted().TapKey(KeyCode::R); }, [] {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    AdvanceTo(c.step);
    ASSERT_EQ(tutorial().CurrentStep(), c.step);
    Step(Tutorial::kHintDelay + 0.05);
    c.press();
    StepFrames(2);
    c.release();
    StepFrames(2);
    EXPECT_TRUE(tutorial().controlIndex[c.step]);
    if (c.step == 3) {
      EXPECT_TRUE(ui().autoFire.autoShoot) << "the fire-mode key did not work the auto switch";
    }
  }
}

// A press the moment a step begins ends it before its hint is due: the hint never shows.
TEST_F(TutorialTest, AStepDoneAtOnceLeavesNoHintBehind) {
  StartTutorial();
  AdvanceTo(2);
  ASSERT_TRUE(Press("Fire"));
  ASSERT_TRUE(tutorial().controlIndex[2]);
  Step(Tutorial::kHintDelay + 0.1);
  EXPECT_FALSE(Shown(tutorial().shootObj)) << "the hint of a finished step came up after it";
}

TEST_F(TutorialTest, TwelveStepsByThePlayersInputsEndInTheMainMenu) {
  struct StepShows {
    Ref<SceneObject> Tutorial::*hint;
    Ref<SceneObject> Tutorial::*control;  // null: the bullet counter, or the look pad
  };
  const StepShows steps[Tutorial::kSteps] = {
      {&Tutorial::touchPadObj, nullptr},          {&Tutorial::movementObj, &Tutorial::joyStick},
      {&Tutorial::shootObj, &Tutorial::fire},      {&Tutorial::autoShootObj, &Tutorial::autoShoot},
      {&Tutorial::changeGunObj, &Tutorial::swipeWeapon}, {&Tutorial::zoomObj, &Tutorial::zoom},
      {&Tutorial::grenadeObj, &Tutorial::grenade}, {&Tutorial::bulletsObj, nullptr},
      {&Tutorial::reloadObj, &Tutorial::reload},   {&Tutorial::healthObj, &Tutorial::healthBar},
      {&Tutorial::enemiesCounterObj, &Tutorial::enemiesCounte}, {&Tutorial::miniMapObj, &Tutorial::miniMap},
  };
  // Before the briefing is accepted the clock stands still, and the tutorial with it.
  Prefs::SetInt("Grenade", 3);
  if (_DataManager::Instance) _DataManager::Instance->SetGrenade(3);
  OpenMission(0, 0);
  ASSERT_TRUE(Find());
  Step(MissionBriefing::kAcceptDelay + 3);
  EXPECT_FALSE(Shown(tutorial().tutorialObj));
  ASSERT_TRUE(Press("MissionAccepted"));
  ui().fps_player_script->invulnerable = true;
  Step(Tutorial::kStartDelay + 0.05);
  Tutorial& t = tutorial();
  ASSERT_TRUE(Shown(t.tutorialObj));
  EXPECT_TRUE(Shown(t.touchPadObj));
  ASSERT_EQ(t.bulletsCounter.size(), 2u);
  for (const Ref<SceneObject>& readout : t.bulletsCounter) EXPECT_FALSE(Shown(readout));
  EXPECT_FALSE(Shown(t.joyStick));

  // Each wait is timed to the frame from the moment its step began.
  constexpr double kSlack = 1.5 * kFrame;
  for (int step = 0; step < Tutorial::kSteps; ++step) {
    SCOPED_TRACE(testing::Message() << "step " << step);
    ASSERT_EQ(t.CurrentStep(), step);
    const auto done = [&t, step] { return t.controlIndex[step]; };
    if (step == 0) {
      Look(1, 1);
      EXPECT_LE(SecondsUntil(done, 3), Tutorial::kPollPeriod + kSlack);
      Look(0, 0);
    } else if (step == 1) {
      // The stick shows at the first poll; the player can move from then on.
      EXPECT_NEAR(SecondsUntil([&t] { return Shown(t.joyStick); }, 3), Tutorial::kPollPeriod, kSlack);
      EXPECT_TRUE(Shown(t.movementObj));
      scripted().SetAxis("Vertical", 1);
      EXPECT_NEAR(SecondsUntil(done, 3), Tutorial::kPollPeriod, kSlack);
      scripted().ClearAxis("Vertical");
    } else {
      // Half a second in, the hint and its control show.
      EXPECT_NEAR(SecondsUntil([&] { return Shown(t.*steps[step].hint); }, 1), Tutorial::kHintDelay, kSlack);
      if (steps[step].control) {
        EXPECT_TRUE(Shown(t.*steps[step].control));
        EXPECT_TRUE(Shown(RingOf(t.*steps[step].control)));
      }
      if (step == 7) {
        for (const Ref<SceneObject>& readout : t.bulletsCounter) EXPECT_TRUE(Shown(readout));
      }
      // A step that ends by a button waits for it; one that informs ends by itself.
      if (const char* button = ButtonOf(step)) {
        Step(3);
        EXPECT_FALSE(t.controlIndex[step]);
        ASSERT_TRUE(Press(button));
      } else {
        EXPECT_NEAR(SecondsUntil(done, 3), Tutorial::kReadTime, kSlack);
      }
      if (step == 8) Prefs::SetInt("tutorial", 0);  // the HUD's own buttons store it too
    }
    EXPECT_TRUE(t.controlIndex[step]);
    EXPECT_FALSE(Shown(t.*steps[step].hint));
    if (steps[step].control) {
      EXPECT_FALSE(Shown(RingOf(t.*steps[step].control)));
    }
  }
  // What each step revealed stays; the fire button alone gives way, to the auto fire the
  // player switched on.
  for (const StepShows& s : steps) {
    if (s.control && s.control != &Tutorial::fire) {
      EXPECT_TRUE(Shown(t.*s.control)) << (t.*s.control)->name();
    }
  }
  EXPECT_EQ(t.CurrentStep(), -1);
  const double panel = SecondsUntil([&t] { return Shown(t.compeleteObj); }, 3);
  EXPECT_NEAR(panel, Tutorial::kCompletionDelay, kSlack);
  const double leaving = SecondsUntil([] { return Prefs::GetInt("tutorial") == 1; }, 4);
  EXPECT_NEAR(panel + leaving, 5.5, kSlack);
  ASSERT_EQ(ActiveScene(), "GamePlay");
  EXPECT_TRUE(Shown(ui().loadingCover.loading));
  EXPECT_FALSE(Shown(t.tutorialObj));
  EXPECT_LT(SecondsUntil([this] { return ActiveScene() == "MainMenu"; }, 10), 10);
  EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(TutorialTest, TheLookStepPassesOnlyOnAStrongLookOnBothAxesAtThePoll) {
  struct Case {
    float x, y;
    bool releasedBeforePoll;
    bool passes;
  };
  for (const Case c : {Case{1, 1, false, true}, Case{-1, -1, false, true}, Case{1, 0.9f, false, false},
                       Case{0.9f, 1, false, false}, Case{1, 0, false, false}, Case{1, 1, true, false}}) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << (c.releasedBeforePoll ? " released" : ""));
    StartTutorial();
    Look(c.x, c.y);
    Step(c.releasedBeforePoll ? Tutorial::kPollPeriod - 0.5 : Tutorial::kPollPeriod);
    if (c.releasedBeforePoll) {
      Look(0, 0);
      Step(0.5);
    }
    EXPECT_EQ(tutorial().controlIndex[0], c.passes);
    EXPECT_EQ(Shown(tutorial().touchPadObj), !c.passes);
    Look(0, 0);
    // A failed poll is followed by the next one.
    if (!c.passes) {
      Complete(0);
      EXPECT_EQ(tutorial().CurrentStep(), 1);
    }
  }
}

// A finger swiping across the look pad without a pause, as a player looking about does, passes
// the step whatever the frame rate of the phone.
TEST_F(TutorialTest, AFastSwipeOnTheLookPadPassesTheLookStepAtAnyFrameRate) {
  for (const double hertz : {30.0, 60.0, 120.0}) {
    SCOPED_TRACE(testing::Message() << hertz << " Hz");
    StartTutorial();
    glm::vec2 finger{900, 500};
    scripted().BeginTouch(1, finger);
    for (int frame = 0; frame < 2.5 * hertz && !tutorial().controlIndex[0]; ++frame) {
      const float step = frame % 40 < 20 ? 20 : -20;
      finger += glm::vec2(step, -step);
      scripted().MoveTouch(1, finger);
      runtime().Frame(1 / hertz);
    }
    scripted().EndTouch(1);
    EXPECT_TRUE(tutorial().controlIndex[0]);
  }
}

TEST_F(TutorialTest, AControlUsedOutsideItsStepLeavesTheTutorialWhereItIs) {
  // The fire button is on screen from the start, the grenade button with grenades owned.
  struct Case {
    int at;
    const char* button;
  };
  for (const Case c : {Case{0, "Fire"}, Case{0, "Grenade"}, Case{3, "Fire"}, Case{5, "Grenade"}, Case{8, "Zoom"}}) {
    SCOPED_TRACE(testing::Message() << c.button << " at step " << c.at);
    StartTutorial();
    AdvanceTo(c.at);
    Step(Tutorial::kHintDelay + 0.05);
    const std::array<bool, Tutorial::kSteps> before = tutorial().controlIndex;
    ASSERT_TRUE(Press(c.button));
    Step(Tutorial::kReadTime + 1);
    EXPECT_EQ(tutorial().controlIndex, before);
    EXPECT_EQ(tutorial().CurrentStep(), c.at);
  }
}

TEST_F(TutorialTest, ZoomTappedTwiceEndsItsStepOnceAndStartsTheGrenadeStepOnce) {
  StartTutorial();
  AdvanceTo(5);
  Step(Tutorial::kHintDelay + 0.05);
  Tutorial& t = tutorial();
  ASSERT_TRUE(Press("Zoom"));
  Step(0.3);
  ASSERT_TRUE(Press("Zoom"));
  EXPECT_EQ(t.CurrentStep(), 6);
  Step(0.3);
  ASSERT_TRUE(Shown(t.grenadeObj));
  ASSERT_TRUE(Press("Grenade"));
  // A second start of the step would show its hint again half a second after the second tap.
  Step(0.3);
  EXPECT_FALSE(Shown(t.grenadeObj));
  EXPECT_EQ(t.CurrentStep(), 7);
  Step(Tutorial::kHintDelay + Tutorial::kReadTime);
  EXPECT_EQ(t.CurrentStep(), 8);
  EXPECT_FALSE(Shown(t.grenadeObj));
}

TEST_F(TutorialTest, WithoutGrenadesTheGrenadeStepIsPassedOver) {
  StartTutorial();
  Prefs::SetInt("Grenade", 0);
  if (_DataManager::Instance) _DataManager::Instance->SetGrenade(0);
  AdvanceTo(6);
  Step(Tutorial::kHintDelay + 0.05);
  EXPECT_TRUE(tutorial().controlIndex[6]);
  EXPECT_FALSE(Shown(tutorial().grenadeObj));
  EXPECT_EQ(tutorial().CurrentStep(), 7);
}

// A mission won or lost before the tutorial is through keeps its dialogue: the tutorial stops,
// gives back every control it still held and never leaves for the menu.
TEST_F(TutorialTest, TheMissionsOutcomeStopsTheTutorialWhereItIs) {
  struct Case {
    const char* name;
    int mode;
    int atStep;  // -1: on the completion panel
    bool won;
  };
  for (const Case c : {Case{"failed at the move step", 0, 1, false}, Case{"won at the zoom step", 1, 5, true},
                       Case{"failed on the completion panel", 0, -1, false}}) {
    SCOPED_TRACE(c.name);
    StartTutorial(c.mode);
    AdvanceTo(c.atStep < 0 ? Tutorial::kSteps : c.atStep);
    if (c.atStep < 0) {
      Step(Tutorial::kCompletionDelay + 0.1);
      ASSERT_TRUE(Shown(tutorial().compeleteObj));
    }
    Tutorial& t = tutorial();
    if (c.won) {
      Kill(2, 1);
      ui().GameComplete();
    } else {
      ui().GameOver();
    }
    Step(8);
    const Ref<SceneObject>& dialogue = c.won ? ui().gameCompleteDialogue : ui().gameOverDialogue;
    EXPECT_TRUE(Shown(dialogue));
    EXPECT_TRUE(t.Abandoned());
    EXPECT_FALSE(Shown(t.tutorialObj));
    // The HUD is put away beside the outcome: what counts is that nothing is still held back.
    for (const Ref<SceneObject>& control : {t.joyStick, t.autoShoot, t.swipeWeapon, t.reload}) {
      ASSERT_TRUE(control);
      EXPECT_TRUE(control->activeSelf()) << control->name();
    }
    for (const Ref<SceneObject>& readout : t.bulletsCounter) EXPECT_TRUE(readout->activeSelf());
    Step(10);
    EXPECT_EQ(ActiveScene(), c.mode == 0 ? "GamePlay" : "Desert");
    EXPECT_TRUE(Shown(dialogue));
  }
}

TEST_F(TutorialTest, AReturningPlayerGetsHisControlsAtOnceAndStaysOnTheLevel) {
  Prefs::SetInt("tutorial", 1);  // taught before, or played a mission before
  StartMission(0, 0);
  ui().fps_player_script->invulnerable = true;
  Tutorial& t = tutorial();
  EXPECT_TRUE(t.Abandoned());
  EXPECT_FALSE(Shown(t.tutorialObj));
  for (const Ref<SceneObject>& control : {t.joyStick, t.autoShoot, t.swipeWeapon, t.reload}) {
    EXPECT_TRUE(Shown(control)) << control->name();
  }
  Step(60);
  EXPECT_EQ(ActiveScene(), "GamePlay");
}

TEST_F(TutorialTest, OnlyTheFirstLevelOfTheFirstTwoChaptersHasIt) {
  struct Case {
    int mode, level;
    bool has;
  };
  for (const Case c : {Case{0, 0, true}, Case{1, 0, true}, Case{0, 1, false}, Case{1, 1, false}, Case{2, 0, false}}) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " level " << c.level);
    OpenMission(c.mode, c.level);
    EXPECT_EQ(Find() != nullptr, c.has);
  }
}

}  // namespace
}  // namespace fs::test
