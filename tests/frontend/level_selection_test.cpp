/*
 * Walks from the main menu into the level grid of a mode and checks what the grid shows, how a
 * level is unlocked or chosen, and what follows: the story videos, the gun panel or a gameplay
 * scene. A mode's progress is the pref lastLevelUnlock followed by the mode's number; tests set it
 * before OpenLevels, as the grid is built from it. Looks turns the grid into one string, so a
 * whole state can be compared at once.
 */
#include <fmt/format.h>

#include "core/_GameManager.h"
#include "frontend/GunSelection_ViewPresenter.h"
#include "frontend/LevelSelection_ViewPresenter.h"
#include "frontend/MenuTest.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/video/VideoPlayer.h"
#include "services/AdsManagerWrapper.h"

namespace fs::test {
namespace {

class LevelSelectionTest : public MenuTest {
 protected:
  /// The level panel of `mode` after its first start.
  LevelSelection_ViewPresenter& OpenLevels(int mode) {
    Prefs::SetInt("GDRPEnable", 1);
    Prefs::SetInt("IsCountrySelected", 0);
    OpenMenu();
    // EXPECT, not ASSERT, because ASSERT can't be used in a function that returns a value.
    EXPECT_TRUE(Press("PlayButton"));
    EXPECT_TRUE(Press(fmt::format("Mode_{}", mode)));
    StepFrames(1);
    return *menu().LevelPanelOfMode(mode);
  }
  static std::string Looks(const LevelSelection_ViewPresenter& panel) {
    // One letter per level: P passed, O open, L locked; V marks the watch-video button.
    std::string looks;
    for (size_t i = 0; i < panel.btn_levelSelection.size(); ++i) {
      const bool open = panel.btn_levelSelection[i]->interactable();
      // Each button must agree with its lock and its red border; a mismatch is reported here
      // whichever test asks for the string.
      EXPECT_EQ(open, !panel.lockbuttons[i]->gameObject().activeSelf()) << i;
      EXPECT_EQ(open, !panel.Button_Red_Borders[i]->activeSelf()) << i;
      // The passed border wins over open: PPOLV reads as two passed levels, one open and one
      // locked with the video button.
      looks += panel.Button_Borders[i]->activeSelf() ? 'P' : open ? 'O' : 'L';
      if (panel.watchVideo_Buttons[i]->activeSelf()) looks += 'V';
    }
    return looks;
  }
};

TEST_F(LevelSelectionTest, TheGridShowsPassedOpenAndLockedLevels) {
  struct Case {
    int unlocked;  // -1: fresh mode
    std::string looks;
  };
  // Progress n means n open levels, the last not yet passed. With 3 of 21 the grid shows PPO, then
  // the first locked level, which alone carries the video button, then 17 more locked.
  const Case cases[] = {
      {-1, "O" "LV" + std::string(19, 'L')},
      {3, "PPO" "LV" + std::string(17, 'L')},
      {21, std::string(20, 'P') + "O"},
      {40, std::string(21, 'P')},  // progress past the grid: every level open and passed
  };
  for (const Case& c : cases) {
    if (c.unlocked < 0) Prefs::DeleteKey("lastLevelUnlock6");
    else Prefs::SetInt("lastLevelUnlock6", c.unlocked);
    LevelSelection_ViewPresenter& panel = OpenLevels(6);
    EXPECT_EQ(Prefs::GetInt("lastLevelUnlock6"), c.unlocked < 0 ? 1 : c.unlocked);
    EXPECT_EQ(Looks(panel), c.looks) << c.unlocked;
    EXPECT_EQ(Events().back(), "Level_Selection");
  }
}

TEST_F(LevelSelectionTest, AWatchedVideoUnlocksTheFirstLockedLevel) {
  // Three open levels are indexes 0 to 2, so index 3 is the first locked one.
  Prefs::SetInt("lastLevelUnlock1", 3);
  LevelSelection_ViewPresenter& panel = OpenLevels(1);
  Step(4);  // the ad facade preloads
  ASSERT_TRUE(AdsManagerWrapper::Instance && AdsManagerWrapper::Instance->IsRewardedVideoAvailable());
  ASSERT_TRUE(Press("WatchVideo_3"));
  EXPECT_TRUE(Shown("WatchVideoPanel"));
  ASSERT_TRUE(Press("WatchVideoConfirm"));
  Step(7);  // the video plays to its end
  EXPECT_EQ(Prefs::GetInt("lastLevelUnlock1"), 4);
  // Only the fourth level opens and the video button moves to the fifth; the third keeps its open
  // look.
  EXPECT_EQ(Looks(panel), "PPOO" "LV" + std::string(16, 'L'));
  EXPECT_FALSE(Shown("WatchVideoPanel"));
  EXPECT_TRUE(Press("Level_3"));
}

TEST_F(LevelSelectionTest, ChoosingALevelRecordsItAndMovesOnToTheGuns) {
  Prefs::SetInt("lastLevelUnlock2", 8);
  LevelSelection_ViewPresenter& panel = OpenLevels(2);
  // Without this the first choice would start the story videos instead of showing the guns.
  _GameManager::isVideo = false;
  EXPECT_FALSE(Press("Level_8")) << "locked";
  ASSERT_TRUE(Press("Level_6"));
  EXPECT_EQ(Constants::levelSelected, 6);
  EXPECT_EQ(Constants::currentLevel, 6);
  EXPECT_TRUE(Shown(menu().GunSelectionPanel));
  EXPECT_FALSE(Shown(menu()._levelSelection_Panel_3));
  EXPECT_EQ(menu().menuStack.top(), Ref<SceneObject>(panel.gameObject()));
  // The choice takes over the border: levels 0 to 6 were open and those passed wore it, and now
  // only level 6 does.
  for (size_t i = 0; i < panel.Button_Borders.size(); ++i) EXPECT_EQ(panel.Button_Borders[i]->activeSelf(), i == 6) << i;

  Text notANumber;
  notANumber.text = "6a";
  panel.Select_Level_Random(&notANumber);
  EXPECT_EQ(Constants::levelSelected, 6);
  // Level 6 is already chosen, so the unchanged stack is the clearer sign that the call did
  // nothing.
  EXPECT_EQ(menu().menuStack.size(), 2u) << "a text that is not a level number changes nothing";
}

TEST_F(LevelSelectionTest, TheFirstLevelChoiceOfAGameManagerPlaysTheStoryVideosFirst) {
  OpenLevels(0);
  ASSERT_TRUE(_GameManager::isVideo);
  AudioSource& music = *FindObject("AudioManager")->GetComponent<AudioSource>();
  ASSERT_TRUE(Press("Level_0"));
  EXPECT_FALSE(_GameManager::isVideo);
  EXPECT_TRUE(Shown("RawImage"));
  const VideoPlayer& player = *FindObject("VideoPlayer")->GetComponent<VideoPlayer>();
  EXPECT_EQ(player.clip.filename(), "opening.webm");
  EXPECT_FALSE(music.enabled());
  Time::SetTimeScale(0);  // the videos run on real time
  // Frames of a third of a second, the longest the clock takes, keep the 160 s short to run.
  auto wait = [this](double seconds) {
    // Waits round up to whole frames: 63.6 s takes 191 frames, about 63.67 s. The small margin
    // keeps rounding errors in t from adding a frame.
    for (double t = 0; t < seconds - 1e-6; t += 1.0 / 3) runtime().Frame(1.0 / 3);
  };
  wait(63.6);
  EXPECT_EQ(player.clip.filename(), "opening.webm");
  wait(0.7);
  EXPECT_EQ(player.clip.filename(), "conversation.webm");
  EXPECT_TRUE(player.isPlaying());
  wait(95);
  EXPECT_TRUE(Shown("Blur_Image"));
  EXPECT_FALSE(Shown(menu().GunSelectionPanel));
  wait(1);
  EXPECT_FALSE(Shown("RawImage"));
  EXPECT_TRUE(Shown(menu().GunSelectionPanel));
  EXPECT_TRUE(music.enabled());
}

TEST_F(LevelSelectionTest, TheDirectPlayButtonLoadsTheFirstChapterAfterFourSeconds) {
  LevelSelection_ViewPresenter& panel = OpenLevels(5);
  // The panel belongs to mode 5, yet this call loads the first chapter's scene.
  panel.OnSelectPress();
  EXPECT_TRUE(Shown(menu().loadingScreen));
  EXPECT_EQ(Events().back(), "Loading_Before_Gameplay");
  Step(4.1 + (SceneManager::kAsyncLoadFrames + 3) * kFrame);
  EXPECT_EQ(ActiveScene(), "GamePlay");
}

TEST_F(LevelSelectionTest, PagingGivesTheButtonsTheirFacesInOrderOrReversed) {
  LevelSelection_ViewPresenter& panel = OpenLevels(0);
  // Three distinct colours make the order visible: Change_Levels(1) reverses them, so button 0
  // gets the last, and Change_Levels(0) puts them back.
  panel.img_levelsSprites = {glm::vec4(1, 0, 0, 1), glm::vec4(0, 1, 0, 1), glm::vec4(0, 0, 1, 1)};
  auto face = [&](size_t i) { return panel.btn_levelSelection[i]->GetComponent<Image>()->color; };
  panel.Change_Levels(1);
  EXPECT_EQ(face(0), glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(face(2), glm::vec4(1, 0, 0, 1));
  panel.Change_Levels(0);
  EXPECT_EQ(face(0), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(panel.minRange, 1);
}

}  // namespace
}  // namespace fs::test
