// Cost of the animation step and the path movers in one frame: 300 soldiers with an animator
// (four curves on child transforms, cross-fading between states), 300 walkers on a shared
// curved circuit, and 100 endless tweens.
#include <benchmark/benchmark.h>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/pathmove/PathMover.h"
#include "platform/pathmove/PathMoverSystem.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tween.h"

namespace {

using namespace fs;

// Builds a one-second looping clip in which four limbs turn together. With a swing of 25 the first
// angle goes from 25 to -25 at 0.5 s and back to 25 at 1 s. The first and last keys must stay
// equal, or the pose would jump where the loop closes.
std::shared_ptr<AnimationClip> Gait(std::string name, float swing) {
  auto clip = std::make_shared<AnimationClip>(std::move(name), 1.0f, WrapMode::Loop);
  for (const char* limb : {"ArmL", "ArmR", "LegL", "LegR"}) {
    clip->AddKey(limb, CurveProperty::LocalRotation, 0, {swing, 0, 0})
        .AddKey(limb, CurveProperty::LocalRotation, 0.5f, {-swing, 0, 0})
        .AddKey(limb, CurveProperty::LocalRotation, 1, {swing, 0, 0});
  }
  clip->AddEvent(0.5f, "Step");
  return clip;
}

// The transitions form a one-way ring: Idle to Walk above 0.5, Walk to Run above 2, Run to Idle
// below 0.5. Walk has no way straight back to Idle, so Speed must pass 2 before it falls for the
// ring to close.
std::shared_ptr<AnimatorController> SoldierController() {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("Speed", AnimatorParameterType::Float)
      .AddState("Idle", Gait("idle", 2))
      .AddState("Walk", Gait("walk", 25))
      .AddState("Run", Gait("run", 45))
      .AddTransition({.from = "Idle", .to = "Walk", .conditions = {{"Speed", ConditionMode::Greater, 0.5f}},
                      .duration = 0.3f})
      .AddTransition({.from = "Walk", .to = "Run", .conditions = {{"Speed", ConditionMode::Greater, 2}},
                      .duration = 0.3f})
      .AddTransition({.from = "Run", .to = "Idle", .conditions = {{"Speed", ConditionMode::Less, 0.5f}},
                      .duration = 0.3f});
  return c;
}

struct Pacer : Behaviour {
  // Must be set before the first Update, which uses it without a check.
  Ref<Animator> animator;
  float t = 0;
  void Update() override {
    t += Time::DeltaTime();
    // Speed climbs from 0 towards 3 over three seconds, then drops back to 0. Each climb crosses
    // 0.5 and 2, and the drop sends Run back to Idle, so a soldier keeps cross-fading for as long
    // as the benchmark runs.
    animator->SetFloat("Speed", std::fmod(t, 3.0f));
  }
};

void BM_SimulationFrame(benchmark::State& state) {
  RuntimeOptions options;
  options.logToFile = false;
  Runtime runtime(options);
  runtime.AddSystem(std::make_unique<PathMoverSystem>());
  runtime.AddSystem(std::make_unique<AnimationSystem>());
  runtime.AddSystem(std::make_unique<TweenSystem>());
  runtime.scenes().Register("Bench", [](Scene&) {
    // One controller serves all the soldiers, so its clips are built once.
    const auto controller = SoldierController();
    WaypointPath& path = CreateObject("route").AddComponent<WaypointPath>();
    path.points = {{0, 0, 0}, {40, 0, 0}, {40, 0, 40}, {20, 0, 60}, {0, 0, 40}};
    path.curved = true;
    path.closed = true;
    for (int i = 0; i < 300; ++i) {
      SceneObject& soldier = CreateObject("soldier");
      // These names must match the limb list in Gait, whose curves refer to them.
      for (const char* limb : {"ArmL", "ArmR", "LegL", "LegR"}) CreateObject(limb, &soldier.transform());
      Animator& animator = soldier.AddComponent<Animator>();
      animator.SetController(controller);
      // The empty handler leaves just the cost of raising the event.
      animator.BindEvent("Step", [] {});
      Pacer& pacer = soldier.AddComponent<Pacer>();
      pacer.animator = animator;
      // Offsets run from 0 to 2.99 s and fill the three-second cycle, so state changes are spread
      // over the frames instead of all landing in one.
      pacer.t = static_cast<float>(i) * 0.01f;
      PathMover& mover = soldier.AddComponent<PathMover>();
      mover.path = path;
      mover.loopType = PathLoop::Loop;
      // Speeds run from 2 to 6, 60 soldiers at each.
      mover.speed = 2 + static_cast<float>(i % 5);
      mover.turnSpeed = 180;
    }
    for (int i = 0; i < 100; ++i) {
      SceneObject& coin = CreateObject("coin");
      // A loop count of -1 keeps the tweens from ending, so the load does not shrink during a long
      // run.
      Tween::Move(coin.transform(), {0, 5, 0}, 1.0f).SetLoops(-1, TweenLoop::Yoyo).SetEase(Ease::InOutSine);
    }
  });
  runtime.scenes().LoadScene("Bench");
  for (int i = 0; i < 10; ++i) runtime.Frame(1.0 / 60.0);
  for (auto _ : state) runtime.Frame(1.0 / 60.0);
  // The scene itself creates 1 route, 300 soldiers with 4 limbs each and 100 coins, 1,601 objects.
  state.counters["objects"] = static_cast<double>(runtime.objectCount());
}
BENCHMARK(BM_SimulationFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
