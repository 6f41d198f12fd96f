/*
 * Covers the animated front end by calling the handlers that its buttons would call: sliding
 * screens and dialogs, the gun browser with its shop, and the level grid with its preview. The
 * fixture builds each controller on bare objects, fills in its references and steps two frames, so
 * a test starts with Start already run. The controllers share state through Prefs and Constants,
 * so tests write coins, consent or unlocked levels there and read selections back. Some results
 * appear within the call and others only after a stepped frame.
 */
#include <fmt/format.h>

#include "core/Constants.h"
#include "frontend/BeforeGameUIHandler.h"
#include "frontend/GunsSelection.h"
#include "frontend/LevelSelectionController.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/localization/LocalizationService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "scenes/SceneBuilders.h"
#include "support/GameTest.h"

namespace fs::test {
namespace {

class AnimatedFrontEndTest : public GameTest {
 protected:
  // A screen that slides with one clip of a second.
  static SceneObject& Screen(const char* name, const char* clip) {
    SceneObject& screen = CreateObject(name);
    auto& animation = screen.AddComponent<Animation>();
    // With automatic play off, a clip runs only when the handler under test starts it.
    animation.playAutomatically = false;
    animation.AddClip(std::make_shared<AnimationClip>(clip, 1.0f));
    return screen;
  }
  // Dereferences the state unchecked, so the name must be that of the clip given to `Screen`.
  static AnimationState& Clip(const Ref<SceneObject>& screen, const char* clip) {
    return *screen->GetComponent<Animation>()->GetState(clip);
  }

  BeforeGameUIHandler& MakeHandler() {
    // Needed for the click sounds that one of the tests counts.
    MakeAudioManager("menu_music");
    auto& ui = CreateObject("UI").AddComponent<BeforeGameUIHandler>();
    ui.mainMenu = Screen("Title", "MainMenuAnim");
    ui.gunSelection = Screen("Guns", "GunSelectionAnim");
    ui.LevelSelection = Screen("Levels", "LevelSelectionAnim");
    ui.ExitPanel = Screen("Exit", "DialogueAnim");
    ui.optionPannel = Screen("Options", "DialogueAnim");
    ui.gunsmodel = CreateObject("GunsModel");
    ui.buyButton = CreateObject("Buy");
    ui.loadingImage = CreateObject("Loading");
    ui.loading2 = CreateObject("Loading2");
    // Both covers start hidden, so one that shows later was turned on by the handler.
    ui.loadingImage->SetActive(false);
    ui.loading2->SetActive(false);
    Transform& canvas = CreateCanvas("Canvas").transform();
    ui.cashText = CreateText(canvas, "Cash", "");
    ui.tipsText = CreateText(canvas, "Tip", "");
    ui.loadingText = CreateText(canvas, "LoadingCaption", "");
    StepFrames(2);
    return ui;
  }

