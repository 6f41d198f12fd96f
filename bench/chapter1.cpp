// The first chapter as the playtester plays it, headless (its busiest level's frame cost is in
// bench_level_frame).
//   WholeChapterRun: the whole run from the splash screen through the 21 levels; the peak
//     resident memory of the process and the missions it completed.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/App.h"
#include "app/RunStats.h"
#include "mission/MissionLog.h"

namespace {

std::filesystem::path FreshDirectory(const char* name) {
  const auto dir = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

void WholeChapterRun(benchmark::State& state) {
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

BENCHMARK(WholeChapterRun)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
