// Cost of the audio mix: one frame's worth (1/60 s, 735 stereo frames) with a busy battle's
// voices, straight through the mixer and through the whole audio system with 3D sources.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SoundBank.h"
#include "platform/runtime/Runtime.h"

namespace {

constexpr int kFrameSamples = 735;

void BM_MixerFrame(benchmark::State& state) {
  fs::Mixer mixer;
  const fs::AudioClip music = fs::SoundBank::Get("music_loop");
  const fs::AudioClip shot = fs::SoundBank::Get("shot_rifle");
  mixer.Start(music, {.gainLeft = 0.6f, .gainRight = 0.6f, .loop = true});
  for (int i = 1; i < state.range(0); ++i) {
    // Odd pitches keep every voice on the interpolating path.
    mixer.Start(shot, {.gainLeft = 0.3f,
                       .gainRight = 0.5f,
                       .pitch = 0.93f + 0.01f * static_cast<float>(i % 7),
                       .loop = true});
  }
  std::vector<float> out(kFrameSamples * fs::Mixer::kChannels);
  for (auto _ : state) {
    mixer.Mix(out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * kFrameSamples);
}
BENCHMARK(BM_MixerFrame)->Arg(1)->Arg(16)->Arg(64);

void BM_AudioSystemFrame(benchmark::State& state) {
  fs::RuntimeOptions options;
  options.logToFile = false;
  fs::Runtime runtime(options);
  runtime.AddSystem(std::make_unique<fs::AudioSystem>(std::make_unique<fs::NullAudioDevice>()));
  const fs::AudioClip step = fs::SoundBank::Get("footstep_1");
  for (int i = 0; i < state.range(0); ++i) {
    fs::SceneObject& npc = fs::CreateObject("npc");
    npc.transform().SetPosition({static_cast<float>(i % 8) * 3, 0, static_cast<float>(i / 8) * 3});
    auto& source = npc.AddComponent<fs::AudioSource>();
    source.clip = step;
    source.loop = true;
    source.spatialBlend = 1;
    source.maxDistance = 50;
    source.Play();
  }
  for (auto _ : state) runtime.Frame(1.0 / 60.0);
}
BENCHMARK(BM_AudioSystemFrame)->Arg(32);

}  // namespace

BENCHMARK_MAIN();
