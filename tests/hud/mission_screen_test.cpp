// The mission screen inside real mission scenes: its set-up, per-frame counters, buttons,
// armour, briefing, claim and layout.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/GameSettings.h"
#include "core/_DataManager.h"
#include "scenes/MissionScreen.h"
#include "hud/Tutorial.h"
#include "hud/playerHealth.h"
#include "hud/videoManager.h"
#include "mission/MissionTest.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/kits/minimap/Minimap.h"
#include "platform/object/Transform.h"
#include "platform/render/Light.h"
#include "platform/render/LightingPreset.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/localization/LocalizationService.h"
#include "platform/text/TextShaper.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "player/kit/FPSPlayer.h"

namespace fs::test {
namespace {

// Fixture with the reading and measuring helpers the tests share. Widget rectangles are in screen
// pixels after a layout, and text is measured by shaping it rather than by trusting its rectangle,
// so a label that spills out of a well-placed rectangle is still caught.
class MissionScreenTest : public MissionTest {
 protected:
  // An empty Ref counts as not shown, and so does an active object under an inactive parent. A
  // check that something is hidden therefore also passes when it does not exist, which is why some
  // tests assert the reference first.
  static bool Shown(const Ref<SceneObject>& object) { return object && object->activeInHierarchy(); }
  // The marker keeps a missing Text apart from one that is there but empty.
  static std::string TextOf(const Ref<Text>& text) { return text ? text->text : "<none>"; }

  // Edges may touch: a rectangle from 0 to 1280 is inside a screen 1280 wide.
  static bool Inside(const UiRect& r, glm::vec2 screen) {
    return r.min.x >= 0 && r.min.y >= 0 && r.max.x <= screen.x && r.max.y <= screen.y;
  }
  // A gap on one axis is enough, and touching edges count as apart: one rectangle ending at x 100
  // and another starting at x 100 do not overlap.
  static bool Apart(const UiRect& a, const UiRect& b) {
    return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
  }
  /// The size of the drawn text, shaped with the game's own fonts at the size and wrap width
  /// the renderer uses, pixels.
  glm::vec2 Drawn(const Text& text) {
    if (text.text.empty()) return glm::vec2(0);
    const RectTransform& rect = text.rectTransform();
    const glm::vec2 box = rect.screenRect().size();
    TextStyle style;
    // The rectangle is in pixels but the font is fitted in the layout's own units, so the box is
    // divided by the scale first and the result multiplied back. At a scale of 1.5 a box 300
    // pixels wide is fitted as 200 units, and a size of 24 is then drawn at 36 pixels. The wrap
    // width below stays in pixels, as the shaper works in them.
    style.pixelSize = text.FittedFontSize(box / rect.pixelScale()) * rect.pixelScale().y;
    style.maxWidth = box.x;
    return shaper_.Measure(text.text, style);
  }
  /// Where the drawn text lies: its size placed in its rectangle by its alignment.
  UiRect Ink(const Text& text) {
    const UiRect box = text.rectTransform().screenRect();
    const glm::vec2 size = Drawn(text);
    const int align = static_cast<int>(text.alignment);
    // The alignment is read as a cell of a 3 by 3 grid, row by row, and the integer steps come
    // before the division by 2. Value 5 gives column 2 and row 1, so x is 1 (right) and y is 0.5
    // (middle).
    const glm::vec2 at{align % 3 / 2.0f, align / 3 / 2.0f};  // 0 left/top .. 1 right/bottom
    // The free space is shared out by the alignment: text 60 wide centred in a box of 100 starts
    // 20 in. Text larger than its box makes the free space negative, so the result reaches past
    // the box and overlaps show up as drawn.
    const glm::vec2 min = box.min + (box.size() - size) * at;
    return {min, min + size};
  }

  /// Every HUD widget, as if all showed at once, lies on the screen, apart from the others, with
  /// its texts inside their rectangles, at the reference size and three other screens.
  void ExpectNoWidgetLeavesTheScreenOrOverlapsAnother() {
    UiSystem& system = *runtime().GetSystem<UiSystem>();
    std::vector<SceneObject*> widgets = HudWidgets();
    // Keeps the loops below from passing on an empty or nearly empty list. A failed ASSERT returns
    // from this helper only, and the calling test goes on.
    ASSERT_GT(widgets.size(), 20u);
    // Widgets that only show at times are checked as if all showed at once.
    for (SceneObject* widget : widgets) widget->SetActive(true);
    for (const glm::vec2 screen : {glm::vec2(1280, 720), glm::vec2(800, 480), glm::vec2(1024, 768), glm::vec2(2400, 1080)}) {
      SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
      // No frame is stepped in this loop, so the layout is run by hand before the rectangles for
      // the new size are read.
      system.SetScreenSize(screen);
      system.Layout();
      for (size_t i = 0; i < widgets.size(); ++i) {
        const UiRect a = RectTransform::Of(*widgets[i]).screenRect();
        // A rectangle without area could meet the bounds checks below while showing nothing.
        EXPECT_GT(a.size().x * a.size().y, 0) << widgets[i]->name();
        EXPECT_GE(a.min.x, 0) << widgets[i]->name();
        EXPECT_GE(a.min.y, 0) << widgets[i]->name();
        EXPECT_LE(a.max.x, screen.x) << widgets[i]->name();
        EXPECT_LE(a.max.y, screen.y) << widgets[i]->name();
        for (const Text* text : widgets[i]->GetComponentsInChildren<Text>()) {
          const glm::vec2 drawn = Drawn(*text), box = text->rectTransform().screenRect().size();
          // One pixel of slack on each axis allows for rounding between the fitted size and the
          // shaped text.
          EXPECT_TRUE(drawn.x <= box.x + 1 && drawn.y <= box.y + 1)
              << text->gameObject().name() << " \"" << text->text << "\" runs out of its rectangle";
        }
        // Starting at i + 1 compares each pair once and never a widget with itself.
        for (size_t j = i + 1; j < widgets.size(); ++j) {
          const UiRect b = RectTransform::Of(*widgets[j]).screenRect();
          const bool apart = a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
          EXPECT_TRUE(apart) << widgets[i]->name() << " overlaps " << widgets[j]->name();
        }
      }
    }
  }

