/*
 * Checks the runtime's scene list and the contents of the mission scenes by loading them for real.
 * The first test fixes the order and spelling of the list and then loads each entry by name; the
 * second loads the four mission scenes in turn and looks for their controllers.
 */
#include "core/_DataManager.h"
#include "mission/LevelHandler.h"
#include "mission/SceneUIManager.h"
#include "platform/runtime/Runtime.h"
#include "support/GameTest.h"

namespace fs::test {
namespace {

class BuildListTest : public GameTest {};

TEST_F(BuildListTest, TheSplashComesFirstAndEverySceneLoadsByNameWhateverTheCase) {
  const std::vector<std::string> names = {"Splash",   "MainMenu",       "GunSelection",
                                          "GamePlay", "Desert",         "NightMode",
                                          "FreeZombieMode", "Scene_Gameplay", "Scene_Gameplay_SnowForest",
                                          "Showcase", "CombatRange", "SkirmishRange", "VehicleRange",
                                          "Cinematic_opening", "Cinematic_conversation", "Cinematic_bridge_down",
                                          "Cinematic_final_charge"};
  SceneManager& scenes = runtime().scenes();
  // Stops the test on a wrong count, so that NameAt is not asked for an index outside the list.
  ASSERT_EQ(scenes.sceneCountInBuildSettings(), static_cast<int>(names.size()));
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(scenes.NameAt(static_cast<int>(i)), names[i]);

  // The lower-case p differs from the listed name, and the active scene must still report the
  // listed spelling.
  Load("Gameplay");
  EXPECT_EQ(ActiveScene(), "GamePlay");
  for (const std::string& name : names) {
    Load(name);
    EXPECT_EQ(ActiveScene(), name);
  }
}

TEST_F(BuildListTest, MissionScenesHoldOneLevelControllerAndOneMissionController) {
  for (const char* name : {"GamePlay", "Desert", "NightMode", "FreeZombieMode"}) {
    Load(name);
    StepFrames(1);
    // The instance pointers below would look the same with a duplicate present, so the objects are
    // counted as well.
    EXPECT_EQ(FindObjectsOfType<LevelHandler>().size(), 1u) << name;
    EXPECT_EQ(FindObjectsOfType<SceneUIManager>().size(), 1u) << name;
    EXPECT_TRUE(LevelHandler::instance) << name;
    EXPECT_TRUE(SceneUIManager::instance) << name;
    EXPECT_TRUE(_DataManager::Instance) << name;
    EXPECT_EQ(LevelHandler::instance->playerPositions.size(), 21u) << name;
  }
}

}  // namespace
}  // namespace fs::test
