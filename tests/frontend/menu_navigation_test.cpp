/*
 * Plays through the main menu by button, key and direct call, and checks which panels show, what
 * Prefs holds, which events are sent and which scene loads. A test opens the menu, gets the
 * consent out of the way by Consent or by stored keys, and then steps frames or seconds wherever a
 * result comes later than the press. Stored keys live on across Relaunch, while the static isAd
 * and isVideo flags decide what a press on play or on a level does. The menu stack is the other
 * shared state: a move forward may push the panel to return to, and back pops one.
 */
#include "core/_DataManager.h"
#include "core/_GameManager.h"
#include "frontend/GunSelection_ViewPresenter.h"
#include "frontend/LevelSelection_ViewPresenter.h"
#include "frontend/ModeSelection.h"
#include "frontend/TopPanel_ViewPresenter.h"
#include "frontend/MenuTest.h"
#include "platform/video/VideoPlayer.h"
#include "platform/audio/AudioListener.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace fs::test {
namespace {

TEST_F(MenuTest, FirstLaunchSeedsCoinsAndShowsTheConsentAndCountryDialogsWithTheAmericanLogo) {
  OpenMenu();
  EXPECT_EQ(Prefs::GetInt("totalCoins"), 500);
  // The default of -1 tells a stored 0 from a missing key, so this passes only if the launch wrote
  // the key.
  EXPECT_EQ(Prefs::GetInt("IsCountrySelected", -1), 0);
  EXPECT_EQ(Prefs::GetInt("GDRPWithDrawn", -1), 0);
  EXPECT_TRUE(Shown("CountryPopup"));
  EXPECT_TRUE(Shown("GDPRPopup"));
  EXPECT_TRUE(Shown("American_Logo"));
  EXPECT_FALSE(Shown("Russian_Logo"));
  EXPECT_FALSE(Shown("German_Logo"));
  EXPECT_EQ(Time::TargetFrameRate(), 35);
  EXPECT_EQ(Events(), std::vector<std::string>{"Main_Menu"});
  EXPECT_EQ(menu().TopPanel->coinsText->text, "500");
  EXPECT_FALSE(Shown("BackButton")) << "no back button on the title panel";

  // A returning player keeps the coins and the chosen flag; the dialog stays away.
  Consent();
  // 120 differs from the 500 of a first launch, so seeding the coins a second time would show
  // after the relaunch.
  Prefs::SetInt("totalCoins", 120);
  menu().MainMenuPanel->OnCountrySelectedCallback(2);
  // Code 7 comes after the valid 2, so a stored 7 would replace it and be seen in the next check.
  menu().MainMenuPanel->OnCountrySelectedCallback(7);
  EXPECT_EQ(Prefs::GetInt("IsCountrySelected"), 2) << "unknown codes are not stored";
  Relaunch();
  OpenMenu();
  EXPECT_EQ(Prefs::GetInt("totalCoins"), 120);
  EXPECT_FALSE(Shown("CountryPopup"));
  EXPECT_FALSE(Shown("GDPRPopup"));
  EXPECT_TRUE(Shown("German_Logo"));
  EXPECT_FALSE(Shown("American_Logo"));
}

TEST_F(MenuTest, TheBackKeyOpensTheExitDialogOnlyForCountryCodesOneAndTwo) {
  for (const auto& [code, opens] : {std::pair{0, false}, std::pair{1, true}, std::pair{2, true}}) {
    // Both keys are stored before the scene loads, so the menu starts with consent given and with
    // the country code under test.
    Prefs::SetInt("IsCountrySelected", code);
    Prefs::SetInt("GDRPEnable", 1);
    OpenMenu();
    Input::Scripted().TapButton("Cancel");
    StepFrames(2);
    EXPECT_EQ(Shown("ExitPanel"), opens) << code;
    if (opens) {
      // The dialog has to be closed again here, or the Escape press below would prove nothing
      // about opening it.
      ASSERT_TRUE(Press("ExitNo"));
      EXPECT_FALSE(Shown("ExitPanel"));
      Input::Scripted().TapKey(KeyCode::Escape);
      StepFrames(2);
      ASSERT_TRUE(Shown("ExitPanel")) << "Escape is the desktop's back key";
      ASSERT_TRUE(Press("ExitYes"));
      StepFrames(1);
      EXPECT_TRUE(runtime().quitRequested());
    }
  }
}

TEST_F(MenuTest, PlayAsksForAnInterstitialOnlyOnceAMissionHasStartedInThisRun) {
  OpenMenu();
  Consent();
  // Clears what opening the menu logged, so the check after the press sees only lines from the
  // press itself.
  Log::ClearRecent();
  ASSERT_TRUE(Press("PlayButton"));
  EXPECT_FALSE(Log::Contains("interstitial asked for"));
  EXPECT_TRUE(Shown(menu().modeSelectionPanel));
  EXPECT_FALSE(Shown(menu().MainMenuPanel));
  EXPECT_EQ(Events().back(), "MainMenu_Play_Button_Clicked");
  EXPECT_TRUE(Shown("BackButton"));

  // A mission scene started: every later press asks.
  Constants::modeSelection_Index = 0;
  Load("GamePlay");
  StepFrames(2);
  // The flag is static and so outlives the mission scene; the menus opened below read what the
  // mission set.
  EXPECT_TRUE(MainMenu_ViewPresenter::isAd) << "the mission screen arms it as it starts";
  // Two rounds, each with a freshly loaded menu, show that the first press does not use the flag
  // up.
  for (int press = 0; press < 2; ++press) {
    OpenMenu();
    Log::ClearRecent();
    ASSERT_TRUE(Press("PlayButton"));
    EXPECT_TRUE(Log::Contains("interstitial asked for")) << press;
  }
}

TEST_F(MenuTest, TheBackButtonWalksTheMenuStack) {
  OpenMenu();
  Consent();
  // Mode 0 pushes nothing: back from its level panel returns to the title.
  ASSERT_TRUE(Press("PlayButton"));
  ASSERT_TRUE(Press("Mode_0"));
  EXPECT_TRUE(Shown(menu()._levelSelection_Panel_1));
  ASSERT_TRUE(Press("BackButton"));
  EXPECT_FALSE(Shown(menu()._levelSelection_Panel_1));
  EXPECT_FALSE(Shown(menu().modeSelection));
  EXPECT_TRUE(Shown(menu().MainMenuPanel));
  // Play had pushed the title panel and mode 0 added nothing, so this one back leaves the stack
  // empty.
  EXPECT_TRUE(menu().menuStack.empty());
  EXPECT_FALSE(Press("BackButton")) << "hidden on the title panel";
  menu().TopPanel->OnClick_Back();  // an empty stack changes nothing
  EXPECT_TRUE(Shown(menu().MainMenuPanel));

  // Mode 3 goes to the guns and pushes the mode panel.
  ASSERT_TRUE(Press("PlayButton"));
  ASSERT_TRUE(Press("Mode_3"));
  EXPECT_TRUE(Shown(menu().GunSelectionPanel));
  // The stack holds the title and the mode panel here. Back takes only the top one, which leaves
  // the title for the steps below.
  ASSERT_TRUE(Press("BackButton"));
  EXPECT_TRUE(Shown(menu().modeSelectionPanel));
  EXPECT_FALSE(Shown(menu().GunSelectionPanel));

  // A level choice pushes the level panel; its own back pops the stack too.
  ASSERT_TRUE(Press("Mode_5"));
  StepFrames(1);  // the panel's first start opens level 1 of a fresh mode
  _GameManager::isVideo = false;  // the story videos are seen
  ASSERT_TRUE(Press("Level_0"));
  EXPECT_TRUE(Shown(menu().GunSelectionPanel));
  ASSERT_TRUE(Press("BackButton"));
  EXPECT_TRUE(Shown(menu()._levelSelection_Panel_4));
  // Below the level panel, which the last back popped, only the title is left, so this second back
  // lands there and not on the mode panel.
  ASSERT_TRUE(Press("LevelBack"));
  EXPECT_TRUE(Shown(menu().MainMenuPanel));
  EXPECT_FALSE(Shown(menu()._levelSelection_Panel_4));
}

// Escape walks the same stack as the back button, one panel per press; it ends the story
// videos instead while they cover the level panel, and leaves a launching mission alone.
TEST_F(MenuTest, TheBackKeyWalksTheMenuStackAndSkipsTheStoryVideos) {
  OpenMenu();
  Consent();
  auto escape = [this] {
    // The two frames let the tap be read and the panels change before the caller checks them.
    Input::Scripted().TapKey(KeyCode::Escape);
    StepFrames(2);
  };
  ASSERT_TRUE(Press("PlayButton"));
  ASSERT_TRUE(Press("Mode_0"));
  StepFrames(1);
  // With the flag set, a level press plays the videos first; the test above clears it to go
  // straight to the guns.
  _GameManager::isVideo = true;
  ASSERT_TRUE(Press("Level_0"));
  Step(1);
  LevelSelection_ViewPresenter& level = *menu()._levelSelection_Panel_1;
  ASSERT_TRUE(level.IsStoryVideoPlaying());
  escape();
  EXPECT_FALSE(level.IsStoryVideoPlaying());
  EXPECT_FALSE(Shown("RawImage"));
  StepFrames(1);
  EXPECT_FALSE(FindObject("VideoPlayer")->GetComponent<VideoPlayer>()->isPlaying()) << "nor is it heard on";
  EXPECT_TRUE(Shown(menu().GunSelectionPanel)) << "the videos end on the gun panel";
  // The two entries are the title and the level panel. Had the same key press also walked back,
  // one of them would be gone.
  EXPECT_EQ(menu().menuStack.size(), 2u) << "skipping pops nothing";
  // A long wait gives anything left running from the stopped videos the time to change the panel.
  Step(170);
  EXPECT_TRUE(Shown(menu().GunSelectionPanel)) << "the stopped videos do not come back";

  escape();
  EXPECT_TRUE(Shown(menu()._levelSelection_Panel_1));
  EXPECT_FALSE(Shown(menu().GunSelectionPanel));
  escape();
  EXPECT_TRUE(Shown(menu().MainMenuPanel));
  EXPECT_FALSE(Shown(menu()._levelSelection_Panel_1));
  // The two presses before emptied the stack, so this one reaches the point where codes 1 and 2
  // would open the exit dialog.
  escape();
  EXPECT_TRUE(Shown(menu().MainMenuPanel)) << "the title panel stays";
  EXPECT_FALSE(Shown("ExitPanel")) << "country code 0";

  // Once the mission is launching the key changes nothing.
  ASSERT_TRUE(Press("PlayButton"));
  ASSERT_TRUE(Press("Mode_3"));
  ASSERT_TRUE(Press("PlayGun"));
  // Mode 3 had pushed the mode panel, so without the launch this key would go back to it and hide
  // the guns.
  escape();
  EXPECT_TRUE(Shown(menu().GunSelectionPanel));
  EXPECT_TRUE(Shown(menu().loadingScreen));
}

TEST_F(MenuTest, TheTopPanelShowsRankCoinsAndEnergyAndMuteFlipsTheMasterVolume) {
  OpenMenu();
  _DataManager& data = *_DataManager::Instance;
  // The fraction is cut and not rounded: 2.7 shows as rank 2 and lights two bars.
  data.SetPlayerLevel(2.7f);
  data.SetEnergy(3);
  TopPanel_ViewPresenter& top = *menu().TopPanel;
  // The values were changed after the menu opened, so the panel is told to read them again.
  top.Update_Top_Panel();
  EXPECT_EQ(top.levelText->text, "2");
  int pips = 0;
  for (auto& pip : top.rankBars) pips += pip->activeSelf() ? 1 : 0;
  EXPECT_EQ(pips, 2);
  // 3 energy fills half the bar, which makes 6 a full one.
  EXPECT_FLOAT_EQ(top.energyFillImage->fillAmount, 0.5f);
  top.Consume_Energy();
  EXPECT_EQ(data.Energy(), 2);
  EXPECT_TRUE(top.energyObject->activeSelf());

  // Only full volume turns to silence. Half volume goes up to 1 first, so muting from 0.5 would
  // take two calls.
  for (const auto& [before, after] : {std::pair{0.5f, 1.0f}, std::pair{1.0f, 0.0f}, std::pair{0.0f, 1.0f}}) {
    AudioListener::SetVolume(before);
    top.Mute(nullptr);
    EXPECT_EQ(AudioListener::volume(), after) << before;
  }
  Consent();
  // Starts from full volume because that is the value from which the toggle gives 0.
  AudioListener::SetVolume(1);
  ASSERT_TRUE(Press("MuteToggle"));
  EXPECT_EQ(AudioListener::volume(), 0);
}

TEST_F(MenuTest, TheLevelModeChoiceLoadsItsEnvironment) {
  // Mode 1 has a scene of its own, while 0 and 2 share one; the stored environment still tells
  // those two apart.
  for (const auto& [mode, scene] : {std::pair{1, "Scene_Gameplay_SnowForest"}, std::pair{0, "Scene_Gameplay"},
                                    std::pair{2, "Scene_Gameplay"}}) {
    OpenMenu();
    menu().OnClick_LevelMode(mode);
    EXPECT_TRUE(Shown(menu().loadingScreen));
    EXPECT_EQ(_DataManager::Instance->Environment_Selected(), mode);
    // The scene loads over kAsyncLoadFrames frames, and the three extra ones leave room for the
    // load to begin and the new scene to become active.
    StepFrames(SceneManager::kAsyncLoadFrames + 3);
    EXPECT_EQ(ActiveScene(), scene) << mode;
  }
}

TEST_F(MenuTest, TheGunSelectionSceneOpensOnTheGunPanelAndItsBackLoadsTheMenu) {
  Prefs::SetInt("GDRPEnable", 1);
  OpenMenu("GunSelection");
  EXPECT_TRUE(Shown(menu().GunSelectionPanel));
  EXPECT_FALSE(Shown(menu().MainMenuPanel));
  EXPECT_TRUE(menu().menuStack.empty());
  // The stack is empty in this scene, so its back cannot pop a panel and loads the menu scene
  // instead.
  menu().GunSelectionPanel->OnBackForGunSelectionScene();
  Step(0.9);
  EXPECT_EQ(ActiveScene(), "GunSelection");
  // The old scene must still be active at 0.9 seconds. This step goes on to 1.1 and adds the load
  // time, turned from frames into seconds by kFrame.
  Step(0.2 + (SceneManager::kAsyncLoadFrames + 3) * kFrame);
  EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(MenuTest, ConsentWithdrawalAsksFirstAndShowsTheDialogAgain) {
  OpenMenu();
  Consent();
  ASSERT_TRUE(Press("ConsentButton"));
  EXPECT_TRUE(Shown("SettingsPopup"));
  ASSERT_TRUE(Press("WithdrawNo"));
  EXPECT_FALSE(Shown("SettingsPopup"));
  // Answering no leaves the flag at 0, which is why the next press on the button asks the question
  // again.
  EXPECT_EQ(Prefs::GetInt("GDRPWithDrawn"), 0);

  ASSERT_TRUE(Press("ConsentButton"));
  ASSERT_TRUE(Press("WithdrawYes"));
  EXPECT_TRUE(Shown("GDPRPopup"));
  EXPECT_TRUE(Shown("AcceptButton")) << "the dialog starts again at its first step";
  EXPECT_FALSE(Shown("OkButton"));
  ASSERT_TRUE(Press("DeclineButton"));
  EXPECT_EQ(Prefs::GetInt("GDRPWithDrawn"), 1);
  EXPECT_FALSE(Shown("GDPRPopup"));
  // With the flag at 1 the same button takes the other path and skips SettingsPopup.
  ASSERT_TRUE(Press("ConsentButton"));
  EXPECT_TRUE(Shown("GDPRPopup")) << "once withdrawn the dialog comes back without the question";
  EXPECT_FALSE(Shown("SettingsPopup"));
}

}  // namespace
}  // namespace fs::test
