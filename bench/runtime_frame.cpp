// Cost of one frame of the runtime core: 1,000 objects with three behaviours each and 1,000
// live routines (half resumed every frame, half waiting on a timer).
#include <benchmark/benchmark.h>

#include "platform/runtime/Runtime.h"

namespace {

using namespace fs;

struct Spinner : Behaviour {
  float angle = 0;
  void Update() override { angle += Time::DeltaTime(); }
};
struct Mover : Behaviour {
  void FixedUpdate() override { transform().SetLocalPosition(transform().localPosition() + glm::vec3(0, 0, 0.001f)); }
};
// The count goes up from two places, once in each LateUpdate and once for each wake of the
// routine.
struct Ticker : Behaviour {
  int ticks = 0;
  bool everyFrame = false;
  void LateUpdate() override { ++ticks; }
  // Never finishes, so the number of live routines holds steady while frames are timed. The flag
  // is read again on each pass, so a change to it takes hold when the current wait ends.
  Routine Loop() {
    for (;;) {
      if (everyFrame) {
        co_await NextFrame();
      } else {
        co_await Seconds(0.5);
      }
      ++ticks;
    }
  }
  void Start() override { StartRoutine(Loop()); }
};

void BM_RuntimeFrame(benchmark::State& state) {
  RuntimeOptions options;
  options.logToFile = false;
  Runtime runtime(options);
  runtime.scenes().Register("Bench", [](Scene&) {
    for (int i = 0; i < 1000; ++i) {
      SceneObject& o = CreateObject("object");
      o.AddComponent<Spinner>();
      o.AddComponent<Mover>();
      // Even indices wait for the next frame and odd ones for half a second, 500 of each, about 30
      // frames per timed wait.
      o.AddComponent<Ticker>().everyFrame = i % 2 == 0;
    }
  });
  runtime.scenes().LoadScene("Bench");
  // Ten untimed frames keep start-up work out of the figures.
  for (int i = 0; i < 10; ++i) runtime.Frame(1.0 / 60.0);
  for (auto _ : state) runtime.Frame(1.0 / 60.0);
  state.counters["routines"] = static_cast<double>(runtime.routines().RunningCount());
  state.counters["objects"] = static_cast<double>(runtime.objectCount());
}
BENCHMARK(BM_RuntimeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
