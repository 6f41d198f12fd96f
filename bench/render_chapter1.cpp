// Render cost of the first chapter's busiest view at 1280x720: the busiest level (14
// soldiers) played by the playtester for ten seconds, then the same frame drawn again and
// again, with nothing moving, once per quality level. Needs a display (run under
// `xvfb-run -a -s "-screen 0 1280x720x24"`).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/App.h"
#include "app/Autoplay.h"
#include "core/GameStartup.h"
#include "platform/log/Log.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "scenes/BuildList.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kBusiestLevel = 20;

void BusiestViewRender(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no DISPLAY: run under xvfb-run -a");
    return;
  }
  const auto dir = std::filesystem::temp_directory_path() / "fs_bench_render_chapter1";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  fs::RuntimeOptions options;
  options.dataDirectory = dir;
  options.logToFile = false;
  fs::Runtime runtime(options);
  fs::AppOptions app;
  app.autoplay = true;
  app.width = 1280;
  app.height = 720;
  fs::InstallFacilities(runtime, app);
  runtime.time().vSyncCount = 0;
  fs::RegisterScenes(runtime.scenes());
  fs::ApplyGameStartOptions({0, kBusiestLevel});
  runtime.AddSystem(std::make_unique<fs::Autoplay>(runtime, fs::Autoplay::Settings{0, kBusiestLevel, 1}));
  runtime.scenes().LoadScene("GamePlay");
  for (int f = 0; f < 60 * 10; ++f) runtime.Frame(kFrame);
  fs::Renderer* renderer = runtime.GetSystem<fs::Renderer>();
  if (!renderer) {
    state.SkipWithError("no renderer");
    return;
  }
  fs::RenderSettings::quality = static_cast<fs::RenderQuality>(state.range(0));
  renderer->Render();  // makes the shadow map and the edge-smoothing target of this level
  for (auto _ : state) renderer->Render();
  state.counters["meshes"] = renderer->stats().meshes;
  fs::Log::ClearRecent();
  std::filesystem::remove_all(dir);
}

// Argument: the quality level (0 low, 1 medium, 2 high). Targets: high within 3x low; low
// within 1.1x the renderer before shadows, textures and effects (7.4 ms on the machine it
// was measured on, same view).
BENCHMARK(BusiestViewRender)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
