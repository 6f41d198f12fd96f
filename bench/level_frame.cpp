// A level as the playtester fights it, headless on the fixed clock: the mission scene of a mode
// loaded at one level, the briefing accepted, then every frame of the fight timed until
// the mission is won or lost (or the window closes). Reports the median and 99th percentile
// frame cost by the wall clock and by the thread's CPU time (which a machine shared with other
// work inflates far less), the frames timed, the kills and how the mission ended.
//
//   bench_level_frame                      the busiest level of each mode in kBusiest
//   bench_level_frame --survey=MODE        every level of one mode, to find its busiest: the one
//                                          with the highest median (p99 to break near-ties)
//
// A mode's busiest level goes into kBusiest as one line: its name, the mode, the level index.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessBench.h"
#include "app/App.h"
#include "app/Autoplay.h"
#include "core/Constants.h"
#include "core/GameStartup.h"
#include "core/Session.h"
#include "mission/MissionLog.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "scenes/BuildList.h"

namespace {

using fs::bench::kFrame;
using fs::bench::Percentile;

struct LevelRun {
  const char* name;
  int mode;   // 0 to 2 the story chapters, 5 the bike, 6 the car
  int level;  // 0-based
};

// The busiest level of each mode, as `--survey=MODE` found it (highest median while fighting).
constexpr LevelRun kBusiest[] = {
    {"Chapter1", 0, 20},
    {"Bike", 5, 20},
    {"Car", 6, 11},
    {"Chapter2", 1, 20},
    {"Chapter3", 2, 11},
};

// Frames before timing: the load, the navigation bake and the briefing the playtester accepts.
constexpr int kWarmupFrames = 60 * 2;
// At most this many frames are timed: a minute of the fight.
constexpr int kTimedFrames = 60 * 60;

void LevelFrame(benchmark::State& state, LevelRun run) {
  fs::MissionLog::ResetForTests();
  fs::Constants::killCounter = 0;
  const std::unique_ptr<fs::Runtime> owned =
      fs::bench::HeadlessRuntime("fs_bench_level_" + std::to_string(run.mode) + "_" + std::to_string(run.level));
  fs::Runtime& runtime = *owned;
  fs::RegisterScenes(runtime.scenes());
  fs::ApplyGameStartOptions({run.mode, run.level});
  runtime.AddSystem(std::make_unique<fs::Autoplay>(runtime, fs::Autoplay::Settings{run.mode, run.level, {}}));
  runtime.scenes().LoadScene(fs::MissionSceneOfMode(run.mode));
  for (int f = 0; f < kWarmupFrames; ++f) runtime.Frame(kFrame);

  // The mission in play is the last one the log holds; timing stops once it has an outcome, so
  // the completion dialogue and the next level's load stay out of the figures.
  auto outcome = [] {
    const std::vector<fs::MissionRecord> missions = fs::MissionLog::Missions();
    return missions.empty() ? std::string("none") : missions.back().outcome;
  };
  std::vector<double> ms, cpu;
  ms.reserve(kTimedFrames);
  cpu.reserve(kTimedFrames);
  for (auto _ : state) {
    for (int f = 0; f < kTimedFrames && outcome() == "none"; ++f) {
      const double c0 = fs::bench::ThreadCpuMs();
      const auto t0 = std::chrono::steady_clock::now();
      runtime.Frame(kFrame);
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
      cpu.push_back(fs::bench::ThreadCpuMs() - c0);
    }
  }
  if (ms.empty()) {
    ms.push_back(0);
    cpu.push_back(0);
  }
  state.counters["median_ms"] = Percentile(ms, 0.5);
  state.counters["p99_ms"] = Percentile(ms, 0.99);
  state.counters["cpu_median_ms"] = Percentile(cpu, 0.5);
  state.counters["cpu_p99_ms"] = Percentile(cpu, 0.99);
  state.counters["frames"] = double(ms.size());
  state.counters["kills"] = fs::Constants::killCounter;
  const std::string end = outcome();
  state.counters["won"] = end == "completed";
  state.counters["lost"] = end == "failed";
  fs::Log::ClearRecent();
  std::filesystem::remove_all(runtime.options().dataDirectory);
}

void Register(const std::string& name, LevelRun run) {
  benchmark::RegisterBenchmark(name.c_str(), LevelFrame, run)->Unit(benchmark::kMillisecond)->Iterations(1);
}

}  // namespace

int main(int argc, char** argv) {
  // --survey=MODE registers every level of that mode instead of the busiest ones.
  int survey = -1;
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--survey=", 9) == 0) {
      survey = std::atoi(argv[i] + 9);
    } else {
      rest.push_back(argv[i]);
    }
  }
  if (survey >= 0) {
    for (int level = 0; level < fs::kLevelsPerMode; ++level) {
      Register("Survey/mode:" + std::to_string(survey) + "/level:" + std::to_string(level), {"", survey, level});
    }
  } else {
    for (const LevelRun& run : kBusiest) {
      Register(std::string("BusiestLevel/") + run.name + "/level:" + std::to_string(run.level), run);
    }
  }
  int count = int(rest.size());
  benchmark::Initialize(&count, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
