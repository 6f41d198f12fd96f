/*
 * Checks the mode panel as reached from the title: its progress bars, the chapter two glow, the
 * panel and event each mode leads to, its back button and the delayed start of the wave modes.
 * Each test stores the keys it needs first and then calls OpenModes, since the panel takes its
 * progress from Prefs when it opens. A press on a mode ends on the gun panel or on a level panel,
 * and the menu stack tells the two routes apart.
 */
#include <fmt/format.h>

#include "frontend/GunSelection_ViewPresenter.h"
#include "frontend/LevelSelection_ViewPresenter.h"
#include "frontend/ModeSelection.h"
#include "frontend/MenuTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace fs::test {
namespace {

class ModeSelectionTest : public MenuTest {
 protected:
  // Stores consent and country first so that the play button can be pressed at once. EXPECT is
  // used because ASSERT returns without a value, which a function returning a reference cannot do.
  // The reference belongs to the menu just loaded, so take a new one after each call.
  ModeSelection& OpenModes() {
    Prefs::SetInt("GDRPEnable", 1);
    Prefs::SetInt("IsCountrySelected", 0);
    OpenMenu();
    EXPECT_TRUE(Press("PlayButton"));
    return *menu().modeSelectionPanel;
  }
};

TEST_F(ModeSelectionTest, ProgressBarsShowTheShareOfLevelsUnlocked) {
  struct Case {
    int unlocked;  // -1: no key yet
    const char* percent;
    float fill;
  };
  // The highest unlocked level does not count as done: 11 gives 10 / 21 = 0.476, cut to 47%. From
  // 21 on the bar is simply full, not 20 / 21, and 30 does not go past 100%.
  for (const Case c : {Case{-1, "0%", 0}, Case{1, "0%", 0}, Case{11, "47%", 10.0f / 21}, Case{21, "100%", 1},
                       Case{30, "100%", 1}}) {
    // All the bar modes get the same value, so one expected result serves the five bars.
    for (int mode : ModeSelection::kBarModes) {
      const std::string key = fmt::format("lastLevelUnlock{}", mode);
      if (c.unlocked < 0) Prefs::DeleteKey(key);
      else Prefs::SetInt(key, c.unlocked);
    }
    ModeSelection& modes = OpenModes();
    for (size_t bar = 0; bar < 5; ++bar) {
      EXPECT_EQ(modes.chapter_Text[bar]->text, c.percent) << c.unlocked << " bar " << bar;
      EXPECT_FLOAT_EQ(modes.fillAmount[bar], c.fill) << c.unlocked;
    }
    // The count-up then climbs one percent a frame and one bar a second.
    StepFrames(1);
    if (c.unlocked == 21) {
      EXPECT_EQ(modes.chapter_Text[0]->text, "1%");
      // 1 + 29 makes 30 frames: the text has climbed 30 percent, while the bar follows time and
      // stands at 30 * kFrame.
      StepFrames(29);
      EXPECT_EQ(modes.chapter_Text[0]->text, "30%");
      EXPECT_NEAR(modes.chapter_FillImage[0]->fillAmount, 30 * kFrame, 1e-4);
      // 110 frames in all, so the text would read 110% if the count did not stop at its target.
      StepFrames(80);
      EXPECT_EQ(modes.chapter_Text[0]->text, "100%");
      EXPECT_FLOAT_EQ(modes.chapter_FillImage[0]->fillAmount, 1);
    }
  }
}

TEST_F(ModeSelectionTest, TheChapterTwoGlowTurnsGreenPastLevelFour) {
  // 4 and 5 sit on either side of the switch, and exactly one of the two glows is on each time.
  for (const auto& [unlocked, green] : {std::pair{4, false}, std::pair{5, true}}) {
    Prefs::SetInt("lastLevelUnlock0", unlocked);
    ModeSelection& modes = OpenModes();
    EXPECT_EQ(modes.greenGlow_CH2->activeSelf(), green) << unlocked;
    EXPECT_EQ(modes.redGlow_CH2->activeSelf(), !green) << unlocked;
    for (auto& lock : modes.lockedImages) EXPECT_FALSE(lock->activeSelf());
    for (auto& button : modes.watchvideoBTNS) EXPECT_FALSE(button->activeSelf());
  }
}

TEST_F(ModeSelectionTest, TheFirstModeEverChosenSendsItsEventOnce) {
  const char* events[] = {"First_Time_Chapter_1",       "First_Time_Chapter_2",     "First_Time_Chapter_3",
                          "First_Time_Dirty_Soldier",   "First_Time_Zombie_Shooting", "First_Time_Bike_Shooting",
                          "First_Time_Car_Shooting"};
  for (int mode = 0; mode < 7; ++mode) {
    // Without the key the game counts as one where no mode was ever chosen, so each mode gets its
    // turn at being the first.
    Prefs::DeleteKey("FirstTime");
    OpenModes();
    StepFrames(1);
    EXPECT_EQ(Events().back(), "Mode_Selection");
    ASSERT_TRUE(Press(fmt::format("Mode_{}", mode)));
    EXPECT_EQ(Events().back(), events[mode]);
    EXPECT_EQ(Constants::modeSelection_Index, mode);
    EXPECT_EQ(Prefs::GetInt("ChapterSelected"), mode);
    // Modes 3 and 4 have no level panel to choose from and go straight to the guns, which leaves
    // the title and the mode panel on the stack.
    const bool toGuns = mode == 3 || mode == 4;
    EXPECT_EQ(Shown(menu().GunSelectionPanel), toGuns) << mode;
    EXPECT_EQ(Shown(menu().LevelPanelOfMode(mode)), !toGuns) << mode;
    EXPECT_EQ(menu().menuStack.size(), toGuns ? 2u : 1u) << "the wave modes push the mode panel";

    // The key is stored by now, so a second choice may add only the three usual events; a fourth
    // would be the first-time event sent again.
    const size_t sent = Events().size();
    OpenModes();
    ASSERT_TRUE(Press("Mode_0"));
    EXPECT_EQ(Events().size(), sent + 3) << "Main_Menu, play and Mode_Selection only";
  }
}

TEST_F(ModeSelectionTest, ItsOwnBackReturnsToTheTitleAndKeepsTheStack) {
  OpenModes();
  ASSERT_TRUE(Press("ModeBack"));
  EXPECT_TRUE(Shown(menu().MainMenuPanel));
  EXPECT_FALSE(Shown(menu().modeSelectionPanel));
  // The entry left is the title that play pushed; this button shows the title without popping it.
  EXPECT_EQ(menu().menuStack.size(), 1u);
}

TEST_F(ModeSelectionTest, TheWaveModeLoaderStartsTheFreeZombieSceneAfterFourSeconds) {
  for (const auto& [mode, event] : {std::pair{3, "Dirty_Solider_Start_Loading"}, std::pair{4, "Zombie_Shooting_Start_Loading"}}) {
    ModeSelection& modes = OpenModes();
    Constants::modeSelection_Index = mode;
    modes.OnClick_PlayFreeZombieMode();
    EXPECT_TRUE(Shown(menu().loadingScreen));
    EXPECT_EQ(Events().back(), "Loading_Before_Gameplay");
    // Searches the whole list, since other events may come after the one looked for.
    auto sent = [this, event = std::string(event)] {
      const auto names = Events();
      return std::find(names.begin(), names.end(), event) != names.end();
    };
    // 3.9 seconds is just short of the delay; the next step passes 4.1 and adds the frames of the
    // scene load.
    Step(3.9);
    EXPECT_FALSE(sent());
    Step(0.2 + (SceneManager::kAsyncLoadFrames + 3) * kFrame);
    EXPECT_EQ(ActiveScene(), "FreeZombieMode");
    EXPECT_TRUE(sent()) << mode;
  }
}

}  // namespace
}  // namespace fs::test