  TextShaper shaper_;
};

TEST_F(MissionScreenTest, TheFirstLevelOfTheFirstTwoChaptersHidesTheTutorialsControls) {
  struct Case {
    int mode, level;
    bool shown;
  };
  // Each hidden row has a neighbour that shows the controls: mode 1 differs by level alone, and
  // mode 2 shows them even at level 0. A rule that looked at only the mode or only the level would
  // fail one of the rows.
  for (const Case c : {Case{0, 0, false}, Case{1, 0, false}, Case{1, 1, true}, Case{2, 0, true}}) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " level " << c.level);
    OpenMission(c.mode, c.level);
    for (const Ref<SceneObject>& control : {ui().joyStick, ui().gunChange_BTN, ui().reload_BTN, ui().autoShoot_BTN}) {
      // Asserted first because Shown is false for a missing control too, which would satisfy the
      // hidden rows.
      ASSERT_TRUE(control);
      EXPECT_EQ(Shown(control), c.shown) << control->name();
    }
  }
}

TEST_F(MissionScreenTest, TheKillCounterNeverPassesTheEnemyTotal) {
  StartMission(0, 2);
  // Set after the mission has started so that it replaces the total the mission came with; the
  // counter has to pick it up on the next frame.
  Constants::totalEnemies = 7;
  Kill(3);
  StepFrames(1);
  EXPECT_EQ(TextOf(ui().killCounterText), "3/7");
  // Three kills and six more make nine, two above the total, so the text must stop at 7/7.
  Kill(6);
  StepFrames(1);
  EXPECT_EQ(TextOf(ui().killCounterText), "7/7");
}

TEST_F(MissionScreenTest, TheGrenadeButtonShowsOnlyWithGrenadesAndNeverInTheFreeAndZombieModes) {
  struct Case {
    int mode, grenades;
    bool shown;
  };
  // The two rows of mode 0 show that the count decides there; modes 3 and 4 get the same 3
  // grenades and must still hide the button.
  for (const Case c : {Case{0, 0, false}, Case{0, 3, true}, Case{3, 3, false}, Case{4, 3, false}}) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " grenades " << c.grenades);
    Prefs::SetInt("Grenade", c.grenades);
    // The count goes to the stored preference and also to the live manager, which may not exist
    // before the first mission opens. Setting both keeps a manager left from the row before from
    // disagreeing with the preference.
    if (_DataManager::Instance) _DataManager::Instance->SetGrenade(c.grenades);
    OpenMission(c.mode, 1);
    StepFrames(2);
    EXPECT_EQ(Shown(ui().gernadeButton_GB), c.shown);
  }
}

TEST_F(MissionScreenTest, TheArmourTakesTheDamageUntilItIsUsedUp) {
  // Stored before the mission starts, because the button has to be on offer as soon as play
  // begins.
  Prefs::SetInt("jacket", 1);
  StartMission(0, 2);
  std::vector<bool> invulnerable;
  // Replaces the link to the player with a recorder. Keeping each call in order, and not just the
  // last value, lets the test see a repeated or missing switch as well as a wrong one.
  ui().links.setInvulnerable = [&](bool on) { invulnerable.push_back(on); };
  ASSERT_TRUE(Shown(ui().armour.jacketButton));
  ASSERT_TRUE(Press("JacketButton"));
  EXPECT_EQ(Prefs::GetInt("jacket"), 0);
  EXPECT_FALSE(Shown(ui().armour.jacketButton));
  ASSERT_TRUE(Shown(ui().armour.jacket));
  EXPECT_EQ(invulnerable, std::vector<bool>{true});

  // Both values are set to 300 so that the fill, which shows the share left, has known numbers:
  // 100 of damage leaves 200, a scale of 2/3, and invulnerability has not been switched again.
  ui().armour.jacketPower = ui().armour.tempJacketPower = 300;
  const Transform& fill = ui().armour.jacket->transform().GetChild(0);
  ui().JacketDamage(100);
  EXPECT_NEAR(fill.localScale().y, 2.0f / 3.0f, 1e-5f);
  EXPECT_EQ(invulnerable.size(), 1u);
  // This is more than the 200 left, so the fill has to stop at 0 instead of going negative, and
  // the protection ends with exactly one call of false.
  ui().JacketDamage(250);
  EXPECT_EQ(fill.localScale().y, 0);
  EXPECT_EQ(invulnerable, (std::vector<bool>{true, false}));
  // A second press finds no armour left to put on.
  EXPECT_FALSE(Press("JacketButton"));
}

TEST_F(MissionScreenTest, AnyNamedButtonMarksTheTutorialAsSeen) {
  // The HUD's own controls, and a button of the outcome dialogues, which the scene builds
  // apart from the HUD.
  struct Case {
    const char* name;
    // A function instead of the object itself, because the dialogue can only be looked up through
    // ui() once the row's mission has started.
    Ref<SceneObject>* (*opens)(SceneUIManager&);  // a dialogue to open first, or none
  };
  for (const Case c : {Case{"Pause", nullptr}, Case{"Reload", nullptr}, Case{"Zoom", nullptr},
                       Case{"RateUsCross", [](SceneUIManager& ui) { return &ui.rateUs.rateUsPopup; }}}) {
    SCOPED_TRACE(c.name);
    StartMission(0, 2);
    // Accepting the briefing was a named press too.
    Prefs::SetInt("tutorial", 0);
    // Opened directly, without playing up to the moment it is offered, because only the press
    // matters here.
    if (c.opens) (*c.opens(ui()))->SetActive(true);
    ASSERT_TRUE(Press(c.name));
    EXPECT_EQ(Prefs::GetInt("tutorial"), 1);
  }
}

