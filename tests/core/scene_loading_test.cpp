/*
 * Drives scene changes through _SceneManager and checks the CheckScenes object that persists
 * across them. The fixture starts in MainMenu with a started loader, and the tests step frames
 * because loads and unloads finish over later frames. The activation key is a plain flag that a
 * test raises and lowers.
 */
#include "core/CheckScenes.h"
#include "core/_SceneManager.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "support/GameTest.h"

namespace fs::test {
namespace {

class SceneLoadingTest : public GameTest {
 protected:
  SceneLoadingTest() {
    Load("MainMenu");
    loader = &CreateObject("SceneManager").AddComponent<_SceneManager>();
    StepFrames(1);
  }
  _SceneManager* loader = nullptr;
  bool keyDown = false;
  // The callback captures the fixture and reads keyDown at each call, so a test can press the key
  // after the load has begun.
  ActivationKey Key() {
    return [this] { return keyDown; };
  }
};

TEST_F(SceneLoadingTest, ALoadThatWaitsForItsKeyHoldsAtNinetyPercent) {
  loader->LoadNewSceneAsychronous("Scene_Gameplay", Key(), false);
  StepFrames(30);
  ASSERT_TRUE(loader->pendingLoad());
  EXPECT_EQ(loader->pendingLoad()->progress(), 0.9f);
  EXPECT_EQ(ActiveScene(), "MainMenu");
  keyDown = true;
  StepFrames(1);
  // One frame with the key down is enough: the scene still changes after the release.
  keyDown = false;
  StepFrames(1);
  EXPECT_EQ(ActiveScene(), "Scene_Gameplay");
}

TEST_F(SceneLoadingTest, ByNameOrIndexAndActivatingAtOnce) {
  struct Row {
    bool byIndex;
    const char* name;
    const char* loaded;
  };
  // "gameplay" has to find "GamePlay", so case is ignored in names. keyDown stays false in every
  // row, so the load is activated by the last argument alone.
  for (const Row r : {Row{false, "gameplay", "GamePlay"}, Row{true, "Desert", "Desert"},
                      Row{false, "Scene_Gameplay_SnowForest", "Scene_Gameplay_SnowForest"}}) {
    if (ActiveScene() != "MainMenu") {
      Load("MainMenu");
      // The previous loader belonged to the scene just replaced, so the pointer must be renewed
      // before its next use.
      loader = &CreateObject("SceneManager").AddComponent<_SceneManager>();
      StepFrames(1);
    }
    if (r.byIndex) {
      loader->LoadNewSceneAsychronous(runtime().scenes().BuildIndexOf(r.name), Key(), true);
    } else {
      loader->LoadNewSceneAsychronous(r.name, Key(), true);
    }
    StepFrames(SceneManager::kAsyncLoadFrames + 3);
    EXPECT_EQ(ActiveScene(), r.loaded) << r.name;
  }
}

TEST_F(SceneLoadingTest, CheckScenesOutlivesSceneChangesAndStaysSingle) {
  SceneObject& first = CreateObject("CheckScenes");
  first.AddComponent<CheckScenes>();
  StepFrames(1);
  Load("GunSelection");
  EXPECT_EQ(CheckScenes::instance.get(), first.GetComponent<CheckScenes>());
  SceneObject& second = CreateObject("CheckScenes");
  second.AddComponent<CheckScenes>();
  // Gives the second component time to start and be removed; the instance must still be the first
  // one, not null or the newcomer.
  StepFrames(2);
  EXPECT_TRUE(CheckScenes::instance);
  EXPECT_EQ(CheckScenes::instance.get(), first.GetComponent<CheckScenes>());
  EXPECT_EQ(FindObjectsOfType<CheckScenes>().size(), 1u);

  // Additive loading keeps the current scene, leaving something to run in once this one is
  // unloaded.
  runtime().scenes().LoadScene("Scene_Gameplay", LoadMode::Additive);
  StepFrames(1);
  ASSERT_NE(runtime().scenes().GetSceneByName("Scene_Gameplay"), nullptr);
  CheckScenes::instance->UnLoadScene("Scene_Gameplay");
  StepFrames(1);
  EXPECT_EQ(runtime().scenes().GetSceneByName("Scene_Gameplay"), nullptr);
}

}  // namespace
}  // namespace fs::test
