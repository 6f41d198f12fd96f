/*
 * Drives the menu flow by button name: Play in MainMenu leads to GunSelection, and Play there
 * loads the mission scene chosen by the mode set beforehand.
 */
#include "core/Constants.h"
#include "core/GameStartup.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UiSystem.h"
#include "support/GameTest.h"

namespace fs::test {
namespace {

class MenuTest : public GameTest {
 protected:
  bool Press(std::string_view name) { return runtime().GetSystem<UiSystem>()->PressButton(name); }
};

TEST_F(MenuTest, PlayLeadsThroughTheGunSelectionToTheMissionOfTheMode) {
  struct Row {
    int mode;
    const char* mission;
  };
  for (const Row r : {Row{0, "GamePlay"}, Row{1, "Desert"}, Row{2, "NightMode"}, Row{4, "FreeZombieMode"}}) {
    ApplyGameStartOptions({r.mode, 0});
    Load("MainMenu");
    StepFrames(1);
    ASSERT_TRUE(Press("Play"));
    StepFrames(1);
    EXPECT_NE(FindObject("LoadingScreen"), nullptr);
    // The load is spread over kAsyncLoadFrames frames, so the active scene is checked only after
    // those and three more.
    StepFrames(SceneManager::kAsyncLoadFrames + 3);
    ASSERT_EQ(ActiveScene(), "GunSelection");
    StepFrames(1);
    ASSERT_TRUE(Press("Play"));
    StepFrames(SceneManager::kAsyncLoadFrames + 3);
    EXPECT_EQ(ActiveScene(), r.mission) << r.mode;
  }
}

}  // namespace
}  // namespace fs::test