TEST_F(MissionScreenTest, PauseShowsTheMissionAndResumeGoesBackToPlay) {
  StartMission(0, 2);
  ASSERT_TRUE(Press("Pause"));
  EXPECT_TRUE(ui().pause.isPaused);
  EXPECT_TRUE(Shown(ui().pause.pauseDialogue));
  // The statement is looked up by the level number, so level 2 goes with entry 2, counted from 0.
  EXPECT_EQ(TextOf(ui().pause.pauseMissionStatementText), ui().briefing.missions[2]);
  EXPECT_FALSE(Press("Reload"));  // the dialogue covers the controls
  ASSERT_TRUE(Press("Resume"));
  EXPECT_FALSE(ui().pause.isPaused);
  EXPECT_FALSE(Shown(ui().pause.pauseDialogue));
  EXPECT_EQ(Time::TimeScale(), 1);
}

// A head shot's banner stays up while the game is paused (its timer is game time); the open
// pause dialogue must cover it, as it covers the controls.
TEST_F(MissionScreenTest, ThePauseDialogueCoversThePlayFeedback) {
  StartMission(0, 2);
  ui().HeadShot();
  ASSERT_TRUE(Press("Pause"));
  StepFrames(1);
  // The banner must still be up after a paused frame; with it gone, the raycast below would find
  // the dialogue whatever the drawing order.
  ASSERT_TRUE(Shown(ui().killFeedback.headshotImage));
  UiSystem& system = *runtime().GetSystem<UiSystem>();
  system.Layout();
  // Asks which object is topmost at the middle of the banner. Layout is run just before so that
  // the freshly opened dialogue has its rectangles.
  const SceneObject* top = system.RaycastAt(RectTransform::Of(*ui().killFeedback.headshotImage).screenRect().center());
  ASSERT_NE(top, nullptr);
  // The hit may be the dialogue's own backdrop or anything inside it, so descendants count as
  // well.
  EXPECT_TRUE(top == ui().pause.pauseDialogue.get() || top->transform().IsChildOf(ui().pause.pauseDialogue->transform()))
      << top->name() << " lies above the pause dialogue";
}

TEST_F(MissionScreenTest, TheFirstChaptersSceneLightsEachLevelByItsRow) {
  struct Case {
    const char* scene;
    int mode, level;
    // No value means that the scene keeps its own look and applies no lighting by level, as the
    // Desert row expects.
    std::optional<LevelLighting> lighting;
    const char* look;  // the preset the scene shows
  };
  // Levels 9 and 10 lie next to each other with different lighting, so reading the rows one place
  // off in either direction fails one of them.
  for (const Case c : {Case{"GamePlay", 0, 10, LevelLighting::Night, "night"},
                       Case{"GamePlay", 0, 9, LevelLighting::Day, "day"},
                       Case{"GamePlay", 0, 20, LevelLighting::Evening, "evening"},
                       Case{"Desert", 1, 10, std::nullopt, "desert"}}) {
    SCOPED_TRACE(testing::Message() << c.scene << " level " << c.level);
    OpenMission(c.mode, c.level);
    ASSERT_EQ(ActiveScene(), c.scene);
    EXPECT_EQ(ui().lighting.appliedLighting, c.lighting);
    const LightingPreset& look = *LightingPreset::Find(c.look);
    // Fetched again in each row because the settings belong to the active scene, which OpenMission
    // has just changed.
    const RenderSettings& settings = RenderSettings::Of(runtime().scenes().GetActiveScene());
    EXPECT_EQ(settings.skybox.name, look.sky.name);
    EXPECT_EQ(settings.ambientSkyColor, look.ambientSkyColor);
    EXPECT_EQ(settings.ambientGroundColor, look.ambientGroundColor);
    ASSERT_TRUE(ui().lighting.directionalLight);
    EXPECT_EQ(ui().lighting.directionalLight->color, look.lightColor);
    EXPECT_EQ(ui().lighting.directionalLight->intensity, look.lightIntensity);
  }
}

TEST_F(MissionScreenTest, TheBriefingHoldsTheMissionFrozenUntilItsButtonIsPressed) {
  struct Case {
    int mode;
    const char* text;
  };
  for (const Case c : {Case{3, "Eliminate All Dirty Soldiers"}, Case{4, "Eliminate All Zombies"}}) {
    SCOPED_TRACE(c.mode);
    OpenMission(c.mode, 0);
    ASSERT_EQ(ActiveScene(), "FreeZombieMode");
    EXPECT_EQ(Time::TimeScale(), 0);
    // The waits add up to either side of the button's delay: after 0.2 and 3.6 seconds, 3.8 in
    // all, the text is whole but the button is still hidden; 0.3 more makes 4.1 and it is up.
    Step(0.2);
    EXPECT_TRUE(Shown(ui().briefing.missionStatement));
    Step(3.6);  // real time while frozen: the text has been typed out
    EXPECT_EQ(TextOf(ui().briefing.missionStatementText), c.text);
    EXPECT_FALSE(Shown(ui().briefing.missionAcceptedButton));
    Step(0.3);
    EXPECT_TRUE(Shown(ui().briefing.missionAcceptedButton));
    ASSERT_TRUE(Press("MissionAccepted"));
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(Shown(ui().briefing.missionStatement));
  }
}