  // The lists run in parallel: index k is one gun's model, card, name and price. All must hold
  // four entries before the frames below run Start.
  GunsSelection& MakeGuns() {
    auto& guns = CreateObject("GunsSelection").AddComponent<GunsSelection>();
    for (int k = 0; k < 4; ++k) {
      guns.guns.push_back(CreateObject(fmt::format("Model{}", k)));
      guns.gunSpecs.push_back(CreateObject(fmt::format("Card{}", k)));
      guns.gunsNames.push_back(fmt::format("Gun {}", k));
    }
    guns.gunsPrice = {0, 1000, 2500, 5000};
    Transform& canvas = CreateCanvas("GunCanvas").transform();
    guns.gunsNameText = CreateText(canvas, "GunName", "");
    guns.amountText = CreateText(canvas, "Amount", "");
    guns.buyButton = CreateObject("BuyGun");
    guns.playButton = CreateObject("PlayGun");
    StepFrames(2);
    return guns;
  }
  // Reads the object's own flag and ignores its parents. The reference must be set.
  static bool Shown(const Ref<SceneObject>& o) { return o->activeSelf(); }
};

TEST_F(AnimatedFrontEndTest, ItsOwnFirstStartSeedsNoCoinsAndShowsTheBalanceEveryFrame) {
  BeforeGameUIHandler& ui = MakeHandler();
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Prefs::GetInt("totalCoins", -1), 0);
  EXPECT_EQ(ui.cashText->text, "0");
  // Changes the store without telling the screen; the label must pick the sum up on the next frame
  // by itself.
  Prefs::SetInt("totalCoins", 750);
  StepFrames(1);
  EXPECT_EQ(ui.cashText->text, "750");
}

TEST_F(AnimatedFrontEndTest, ScreensSlideForwardsAndBackwardsAndDialogsOpenAndClose) {
  BeforeGameUIHandler& ui = MakeHandler();
  ui.PlayButton();
  EXPECT_TRUE(Shown(ui.gunsmodel));
  EXPECT_TRUE(ui.gunSelection->GetComponent<Animation>()->IsPlaying("GunSelectionAnim"));
  EXPECT_EQ(Clip(ui.gunSelection, "GunSelectionAnim").speed, 1);
  // The screen being left plays the same clip in reverse. It has to start from the end, time 1 in
  // a clip of one second, since at time 0 a reversed clip would have nothing left to play.
  EXPECT_EQ(Clip(ui.mainMenu, "MainMenuAnim").speed, -1);
  EXPECT_FLOAT_EQ(Clip(ui.mainMenu, "MainMenuAnim").time(), 1) << "backwards from the end";

  ui.GunSelectionBack();
  EXPECT_FALSE(Shown(ui.gunsmodel));
  EXPECT_FALSE(Shown(ui.buyButton));
  EXPECT_EQ(Clip(ui.mainMenu, "MainMenuAnim").speed, 1);
  EXPECT_EQ(Clip(ui.gunSelection, "GunSelectionAnim").speed, -1);

  // GunSelectionBack hid the gun model; returning from the levels to the guns must bring it back.
  ui.LevelSelectionBack();
  EXPECT_TRUE(Shown(ui.gunsmodel));

  // The exit dialog is opened through input, not a direct call, so frames must be stepped for the
  // handler to see the tap.
  Input::Scripted().TapButton("Cancel");
  StepFrames(2);
  EXPECT_EQ(Clip(ui.ExitPanel, "DialogueAnim").speed, 1);
  EXPECT_EQ(ui.anim.get(), ui.ExitPanel->GetComponent<Animation>());
  ui.NoExit();
  EXPECT_EQ(Clip(ui.ExitPanel, "DialogueAnim").speed, -1);
  ui.OptionPress();
  EXPECT_EQ(Clip(ui.optionPannel, "DialogueAnim").speed, 1);
  ui.OptionClose();
  EXPECT_EQ(Clip(ui.optionPannel, "DialogueAnim").speed, -1);
  // The seven are PlayButton, GunSelectionBack, LevelSelectionBack, the Cancel tap, NoExit,
  // OptionPress and OptionClose. YesExit comes after the count.
  EXPECT_EQ(Plays("ui_click"), 7u) << "every screen change and dialog but the quit plays the click";
  ui.YesExit();
  StepFrames(1);
  EXPECT_TRUE(runtime().quitRequested());
}

TEST_F(AnimatedFrontEndTest, TheLevelScreenIsReportedOnlyWhileConsentIsNotWithdrawn) {
  BeforeGameUIHandler& ui = MakeHandler();
  for (const auto& [withdrawn, sent] : {std::pair{0, true}, std::pair{1, false}}) {
    Prefs::SetInt("GDRPWithDrawn", withdrawn);
    // Earlier steps may have logged events, so only the growth counts: one with the withdrawn flag
    // at 0, none at 1. The screen slides in either way.
    const size_t before = Events().size();
    ui.GunSelectionPlay();
    EXPECT_EQ(Events().size(), before + (sent ? 1 : 0)) << withdrawn;
    if (sent) {
      EXPECT_EQ(Events().back(), "Level_Selection");
    }
    EXPECT_EQ(Clip(ui.LevelSelection, "LevelSelectionAnim").speed, 1);
  }
}

TEST_F(AnimatedFrontEndTest, LevelIndexNineHasItsOwnLoadingCover) {
  BeforeGameUIHandler& ui = MakeHandler();
  // A single tip leaves only one possible text, whichever way a tip is picked.
  ui.tips = {"Take head shots to earn maximum coins..."};
  Localization::SetCurrentLanguage("Korean");
  for (const auto& [levelIndex, second] : {std::pair{9, true}, std::pair{3, false}}) {
    // Hides the cover left by the previous row, which would otherwise still show beside the new
    // one.
    ui.loadingImage->SetActive(false);
    ui.loading2->SetActive(false);
    Constants::levelSelected = levelIndex;
    ui.LevelSelectionPlay();
    EXPECT_EQ(Shown(ui.loading2), second) << levelIndex;
    EXPECT_EQ(Shown(ui.loadingImage), !second) << levelIndex;
  }
  EXPECT_EQ(ui.tipsText->text, "헤드샷으로 코인을 최대한 모으세요...") << "a tip that is a phrase key is translated";
  EXPECT_EQ(ui.loadingText->text, "로딩 중...");
}

TEST_F(AnimatedFrontEndTest, TheGunBrowserWrapsAroundAndSellsTheGunsNotOwned) {
  GunsSelection& guns = MakeGuns();
  // Start stores the selection, and below it marks gun 0 as owned and the others as not; the
  // fallback of -1 would expose a missing selection key.
  EXPECT_EQ(Prefs::GetInt("Reifel", -1), 0);
  EXPECT_EQ((std::vector{Prefs::GetInt("gun0"), Prefs::GetInt("gun1"), Prefs::GetInt("gun2"), Prefs::GetInt("gun3")}),
            (std::vector{1, 0, 0, 0}));
  EXPECT_TRUE(Shown(guns.playButton));
  EXPECT_FALSE(Shown(guns.buyButton));

  // Stepping left from index 0 wraps to 3. The index, the stored selection and
  // Constants::gunSelected must move together.
  guns.LeftPress();
  EXPECT_EQ(guns.i, 3) << "left of the first is the last";
  EXPECT_EQ(Prefs::GetInt("Reifel"), 3);
  EXPECT_EQ(Constants::gunSelected, 3);
  StepFrames(1);
  EXPECT_EQ(guns.gunsNameText->text, "Gun 3");
  EXPECT_TRUE(Shown(guns.guns[3]));
  EXPECT_FALSE(Shown(guns.guns[0]));
  EXPECT_TRUE(Shown(guns.gunSpecs[3]));
  EXPECT_TRUE(Shown(guns.buyButton));
  EXPECT_EQ(guns.amountText->text, "5000");
  EXPECT_TRUE(guns.amountText->enabled());
  guns.RightPress();
  EXPECT_EQ(guns.i, 0) << "right of the last is the first";
  // No frame is stepped after the press, so the call itself has to hide the price of the owned
  // gun.
  EXPECT_FALSE(guns.amountText->enabled());

  // Moves on to gun 1, priced 1000. With 999 coins the purchase must change nothing; with 1200 it
  // leaves 200 and swaps the buy button for play.
  guns.RightPress();
  Prefs::SetInt("totalCoins", 999);
  guns.BuyGun();
  EXPECT_EQ(Prefs::GetInt("gun1"), 0);
  EXPECT_EQ(Prefs::GetInt("totalCoins"), 999);
  Prefs::SetInt("totalCoins", 1200);
  guns.BuyGun();
  EXPECT_EQ(Prefs::GetInt("gun1"), 1);
  EXPECT_EQ(Prefs::GetInt("totalCoins"), 200);
  EXPECT_TRUE(Shown(guns.playButton));
  EXPECT_FALSE(Shown(guns.buyButton));

  guns.Play();
  StepFrames(SceneManager::kAsyncLoadFrames + 3);
  EXPECT_EQ(ActiveScene(), "GamePlay");
}

TEST_F(AnimatedFrontEndTest, TheLevelPreviewShowsEnemiesAndRewardOfOpenLevels) {
  Prefs::SetInt("lastLevelUnlock", 3);
  auto& grid = CreateObject("Grid").AddComponent<LevelSelectionController>();
  Transform& canvas = CreateCanvas("LevelCanvas").transform();
  for (int k = 0; k < 5; ++k) {
    Button& button = CreateButton(canvas, fmt::format("L{}", k), fmt::format("{}", k + 1));
    // Buttons start unusable, with the lock showing and the tick hidden, so open levels look right
    // only if the controller changes them. It finds both children by name.
    button.SetInteractable(false);
    CreateObject("Lock", &button.transform());
    CreateObject("Tick", &button.transform()).SetActive(false);
    grid.levels.push_back(button.gameObject());
  }
  // Gives the text a parent of its own, because a locked level hides the parent object along with
  // the text.
  auto parented = [&](const char* name) {
    SceneObject& parent = CreateObject(fmt::format("{}Parent", name), &canvas);
    return Ref<Text>(CreateText(parent.transform(), name, ""));
  };
  grid.levelNumberText = CreateText(canvas, "Number", "");
  grid.level = CreateText(canvas, "LevelCaption", "");
  grid.objectiveText = parented("Objective");
  grid.totalRewardText = parented("Reward");
  grid.objectiveTextHardCode = CreateText(canvas, "Hard", "");
  grid.LockedImage = CreateObject("Locked");
  StepFrames(2);

  for (int k = 0; k < 5; ++k) {
    SceneObject& b = *grid.levels[static_cast<size_t>(k)];
    // With 3 stored, indexes 0 to 2 are open and 3 and 4 keep their locks. The tick goes only to 0
    // and 1, as the newest open level has none.
    EXPECT_EQ(b.GetComponent<Button>()->interactable(), k < 3) << k;
    EXPECT_EQ(b.transform().Find("Lock")->gameObject().activeSelf(), k >= 3) << k;
    EXPECT_EQ(b.transform().Find("Tick")->gameObject().activeSelf(), k < 2) << k;
  }
  EXPECT_EQ(grid.levelNumberText->text, "   # 1");
  EXPECT_EQ(grid.objectiveText->text, "14");
  EXPECT_EQ(grid.level->text, "Level");

  struct Preview {
    int index;
    const char* number;
    const char* enemies;
    const char* reward;
  };
  // The shown number is the index plus one. The reward is 115 for each enemy here: 10 give 1150
  // and 20 give 2300. All three indexes lie past the five buttons built above, so the preview must
  // not need a button for the level.
  for (const Preview p : {Preview{7, "   # 8", "10", "1150"}, Preview{14, "   # 15", "20", "2300"},
                          Preview{16, "   # 17", "20", "2300"}}) {
    grid.SelectLevel(p.index);
    EXPECT_EQ(Constants::levelSelected, p.index);
    EXPECT_EQ(grid.levelNumberText->text, p.number);
    EXPECT_EQ(grid.objectiveText->text, p.enemies) << p.index;
    EXPECT_EQ(grid.totalRewardText->text, p.reward) << p.index;
  }
  grid.LockedLevel(4);
  EXPECT_EQ(grid.levelNumberText->text, "   # 5");
  EXPECT_TRUE(grid.LockedImage->activeSelf());
  EXPECT_FALSE(grid.objectiveText->transform().parent()->gameObject().activeSelf());
  EXPECT_FALSE(grid.objectiveTextHardCode->gameObject().activeSelf());
  // Choosing an open level afterwards must undo what LockedLevel hid, or the reward would stay
  // invisible.
  grid.SelectLevel(1);
  EXPECT_FALSE(grid.LockedImage->activeSelf());
  EXPECT_TRUE(grid.totalRewardText->transform().parent()->gameObject().activeSelf());
}

}  // namespace
}  // namespace fs::test
