// The first chapter as the playtester plays it, headless.
//   BusiestLevelFrame: one frame of the chapter's busiest level (14 soldiers) while the
//     playtester fights them; median and 99th percentile frame cost.
//   WholeChapterRun: the whole run from the splash screen through the 21 levels; the peak
//     resident memory of the process and the missions it completed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/App.h"
#include "app/Autoplay.h"
#include "app/RunStats.h"
#include "core/Constants.h"
#include "core/GameStartup.h"
#include "mission/MissionLog.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"
#include "scenes/BuildList.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kBusiestLevel = 20;

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

std::filesystem::path FreshDirectory(const char* name) {
  const auto dir = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

void BusiestLevelFrame(benchmark::State& state) {
  const auto dir = FreshDirectory("fs_bench_chapter1_frame");
  fs::RuntimeOptions options;
  options.dataDirectory = dir;
  options.logToFile = false;
  fs::Runtime runtime(options);
  fs::AppOptions app;
  app.headless = true;
  app.autoplay = true;
  fs::InstallFacilities(runtime, app);
  fs::RegisterScenes(runtime.scenes());
  fs::ApplyGameStartOptions({0, kBusiestLevel});
  runtime.AddSystem(std::make_unique<fs::Autoplay>(runtime, fs::Autoplay::Settings{0, kBusiestLevel, 1}));
  runtime.scenes().LoadScene("GamePlay");
  // The briefing, then a few seconds for the soldiers to notice the player.
  for (int f = 0; f < 60 * 10; ++f) runtime.Frame(kFrame);

  std::vector<double> ms;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    runtime.Frame(kFrame);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  state.counters["median_ms"] = Percentile(ms, 0.5);
  state.counters["p99_ms"] = Percentile(ms, 0.99);
  state.counters["kills"] = fs::Constants::killCounter;
  fs::Log::ClearRecent();
  std::filesystem::remove_all(dir);
}

void WholeChapterRun(benchmark::State& state) {
  // Only this run's missions count, not the one the frame benchmark played.
  fs::MissionLog::ResetForTests();
  for (auto _ : state) {
    fs::AppOptions app;
    app.headless = true;
    app.autoplay = true;
    app.mode = 0;
    app.level = 0;
    app.seconds = 1800;
    app.dataDirectory = FreshDirectory("fs_bench_chapter1_run");
    fs::App(app).Run();
    std::filesystem::remove_all(app.dataDirectory);
  }
  int completed = 0;
  for (const fs::MissionRecord& m : fs::MissionLog::Missions()) completed += m.outcome == "completed";
  state.counters["peak_rss_mb"] = fs::PeakResidentMegabytes();
  state.counters["completed"] = completed;
}

BENCHMARK(BusiestLevelFrame)->Unit(benchmark::kMillisecond)->Iterations(1800);
BENCHMARK(WholeChapterRun)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