// The first mission's controls hint sits beside the briefing; skipping it shows the briefing
// again, whose button comes 4 s later. A mission accepted meanwhile (the button was up from
// the first showing) keeps running, and accepting puts the hint away too.
TEST_F(MissionScreenTest, SkippingTheHintNeverFreezesAnAcceptedMission) {
  struct Case {
    bool skips;
  };
  for (const Case c : {Case{true}, Case{false}}) {
    SCOPED_TRACE(c.skips ? "skipped" : "accepted with the hint up");
    // Set in each row so that the hint comes up again whatever the row before left in the
    // preference.
    Prefs::SetInt("IsTurorialPlayed", 0);
    OpenMission(0, 2);
    // Long enough for the button of the first showing to be up, so the mission can be accepted
    // straight after the hint is skipped, before the delay of the second showing has run out.
    Step(MissionBriefing::kAcceptDelay + 0.1);
    ASSERT_TRUE(Shown(ui().briefing.tutorialImage));
    if (c.skips) {
      ASSERT_TRUE(Press("SkipTutorial"));
      StepFrames(1);
      EXPECT_FALSE(Shown(ui().briefing.tutorialImage));
      EXPECT_TRUE(Shown(ui().briefing.missionStatement));
    }
    ASSERT_TRUE(Press("MissionAccepted"));
    // Waits past the moment at which the second showing would bring up its button. If that pending
    // step were not dropped on acceptance, it could freeze the clock or show the briefing again by
    // now.
    Step(MissionBriefing::kAcceptDelay + 0.5);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(Shown(ui().briefing.missionStatement));
    EXPECT_FALSE(Shown(ui().briefing.tutorialImage));
  }
}

TEST_F(MissionScreenTest, TheSecondLevelShowsTheEnemyHintForThreeSecondsAfterTheBriefing) {
  StartMission(0, 1);
  EXPECT_TRUE(Shown(ui().briefing.TriggerIndicatorDialogue));
  // 2.9 seconds and then 0.2 more put the two checks at 2.9 and 3.1, one on each side of the three
  // seconds.
  Step(2.9);
  EXPECT_TRUE(Shown(ui().briefing.TriggerIndicatorDialogue));
  Step(0.2);
  EXPECT_FALSE(Shown(ui().briefing.TriggerIndicatorDialogue));
}

TEST_F(MissionScreenTest, TheFirstLevelsScriptedScopeLocksTheCameraUntilChecked) {
  struct Case {
    int level;
    bool locks;
  };
  // The rows separate two conditions: level 0 is a sniper level that locks the camera, level 3 is
  // one that does not, and level 1 is neither.
  for (const Case c : {Case{0, true}, Case{3, false}, Case{1, false}}) {
    SCOPED_TRACE(c.level);
    // These flags are static and outlive the scene, so a row would otherwise start with what the
    // previous one left; the rows of levels 0 and 3 both end with isSniper true.
    SceneUIManager::isSniper = SceneUIManager::isTarget = false;
    OpenMission(0, c.level);
    int zooms = 0;
    int videos = 0;
    // The links are replaced after the mission opens and before its briefing is accepted, since
    // accepting is what plays the video and starts the wait for the zoom.
    ui().links.isGameplayVideo = [] { return true; };
    ui().links.playLevelVideo = [&] { ++videos; };
    ui().links.zoomOn = [&] { ++zooms; };
    SceneObject& target = CreateObject("ZoomTarget");
    // Straight along x from the camera, so that a camera turned to the target has a forward vector
    // of about (1, 0, 0). This is what the check of forward().x relies on.
    target.transform().SetPosition(handler().playerCamera->position() + glm::vec3(10, 0, 0));
    ui().scopeHint.zoomTarget = &target.transform();
    // Accepting the briefing is the cut-scene OK.
    AcceptBriefing();
    EXPECT_EQ(SceneUIManager::isSniper, c.level == 0 || c.level == 3);
    EXPECT_EQ(videos, SceneUIManager::isSniper ? 1 : 0);
    Step(5.1);
    EXPECT_EQ(SceneUIManager::isTarget, c.locks);
    EXPECT_EQ(zooms, c.locks ? 1 : 0);
    // The rows that never lock have nothing to release, so they end here.
    if (!c.locks) continue;
    StepFrames(1);
    EXPECT_NEAR(handler().playerCamera->forward().x, 1, 1e-4f);
    ui().Check();
    EXPECT_FALSE(SceneUIManager::isTarget);
  }
}

TEST_F(MissionScreenTest, NightVisionWorksOnlyInTheNightScene) {
  struct Case {
    int mode;
    bool toggles;
  };
  for (const Case c : {Case{2, true}, Case{1, false}}) {
    SCOPED_TRACE(c.mode);
    OpenMission(c.mode, 2);
    // Needed for the row where nothing toggles: a missing object would read as hidden and pass.
    ASSERT_TRUE(ui().nightVision_GB);
    ui().EnableNightMode();
    EXPECT_EQ(Shown(ui().nightVision_GB), c.toggles);
    EXPECT_EQ(RenderSettings::Of(runtime().scenes().GetActiveScene()).nightVision, c.toggles);
    // The second call must switch it off again in the night scene; in the other it must still do
    // nothing.
    ui().EnableNightMode();
    EXPECT_FALSE(Shown(ui().nightVision_GB));
  }
}

TEST_F(MissionScreenTest, ClaimingAGunReinitialisesTheWeaponsOnlyInTheStoryScenes) {
  struct Case {
    int mode;
    bool reinitialised;
  };
  for (const Case c : {Case{0, true}, Case{3, false}}) {
    SCOPED_TRACE(c.mode);
    OpenMission(c.mode, 2);
    // Starts at a value that no gun index has, so a link that was never called cannot be mistaken
    // for a claim of gun 0.
    int claimed = -1;
    int initialised = 0;
    ui().links.setClaimedGun = [&](int gun) { claimed = gun; };
    ui().links.initialiseWeapons = [&] { ++initialised; };
    ui().OpenClaimWeaponPopup();
    EXPECT_TRUE(Shown(ui().weaponClaim.claimWeaponPopup));
    EXPECT_TRUE(Shown(ui().weaponClaim.weaponImages[6]->gameObject()));
    ui().ClaimWeapon();
    // The gun handed over must be the one whose picture was shown, entry 6 in both places. It is
    // claimed in both modes; only the reinitialising differs.
    EXPECT_EQ(claimed, 6);
    EXPECT_EQ(initialised, c.reinitialised ? 1 : 0);
    EXPECT_FALSE(Shown(ui().weaponClaim.cancel_Button));
    EXPECT_FALSE(Shown(ui().weaponClaim.watchVideo_Button));
    EXPECT_TRUE(Shown(ui().weaponClaim.continue_Button));
    EXPECT_EQ(TextOf(ui().weaponClaim.descriptionText), WeaponClaim::kClaimedText);
  }
}

