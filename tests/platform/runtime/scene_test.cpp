/*
 * Checks scene loading: name lookup, the order of object callbacks around a swap, staged
 * asynchronous loads, additive scenes and objects kept across loads. The fixture registers three
 * small scenes whose setup functions create one object each. Two of those carry a Recorder that
 * writes its callbacks to a shared journal, from which the exact order is read. A load is only a
 * request, so the tests step a frame before they look at its outcome.
 */
#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"
#include "support/RuntimeTest.h"
#include "platform/runtime/Recorder.h"

namespace fs::test {
namespace {

class SceneTest : public RuntimeTest {
 protected:
  Journal journal;
  SceneTest() {
    auto& scenes = runtime().scenes();
    // The order of registration sets the build index: Splash is 0 and GamePlay is 1, which a test
    // below relies on.
    scenes.Register("Splash", [this](Scene&) { CreateObject("logo").AddComponent<Recorder>(journal, "logo"); });
    scenes.Register("GamePlay", [this](Scene&) { CreateObject("level").AddComponent<Recorder>(journal, "level"); });
    scenes.Register("Overlay", [](Scene&) { CreateObject("hud"); });
  }
  std::string Active() { return runtime().scenes().GetActiveScene().name(); }
};

TEST_F(SceneTest, NamesIgnoreLetterCaseAndTheSceneKeepsItsRegisteredName) {
  ASSERT_TRUE(runtime().scenes().LoadScene("gameplay"));
  StepFrames(1);
  EXPECT_EQ(Active(), "GamePlay");
  EXPECT_EQ(runtime().scenes().GetActiveScene().buildIndex(), 1);
  EXPECT_FALSE(runtime().scenes().LoadScene("Nowhere"));
  EXPECT_EQ(runtime().scenes().LoadSceneAsync("Nowhere"), nullptr);
}

TEST_F(SceneTest, SynchronousLoadSwapsAtTheEndOfTheFrameAndStartsNextFrame) {
  runtime().scenes().LoadScene("Splash");
  StepFrames(1);
  EXPECT_EQ(journal, (Journal{"logo:Awake", "logo:OnEnable"}));
  journal.clear();
  runtime().scenes().LoadScene("GamePlay");
  StepFrames(1);
  // The old scene gets its full frame first, Start included, and is torn down after LateUpdate.
  // The new objects are only awakened and enabled in this frame; their Start waits for the next.
  EXPECT_EQ(journal, (Journal{"logo:Start", "logo:Update", "logo:LateUpdate", "logo:OnDisable", "logo:OnDestroy",
                              "level:Awake", "level:OnEnable"}));
  journal.clear();
  StepFrames(1);
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.front(), "level:Start");
  EXPECT_EQ(runtime().scenes().history(), (std::vector<std::string>{"Splash", "GamePlay"}));
}

TEST_F(SceneTest, AsyncLoadHoldsAtNineTenthsUntilActivationIsAllowed) {
  runtime().scenes().LoadScene("Splash");
  StepFrames(1);
  auto op = runtime().scenes().LoadSceneAsync("GamePlay");
  ASSERT_NE(op, nullptr);
  // Has to be set before the first step, or the load could finish and swap by itself.
  op->allowSceneActivation = false;
  float last = 0;
  bool rose = false;
  for (int i = 0; i < 3; ++i) {
    StepFrames(1);
    // Progress need not grow in each frame; one rise within the three is enough.
    rose |= op->progress() > last;
    last = op->progress();
  }
  EXPECT_TRUE(rose);
  Step(2);
  // Two seconds are ample for the loading, so an exact 0.9 shows the operation parked there and
  // not still on its way.
  EXPECT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(Active(), "Splash");
  EXPECT_EQ(FindObject("level"), nullptr) << "a staged scene's objects are not live";
  op->allowSceneActivation = true;
  StepFrames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(Active(), "GamePlay");
  EXPECT_NE(FindObject("level"), nullptr);
  EXPECT_EQ(FindObject("logo"), nullptr);
}

TEST_F(SceneTest, KeptObjectsSurviveTheSwapAndRefsToTheRestTestFalse) {
  runtime().scenes().LoadScene("Splash");
  StepFrames(1);
  SceneObject& keeper = CreateObject("keeper");
  CreateObject("keeperChild", &keeper.transform());
  // Only the parent is marked. The child count checked after the swap shows that its children are
  // kept with it.
  KeepAcrossScenes(keeper);
  Ref<SceneObject> kept(keeper);
  Ref<SceneObject> logo(FindObject("logo"));
  Ref<Recorder> logoRecorder(logo->GetComponent<Recorder>());
  SceneObject& doomed = CreateObject("doomed");
  Ref<SceneObject> destroyed(doomed);
  // An object destroyed singly must clear its Ref just as one lost in a scene swap does.
  Destroy(doomed);
  StepFrames(1);
  EXPECT_FALSE(destroyed);
  runtime().scenes().LoadScene("GamePlay");
  StepFrames(1);
  EXPECT_TRUE(kept);
  EXPECT_EQ(kept->transform().childCount(), 1u);
  EXPECT_FALSE(logo);
  EXPECT_FALSE(logoRecorder);
  EXPECT_EQ(logo.get(), nullptr);
}

TEST_F(SceneTest, AdditiveSceneLoadsBesideTheActiveOneAndUnloadsByName) {
  runtime().scenes().LoadScene("GamePlay");
  StepFrames(1);
  runtime().scenes().LoadScene("overlay", LoadMode::Additive);
  StepFrames(1);
  EXPECT_EQ(Active(), "GamePlay");
  Ref<SceneObject> hud(FindObject("hud"));
  EXPECT_TRUE(hud);
  EXPECT_NE(runtime().scenes().GetSceneByName("Overlay"), nullptr);
  // The result tells that the request was accepted; the object is looked for a frame later.
  EXPECT_TRUE(runtime().scenes().UnloadScene("Overlay"));
  StepFrames(1);
  EXPECT_FALSE(hud);
  EXPECT_NE(FindObject("level"), nullptr);
  EXPECT_FALSE(runtime().scenes().UnloadScene("GamePlay")) << "the active scene is not unloaded by name";
}

TEST_F(SceneTest, TimeSinceLevelLoadRestartsAtTheSwap) {
  // Lets a second pass before the load, so that a clock which failed to restart would read about 1
  // and not 0.
  Step(1);
  runtime().scenes().LoadScene("Splash");
  StepFrames(1);
  EXPECT_NEAR(Time::TimeSinceLevelLoad(), 0.0, 1e-9);
  Step(0.5);
  EXPECT_NEAR(Time::TimeSinceLevelLoad(), 0.5, 1e-6);
}

}  // namespace
}  // namespace fs::test
