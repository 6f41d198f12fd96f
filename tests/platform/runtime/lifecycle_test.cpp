#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"
#include "support/RuntimeTest.h"
#include "platform/runtime/Recorder.h"

namespace fs::test {
namespace {

using ::testing::ElementsAreArray;

class LifecycleTest : public RuntimeTest {
 protected:
  Journal journal;
  /// The entries added to the journal by one frame.
  Journal Frame() {
    journal.clear();
    StepFrames(1);
    return journal;
  }
};

// Each story drives one object through actions on a fresh 60 Hz clock (frame 1 owes no fixed
// step, frames 2 to 6 owe one each) and lists what every action must call.
struct Step {
  enum Action { Frame, Deactivate, Activate, Destroy, Disable, Enable } action;
  Journal expected;
};
struct Story {
  const char* name;
  std::vector<Step> steps;
};

class LifecycleStory : public LifecycleTest, public ::testing::WithParamInterface<Story> {};

TEST_P(LifecycleStory, CallsHooksInOrder) {
  SceneObject& o = CreateObject("subject");
  Recorder& r = o.AddComponent<Recorder>(journal);
  int index = 0;
  for (const auto& step : GetParam().steps) {
    journal.clear();
    switch (step.action) {
      case Step::Frame: StepFrames(1); break;
      case Step::Deactivate: o.SetActive(false); break;
      case Step::Activate: o.SetActive(true); break;
      case Step::Destroy: fs::Destroy(o); break;
      case Step::Disable: r.SetEnabled(false); break;
      case Step::Enable: r.SetEnabled(true); break;
    }
    EXPECT_THAT(journal, ElementsAreArray(step.expected)) << "step " << index++;
  }
}

const Journal kFirstFrame = {"Awake", "OnEnable", "Start", "Update", "LateUpdate"};
const Journal kRunning = {"FixedUpdate", "Update", "LateUpdate"};

INSTANTIATE_TEST_SUITE_P(
    Stories, LifecycleStory,
    ::testing::Values(
        Story{"wakes_starts_and_runs", {{Step::Frame, kFirstFrame}, {Step::Frame, kRunning}}},
        Story{"deactivated_and_reactivated",
              {{Step::Frame, kFirstFrame},
               {Step::Deactivate, {"OnDisable"}},
               {Step::Frame, {}},
               {Step::Activate, {"OnEnable"}},
               {Step::Frame, kRunning}}},
        Story{"destroyed_at_the_end_of_the_frame",
              {{Step::Frame, kFirstFrame},
               {Step::Destroy, {}},
               {Step::Frame, {"FixedUpdate", "Update", "LateUpdate", "OnDisable", "OnDestroy"}},
               {Step::Frame, {}}}},
        Story{"disabled_wakes_but_does_not_run",
              {{Step::Disable, {}},
               {Step::Frame, {"Awake"}},
               {Step::Frame, {}},
               {Step::Enable, {"OnEnable"}},
               // Not started when the fixed step ran, so no FixedUpdate before its Start.
               {Step::Frame, {"Start", "Update", "LateUpdate"}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, OneFrameRunsTheStepsInOrder) {
  runtime().AddSystem(std::make_unique<RecordingSystem>(journal));
  SceneObject& o = CreateObject("subject");
  auto& r = o.AddComponent<Recorder>(journal);
  struct Probe : Behaviour {
    Recorder* r;
    explicit Probe(Recorder* rec) : r(rec) {}
    Routine Loop() {
      for (;;) {
        co_await NextFrame();
        r->Note("Routine");
      }
    }
    void Start() override { StartRoutine(Loop()); }
  };
  o.AddComponent<Probe>(&r);
  StepFrames(3);  // settle: started, routine waiting, clock past its first step
  journal.clear();
  // Frames 4..6 of a 60 Hz clock owe exactly one 0.02 s step between them in frame 5 or 6;
  // run until a frame with a fixed step is seen.
  for (int i = 0; i < 5; ++i) {
    journal.clear();
    StepFrames(1);
    if (std::find(journal.begin(), journal.end(), "FixedUpdate") != journal.end()) break;
  }
  EXPECT_THAT(journal, ElementsAreArray({"PollInput", "FixedUpdate", "PhysicsStep", "Update", "Routine",
                                         "Animate", "LateUpdate", "Render"}));
}

TEST_F(LifecycleTest, ObjectMadeDuringUpdateStartsBeforeItsFirstUpdate) {
  struct Spawner : Behaviour {
    Journal* journal;
    bool spawned = false;
    explicit Spawner(Journal* j) : journal(j) {}
    void Update() override {
      if (spawned) return;
      spawned = true;
      CreateObject("child").AddComponent<Recorder>(*journal, "child");
      journal->push_back("spawned");
    }
  };
  CreateObject("spawner").AddComponent<Spawner>(&journal);
  StepFrames(1);
  // It wakes as soon as the spawner's Update returns, but is not updated in that frame.
  EXPECT_THAT(journal, ElementsAreArray({"spawned", "child:Awake", "child:OnEnable"}));
  journal.clear();
  StepFrames(1);
  ASSERT_GE(journal.size(), 2u);
  EXPECT_EQ(journal[0], "child:Start");
  EXPECT_EQ(journal[1], "child:Update");
}

TEST_F(LifecycleTest, DestroyingInsideUpdateIsDeferredToTheEndOfTheFrame) {
  struct Killer : Behaviour {
    Ref<SceneObject> victim;
    void Update() override {
      if (victim) Destroy(*victim);
    }
  };
  SceneObject& a = CreateObject("a");
  auto& killer = a.AddComponent<Killer>();
  SceneObject& b = CreateObject("b");
  b.AddComponent<Recorder>(journal, "b");
  killer.victim = b;
  StepFrames(1);  // Update of b still runs in the frame of the destroy: it is later in the order
  EXPECT_THAT(journal, ElementsAreArray({"b:Awake", "b:OnEnable", "b:Start", "b:Update", "b:LateUpdate",
                                         "b:OnDisable", "b:OnDestroy"}));
  EXPECT_FALSE(killer.victim);
}

TEST_F(LifecycleTest, ObjectsDestroyedInOneFrameAreTornDownInTheOrderTheyWereDestroyed) {
  // The teardown order decides the order in which bodies leave the physics world, and with it
  // the solver's order: it must follow the calls, never where the objects sit in memory.
  constexpr int kCount = 24;
  std::vector<SceneObject*> objects;
  for (int i = 0; i < kCount; ++i) {
    SceneObject& o = CreateObject("o" + std::to_string(i));
    o.AddComponent<Recorder>(journal, std::to_string(i));
    SceneObject& child = CreateObject("child", &o.transform());
    child.AddComponent<Recorder>(journal, std::to_string(i) + ".child");
    objects.push_back(&o);
  }
  StepFrames(1);
  journal.clear();
  Journal expected;
  for (int k = 0; k < kCount; ++k) {
    const int i = (k * 7 + 5) % kCount;  // a fixed shuffle
    SceneObject& o = *objects[static_cast<size_t>(i)];
    const std::string parent = std::to_string(i), child = parent + ".child";
    // Every third child is destroyed on its own first, then again with its parent: torn down
    // once, at its own call.
    std::vector<std::string> order = {parent, child};
    if (k % 3 == 0) {
      Destroy(o.transform().children()[0]->gameObject());
      order = {child, parent};
    }
    Destroy(o);
    for (const std::string& who : order) {
      expected.push_back(who + ":OnDisable");
      expected.push_back(who + ":OnDestroy");
    }
  }
  StepFrames(1);
  Journal teardown;
  for (const std::string& entry : journal) {
    if (entry.ends_with(":OnDisable") || entry.ends_with(":OnDestroy")) teardown.push_back(entry);
  }
  EXPECT_THAT(teardown, ElementsAreArray(expected));
  EXPECT_EQ(runtime().objectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyAfterADelayFollowsScaledTime) {
  SceneObject& o = CreateObject("timed");
  Ref<SceneObject> ref(o);
  Destroy(o, 1.0f);
  Step(0.5);
  EXPECT_TRUE(ref);
  Time::SetTimeScale(0);
  Step(5);
  EXPECT_TRUE(ref);
  Time::SetTimeScale(1);
  Step(0.6);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, InstantiateWakesThePrefabBeforeReturning) {
  Prefab prefab = [&]() -> SceneObject& {
    SceneObject& root = CreateObject("root");
    CreateObject("child", &root.transform()).AddComponent<Recorder>(journal, "child");
    return root;
  };
  SceneObject& made = Instantiate(prefab, {1, 2, 3});
  EXPECT_THAT(journal, ElementsAreArray({"child:Awake", "child:OnEnable"}));
  EXPECT_EQ(made.transform().GetChild(0).position(), glm::vec3(1, 2, 3));
}

TEST_F(LifecycleTest, AwakeMayAddComponentsAndChildrenToTheObjectBeingActivated) {
  // Activation walks the object's components and children while their Awake runs; growing
  // those lists from Awake must not pull them from under the walk.
  struct Grower : Behaviour {
    Journal* journal;
    explicit Grower(Journal* j) : journal(j) {}
    void Awake() override {
      for (int i = 0; i < 8; ++i) gameObject().AddComponent<Recorder>(*journal, "added");
      CreateObject("late child", &transform());
    }
  };
  SceneObject& o = CreateObject("grower");
  o.SetActive(false);
  o.AddComponent<Grower>(&journal);
  CreateObject("child", &o.transform()).AddComponent<Recorder>(journal, "child");
  o.SetActive(true);
  StepFrames(1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "added:Awake"), 8);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "child:Awake"), 1);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
  SceneObject& parent = CreateObject("parent");
  parent.SetActive(false);
  CreateObject("child", &parent.transform()).AddComponent<Recorder>(journal, "child");
  StepFrames(2);
  EXPECT_TRUE(journal.empty());
  parent.SetActive(true);
  EXPECT_THAT(journal, ElementsAreArray({"child:Awake", "child:OnEnable"}));
}

}  // namespace
}  // namespace fs::test