TEST_F(MissionScreenTest, LowHealthOffersTheReviveOncePerMission) {
  StartMission(0, 2);
  FPSPlayer& body = *ui().fps_player_script;
  // The range for the offer leaves out both ends: exactly 10 and exactly 20 bring nothing, while
  // 15 does.
  for (const float edge : {10.0f, 20.0f}) {
    body.hitPoints = edge;
    StepFrames(2);
    EXPECT_FALSE(Shown(ui().revive.healthPopup)) << edge;
  }
  body.hitPoints = 15;
  StepFrames(2);
  EXPECT_TRUE(Shown(ui().revive.healthPopup));
  EXPECT_FALSE(Constants::oneTime);
  ASSERT_TRUE(Press("NoRevive"));
  EXPECT_FALSE(Shown(ui().revive.healthPopup));
  // Back inside the range after the refusal, so only the rule of one offer per mission can keep
  // the popup away.
  body.hitPoints = 14;
  StepFrames(2);
  EXPECT_FALSE(Shown(ui().revive.healthPopup));
}

TEST_F(MissionScreenTest, AHealthPickUpHealsAndSpendsOneUnlessHealthIsFull) {
  Prefs::SetInt("HealthPickUpsCount", 2);
  StartMission(0, 2);
  FPSPlayer& body = *ui().fps_player_script;
  body.hitPoints = body.maximumHitPoints;
  ASSERT_TRUE(Press("HealthPickUp"));
  EXPECT_EQ(Prefs::GetInt("HealthPickUpsCount"), 2);
  // Missing 70 is more than one pick-up restores, so the limit at full health cannot hide the
  // amount: the health ends 20 short, which makes the gain 50.
  body.hitPoints = body.maximumHitPoints - 70;
  ASSERT_TRUE(Press("HealthPickUp"));
  EXPECT_EQ(Prefs::GetInt("HealthPickUpsCount"), 1);
  EXPECT_EQ(TextOf(ui().HealthPickUpCountText), "1");
  EXPECT_EQ(body.hitPoints, body.maximumHitPoints - 20);
}

TEST_F(MissionScreenTest, TheStoredLanguageIsAppliedAndTheLoadingLinesTranslated) {
  // An unknown name leaves the language as it was, and that is what is stored.
  struct Case {
    const char* stored;
    const char* kept;
    const char* loading;
  };
  // The order matters: the second row expects French because the first one set it, and the unknown
  // name must leave it in force.
  for (const Case c : {Case{"French", "French", "Chargement..."}, Case{"Klingon", "French", "Chargement..."}}) {
    SCOPED_TRACE(c.stored);
    Prefs::SetString("Language", c.stored);
    OpenMission(0, 2);
    EXPECT_EQ(Prefs::GetString("Language"), c.kept);
    EXPECT_EQ(TextOf(ui().loadingCover.loadingText), c.loading);
    const std::string tip = TextOf(ui().loadingCover.tipsText);
    bool translated = false;
    // Which tip comes up is not fixed by the test, so a match with the translation of any one of
    // them will do.
    for (const std::string& key : ui().loadingCover.tips) translated |= tip == Localization::GetTranslation(key);
    EXPECT_TRUE(translated) << tip;
  }
  // With nothing stored, the mission falls back to English and stores that name, even though
  // French was in use just before.
  Prefs::DeleteKey("Language");
  OpenMission(0, 2);
  EXPECT_EQ(Prefs::GetString("Language"), "English");
}

TEST_F(MissionScreenTest, TheVehicleAndFreeModesFollowTheLastActiveCandidateOnTheMap) {
  OpenMission(5, 2);
  ASSERT_TRUE(ui().miniMap);
  SceneObject& bike = CreateObject("BikeMarker");
  SceneObject& car = CreateObject("CarMarker");
  SceneObject& walker = CreateObject("WalkerMarker");
  // The list is searched for its last active entry. With the walker off that is the car, although
  // the bike is active and comes earlier; with the car off as well, the bike is left.
  ui().miniMap_Targets = {bike, car, walker};
  walker.SetActive(false);
  StepFrames(1);
  EXPECT_EQ(ui().miniMap->target(), &car.transform());
  car.SetActive(false);
  StepFrames(1);
  EXPECT_EQ(ui().miniMap->target(), &bike.transform());
}

TEST_F(MissionScreenTest, NoWidgetLeavesTheScreenOrOverlapsAnother) {
  StartMission(0, 2);
  ExpectNoWidgetLeavesTheScreenOrOverlapsAnother();
}

// The same with the HUD's texts at their largest and the captions' column showing.
TEST_F(MissionScreenTest, NoWidgetLeavesTheScreenOrOverlapsAnotherAtTheLargestTextSize) {
  // Both settings are made before the mission starts, so the HUD is already at its largest when it
  // is first laid out.
  GameSettings::Set(Setting::HudTextSize, GameSettings::Info(Setting::HudTextSize).maximum);
  GameSettings::Set(Setting::Captions, 1);
  StartMission(0, 2);
  const glm::vec3 near = ui().fPSPlayer->transform().position() + glm::vec3(3, 1, 3);
  // Three clips with different captions, close to the player, so that the column has several lines
  // to place.
  for (const char* clip : {"explosion", "shot_rifle", "count_tick"}) AudioSource::PlayClipAtPoint(SoundBank::Get(clip), near);
  StepFrames(1);
  ASSERT_TRUE(FindObject("CaptionLine0")->activeInHierarchy());
  ExpectNoWidgetLeavesTheScreenOrOverlapsAnother();
  // The captions' column keeps clear of every widget too, its lines within it.
  UiSystem& system = *runtime().GetSystem<UiSystem>();
  SceneObject& column = *FindObject("SoundCaptions");
  for (const glm::vec2 screen : {glm::vec2(1280, 720), glm::vec2(2400, 1080)}) {
    SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
    // The helper above leaves the system at the last of its own screen sizes, so the size is set
    // and laid out afresh here.
    system.SetScreenSize(screen);
    system.Layout();
    const UiRect area = RectTransform::Of(column).screenRect();
    EXPECT_TRUE(Inside(area, screen));
    for (SceneObject* widget : HudWidgets()) {
      EXPECT_TRUE(Apart(area, RectTransform::Of(*widget).screenRect())) << widget->name();
    }
    for (const Text* text : column.GetComponentsInChildren<Text>()) {
      const UiRect line = text->rectTransform().screenRect();
      EXPECT_TRUE(line.min.y >= area.min.y - 1 && line.max.y <= area.max.y + 1 && line.max.x <= area.max.x + 1);
      const glm::vec2 drawn = Drawn(*text);
      EXPECT_LE(drawn.x, line.size().x + 1) << text->text;
    }
  }
}

