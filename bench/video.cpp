// The story clips: how fast the opening clip decodes (pictures and sound, one decoder thread;
// target: at least 4x real time; pin the program to one core with `taskset -c 0` to hold it
// to one), and what a playing clip costs the main thread each frame (taking the due picture,
// copying it into its texture, mixing its sound; target: median 0.5 ms or less). The second
// needs a display (run under `xvfb-run -a`).
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/data/AssetFolder.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/video/VideoDecoder.h"
#include "platform/video/VideoPlayer.h"
#include "HiddenWindow.h"

namespace fs {
namespace {

std::filesystem::path Opening() { return AssetFolder() / "video" / "opening.webm"; }

double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

void BM_DecodeOpeningClip(benchmark::State& state) {
  double clipSeconds = 0;
  int64_t pictures = 0;
  for (auto _ : state) {
    VideoDecoder decoder(Opening(), {true, true});
    VideoPicture picture;
    std::vector<float> sound(8192);
    pictures = 0;
    while (!decoder.drained()) {
      const bool took = decoder.TakePicture(1e9, picture);
      pictures += took;
      if (!took && decoder.ReadSound(sound) == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
      else decoder.ReadSound(sound);
    }
    clipSeconds = decoder.info().length;
  }
  if (clipSeconds <= 0) {
    state.SkipWithError("the opening clip could not be read");
    return;
  }
  // Seconds of clip per second of decoding.
  state.counters["x_real_time"] =
      benchmark::Counter(clipSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["pictures_taken"] = static_cast<double>(pictures);
}
BENCHMARK(BM_DecodeOpeningClip)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_PlayingClipMainThreadCost(benchmark::State& state) {
  RuntimeOptions options;
  options.dataDirectory = std::filesystem::temp_directory_path() / "fieldstrike-bench-video";
  options.logToFile = false;
  Runtime runtime(options);
  std::unique_ptr<Renderer> made = OpenHiddenRenderer(state);
  if (!made) return;
  runtime.AddSystem(std::move(made));
  runtime.AddSystem(std::make_unique<AudioSystem>(std::make_unique<NullAudioDevice>()));
  SceneObject& surface = CreateObject("Surface");
  Image& image = surface.AddComponent<Image>();
  SceneObject& object = CreateObject("VideoPlayer");
  VideoPlayer& player = object.AddComponent<VideoPlayer>();
  player.clip = Opening();
  player.targetImage = image;
  player.isLooping = true;
  // The runtime leaves the player alone; each frame calls it here, timed.
  player.SetEnabled(false);
  runtime.Frame(1.0 / 60);
  player.Play();
  std::vector<float> mix(735 * 2);
  std::vector<double> costs;
  auto last = std::chrono::steady_clock::now();
  for (auto _ : state) {
    // Paced to real time, as in play, so the decoder is ahead as it would be.
    std::this_thread::sleep_until(last + std::chrono::microseconds(16667));
    const auto now = std::chrono::steady_clock::now();
    runtime.time().Advance(std::chrono::duration<double>(now - last).count());
    last = now;
    const double start = ThreadCpuMs();
    player.Update();
    std::fill(mix.begin(), mix.end(), 0.0f);
    player.AddInto(mix);
    const double cost = ThreadCpuMs() - start;
    costs.push_back(cost);
    state.SetIterationTime(cost / 1e3);
  }
  std::sort(costs.begin(), costs.end());
  state.counters["median_ms"] = costs.empty() ? 0 : costs[costs.size() / 2];
  state.counters["p99_ms"] = costs.empty() ? 0 : costs[costs.size() * 99 / 100];
  state.counters["pictures_shown"] = static_cast<double>(player.framesShown());
}
BENCHMARK(BM_PlayingClipMainThreadCost)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
}  // namespace fs

BENCHMARK_MAIN();