// Each dialogue as the controller opens it, at the reference size, the smallest landscape
// window, a 4:3 window and a 20:9 phone: its buttons, sliders and texts lie on the screen, none covers another (a
// label on its own button aside), and each text fits its rectangle as drawn. The panels of a
// mission's end have no shade, so nothing of the HUD may show under or around them.
TEST_F(MissionScreenTest, EveryDialogueFitsTheScreenWithoutOverlaps) {
  struct Case {
    const char* name;
    // Brings the game to the state in which the dialogue shows and returns the roots to check. It
    // runs inside the loop, one row at a time, because each row starts its own mission and the
    // references belong to that mission.
    std::function<std::vector<Ref<SceneObject>>()> open;
    // Set for panels that must keep clear of the HUD: each root's whole rectangle is then compared
    // with the HUD's widgets too.
    bool besideHud = false;
    bool oneAtATime = false;  // the roots never show together; each is checked alone
  };
  const std::vector<Case> cases = {
      {"briefing of a first mission, with the controls hint",
       [&] {
         Prefs::SetInt("IsTurorialPlayed", 0);
         OpenMission(0, 2);
         // Waits until the accept button is up so that it is measured along with the texts.
         Step(MissionBriefing::kAcceptDelay + 0.1);
         return std::vector{ui().briefing.missionStatement, ui().briefing.tutorialImage};
       }},
      {"pause",
       [&] {
         StartMission(0, 2);
         Press("Pause");
         return std::vector{ui().pause.pauseDialogue};
       }},
      {"objective",
       [&] {
         StartMission(1, 2);
         ui().briefing.objectiveDialogue->SetActive(true);
         return std::vector{ui().briefing.objectiveDialogue};
       }},
      {"gun claim offered",
       [&] {
         StartMission(0, 2);
         ui().OpenClaimWeaponPopup();
         return std::vector{ui().weaponClaim.claimWeaponPopup};
       }},
      {"gun claimed",
       [&] {
         StartMission(0, 2);
         ui().OpenClaimWeaponPopup();
         ui().ClaimWeapon();
         return std::vector{ui().weaponClaim.claimWeaponPopup};
       }},
      {"captain's word after a win",
       [&] {
         StartMission(0, 0);
         ui().GameComplete();
         // The panel comes some time after the win. Should the wait be too short, the check that
         // each root shows fails the row, so the panel cannot go unmeasured unnoticed.
         Step(3);
         return std::vector{ui().captainPanel};
       },
       true},
      {"completion",
       [&] {
         StartMission(1, 0);
         Kill(2, 1);
         ui().GameComplete();
         Step(6);
         return std::vector{ui().gameCompleteDialogue};
       },
       true},
      {"failure",
       [&] {
         StartMission(1, 2);
         ui().GameOver();
         Step(3);
         return std::vector{ui().gameOverDialogue};
       },
       true},
      {"rate us, rewarded and low health offers",
       [&] {
         StartMission(1, 2);
         std::vector<Ref<SceneObject>> offers{ui().rateUs.rateUsPopup, ui().doubleCoins.rewardedPopup, ui().revive.healthPopup};
         return offers;
       },
       false, true},
      // The tutorial's hints lie beside the HUD, on none of its controls.
      {"tutorial hints",
       [&] {
         StartMission(0, 0);
         Tutorial* tutorial = FindObjectOfType<Tutorial>(true);
         // An empty list makes the ASSERT on the roots fail, so a mission without the tutorial is
         // reported instead of passing with nothing checked.
         if (!tutorial) return std::vector<Ref<SceneObject>>{};
         tutorial->tutorialObj->SetActive(true);
         return std::vector{tutorial->touchPadObj, tutorial->movementObj, tutorial->shootObj, tutorial->autoShootObj,
                            tutorial->changeGunObj, tutorial->zoomObj, tutorial->grenadeObj, tutorial->bulletsObj,
                            tutorial->reloadObj, tutorial->healthObj, tutorial->enemiesCounterObj,
                            tutorial->miniMapObj};
       },
       true, true},
      {"tutorial complete",
       [&] {
         StartMission(1, 0);
         Tutorial* tutorial = FindObjectOfType<Tutorial>(true);
         if (!tutorial) return std::vector<Ref<SceneObject>>{};
         tutorial->tutorialObj->SetActive(true);
         tutorial->touchPadObj->SetActive(false);
         tutorial->compeleteObj->SetActive(true);
         return std::vector{tutorial->compeleteObj};
       }},
  };
  UiSystem& system = *runtime().GetSystem<UiSystem>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Ref<SceneObject>> roots = c.open();
    ASSERT_FALSE(roots.empty());
    const bool oneAtATime = c.oneAtATime;
    // One pass with all the roots together, or one pass for each root when they never show
    // together: the twelve tutorial hints take twelve passes.
    for (size_t shown = 0; shown < (oneAtATime ? roots.size() : 1); ++shown) {
      std::vector<Ref<SceneObject>> open = roots;
      if (oneAtATime) {
        // Switches the others off as well as this one on, so that what the previous pass opened is
        // not measured again.
        for (size_t i = 0; i < roots.size(); ++i) roots[i]->SetActive(i == shown);
        open = {roots[shown]};
      }
      std::vector<RectTransform*> items;
      for (const Ref<SceneObject>& root : open) {
        ASSERT_TRUE(Shown(root)) << (root ? root->name() : "<none>");
        // Gathered after the roots have been switched, since the set of texts and controls depends
        // on which of them is open.
        for (Text* text : root->GetComponentsInChildren<Text>()) items.push_back(&text->rectTransform());
        for (Selectable* control : root->GetComponentsInChildren<Selectable>()) items.push_back(&control->rectTransform());
      }
      ASSERT_FALSE(items.empty());
      for (const glm::vec2 screen : {glm::vec2(1280, 720), glm::vec2(800, 480), glm::vec2(1024, 768), glm::vec2(2400, 1080)}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        system.SetScreenSize(screen);
        system.Layout();
        // Texts are judged by where their letters are drawn, controls by their whole area.
        std::vector<UiRect> areas;
        for (RectTransform* item : items) {
          const Text* text = item->gameObject().GetComponent<Text>();
          // The overlap check uses these areas while the screen check uses the full rectangles.
          // Two wide text rectangles may therefore cross as long as their letters stay apart, but
          // neither may leave the screen.
          areas.push_back(text ? Ink(*text) : item->screenRect());
        }
        if (c.besideHud) {
          for (SceneObject* widget : HudWidgets()) {
            for (const Ref<SceneObject>& root : open) {
              EXPECT_TRUE(Apart(RectTransform::Of(*widget).screenRect(), RectTransform::Of(*root).screenRect()))
                  << widget->name() << " shows under " << root->name();
            }
          }
        }
        for (size_t i = 0; i < items.size(); ++i) {
          const RectTransform& a = *items[i];
          const std::string& name = a.gameObject().name();
          EXPECT_TRUE(Inside(a.screenRect(), screen)) << name << " leaves the screen";
          if (const Text* text = a.gameObject().GetComponent<Text>()) {
            constexpr float kSlack = 1;  // pixels of rounding
            const glm::vec2 drawn = Drawn(*text), box = a.screenRect().size();
            EXPECT_TRUE(drawn.x <= box.x + kSlack && drawn.y <= box.y + kSlack)
                << name << " \"" << text->text << "\" runs out of its rectangle: " << drawn.x << "x" << drawn.y
                << " px in " << box.x << "x" << box.y;
          }
          for (size_t j = i + 1; j < items.size(); ++j) {
            const RectTransform& b = *items[j];
            // A label lies on its own button by design, so a pair in which one contains the other
            // is skipped, whichever was listed first.
            if (a.transform().IsChildOf(b.transform()) || b.transform().IsChildOf(a.transform())) continue;
            EXPECT_TRUE(Apart(areas[i], areas[j])) << name << " overlaps " << b.gameObject().name();
          }
        }
      }
    }
  }
}

// The level's texts read in the player's language wherever they show, and a switch mid-mission
// rewrites each at once: the briefing while it is being typed, the mission line, the pause
// dialogue's statement and the objective line. The endless modes have their own statement in
// the briefing and in the pause dialogue alike.
TEST_F(MissionScreenTest, TheLevelsTextsShowInTheChosenLanguageAndFollowASwitch) {
  struct Case {
    int mode, level;
    const char* language;
    const char* endless;  // the endless mode's statement; null: the level's texts
  };
  const Case cases[] = {
      {1, 3, "Korean", nullptr}, {1, 11, "Arabic", nullptr},     {2, 1, "Russian", nullptr},
      {0, 5, "Hindi", nullptr},  {5, 4, "German", nullptr},      {4, 0, "Japanese", "Eliminate All Zombies"},
      {3, 0, "French", "Eliminate All Dirty Soldiers"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " level " << c.level << " in " << c.language);
    Prefs::SetString("Language", "English");
    OpenMission(c.mode, c.level);
    const std::string statement = c.endless ? c.endless : ui().briefing.missions[c.level];
    const std::string line = c.endless ? c.endless : ui().briefing.inGameMissions[c.level];
    const std::vector<Objectives>& objectives = handler().levelObjectives;
    // The objectives may be fewer than the levels, so the index is checked before it is used. The
    // endless modes are ruled out first because their level number does not choose a text.
    const bool hasObjective = !c.endless && c.level < static_cast<int>(objectives.size()) && objectives[c.level].haveObjective;
    const std::string objective = hasObjective ? objectives[c.level].objectiveString : "";

    Step(0.8);  // the briefing is being typed
    const std::string typed = TextOf(ui().briefing.missionStatementText);
    // The text must be a true beginning of the statement, neither empty nor whole; otherwise the
    // switch below would not happen in the middle of the typing.
    EXPECT_TRUE(!typed.empty() && typed.size() < statement.size() && statement.starts_with(typed)) << typed;
    ui().Change_Language(c.language);
    StepFrames(1);
    const std::string translated = Localization::GetTranslation(statement);
    // If the translation equalled the English text, the checks after it could not tell a rewritten
    // text from an untouched one.
    EXPECT_NE(translated, statement);
    EXPECT_EQ(TextOf(ui().briefing.missionStatementText), translated);
    // Gives the typewriter time to finish, so any letters it still wrote from the English
    // statement would show, and brings up the accept button for the next press.
    Step(MissionBriefing::kAcceptDelay);
    EXPECT_EQ(TextOf(ui().briefing.missionStatementText), translated) << "typing went on in the old language";
    ASSERT_TRUE(Press("MissionAccepted"));
    StepFrames(1);
    EXPECT_EQ(TextOf(ui().briefing.inGameMission), Localization::GetTranslation(line));

    ASSERT_TRUE(Press("Pause"));
    EXPECT_EQ(TextOf(ui().pause.pauseMissionStatementText), translated);
    // Switched back with the game paused, so the open dialogue has to be rewritten while the time
    // scale is 0; the mission line is checked once play has resumed.
    ui().Change_Language("English");
    StepFrames(1);
    EXPECT_EQ(TextOf(ui().pause.pauseMissionStatementText), statement);
    ASSERT_TRUE(Press("Resume"));
    StepFrames(1);
    EXPECT_EQ(TextOf(ui().briefing.inGameMission), line);

    // Only levels with an objective have the last line to check; the others are done.
    if (objective.empty()) continue;
    ui().Change_Language(c.language);
    // Winning is what brings the objective line up. The language was changed just before, so the
    // line must come up translated without a later switch.
    ui().GameComplete();
    StepFrames(1);
    const Text* objectiveLine = ui().pickTheLoot_GB->transform().GetChild(0).gameObject().GetComponent<Text>();
    EXPECT_EQ(objectiveLine->text, Localization::GetTranslation(objective));
    EXPECT_NE(objectiveLine->text, objective);
  }
  // The preference would otherwise carry the last row's language into missions opened later.
  Prefs::DeleteKey("Language");
}

// Every level text of every levelled mode, in every language, fits the text that shows it as the
// game's own fonts draw it, at the reference size and on the smallest landscape window: the
// briefing, the pause dialogue's statement, the mission line in play, the objective line and
// the captain's word on the won level, which quotes the briefing.
TEST_F(MissionScreenTest, EveryLanguagesLevelTextsFitTheirTexts) {
  UiSystem& system = *runtime().GetSystem<UiSystem>();
  // One mission for each mode is enough, because the texts of all its levels are written into the
  // same Text objects below.
  for (const int mode : {0, 1, 2, 5}) {
    StartMission(mode, 0);
    const Ref<Text> objectiveLine = ui().pickTheLoot_GB->transform().GetChild(0).gameObject().GetComponent<Text>();
    struct Shown {
      const char* what;
      Ref<SceneObject> dialogue;  // opened to show the text; the captain's panel hides the HUD, so it comes last
      Ref<Text> text;
      const std::vector<std::string>* keys;
      const char* before = nullptr;  // a phrase the text starts with
    };
    // The objective strings are copied out so that the row can point at a plain list as the others
    // do. The table keeps only the address, so the list has to be filled first and outlive it.
    std::vector<std::string> objectives;
    for (const Objectives& o : handler().levelObjectives) objectives.push_back(o.objectiveString);
    const Shown shown[] = {
        {"briefing", ui().briefing.missionStatement, ui().briefing.missionStatementText, &ui().briefing.missions},
        {"pause statement", ui().pause.pauseDialogue, ui().pause.pauseMissionStatementText, &ui().briefing.missions},
        {"mission line", {}, ui().briefing.inGameMission, &ui().briefing.inGameMissions},
        {"objective line", ui().pickTheLoot_GB, objectiveLine, &objectives},
        {"captain's word", ui().captainPanel, videoManager::instance->Captains_Text, &ui().briefing.missions,
         videoManager::kCaptainsPraise}};
    // Dialogues are opened in turn and not closed again, which is why the order of the table
    // matters.
    for (const Shown& s : shown) {
      if (s.dialogue) s.dialogue->SetActive(true);
      // The mission line has no dialogue to open and must be visible already, before the last
      // row's panel hides the HUD.
      ASSERT_TRUE(s.text && s.text->gameObject().activeInHierarchy()) << s.what;
      for (const glm::vec2 screen : {glm::vec2(1280, 720), glm::vec2(800, 480)}) {
        system.SetScreenSize(screen);
        system.Layout();
        for (const Language& language : kLanguages) {
          // The switch rewrites the texts on show, so it has to come before the loop puts its own
          // string into the Text.
          ui().Change_Language(std::string(language.name));
          for (const std::string& key : *s.keys) {
            // Levels without an objective have an empty string here, and there is nothing to draw
            // for them.
            if (key.empty()) continue;
            // The opening phrase and the statement are translated separately and then joined, so
            // the measured text is as long as the whole line.
            s.text->text = (s.before ? Localization::GetTranslation(s.before) : "") + Localization::GetTranslation(key);
            const glm::vec2 drawn = Drawn(*s.text), box = s.text->rectTransform().screenRect().size();
            EXPECT_TRUE(drawn.x <= box.x + 1 && drawn.y <= box.y + 1)
                << "mode " << mode << " " << s.what << " at " << screen.x << "x" << screen.y << " in "
                << language.name << ": \"" << s.text->text << "\" draws " << drawn.x << "x" << drawn.y << " in "
                << box.x << "x" << box.y;
          }
        }
      }
    }
  }
  Prefs::DeleteKey("Language");
}

// Skipping the first play's hint opens the briefing again, which writes its text whole while the
// typewriter may still be typing it: the typing goes on to the same text, never past it.
TEST_F(MissionScreenTest, SkippingTheHintWhileTheBriefingTypesLeavesItWhole) {
  for (const char* language : {"English", "Korean"}) {
    SCOPED_TRACE(language);
    // Korean syllables take three bytes each in UTF-8 where English letters take one, so the
    // second row also covers a typewriter position that is not one byte for each letter.
    Prefs::SetString("Language", language);
    Prefs::SetInt("IsTurorialPlayed", 0);
    OpenMission(1, 4);
    // One second is early enough for the typewriter to be still at work when the hint is skipped.
    Step(1.0);
    ASSERT_TRUE(Press("SkipTutorial"));
    Step(MissionBriefing::kAcceptDelay + 0.5);
    // Compared as a whole, so that letters repeated or added after the end fail as surely as
    // missing ones.
    EXPECT_EQ(TextOf(ui().briefing.missionStatementText), Localization::GetTranslation(ui().briefing.missions[4]));
  }
  Prefs::DeleteKey("Language");
}

}  // namespace
}  // namespace fs::test
