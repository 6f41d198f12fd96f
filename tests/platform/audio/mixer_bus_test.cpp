// The mixer's buses: a bus's volume scales the voices on it and nothing else, the streams play
// on the music bus, and a change glides over one block instead of stepping.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/MixerStream.h"

namespace fs {
namespace {

constexpr int kBlock = 64;

// A constant level on both ears.
class LevelStream final : public MixerStream {
 public:
  explicit LevelStream(float level) : level_(level) {}
  void AddInto(std::span<float> stereo) override {
    for (float& s : stereo) s += level_;
  }

 private:
  float level_;
};

float LastLeft(Mixer& mixer) {
  std::vector<float> out(kBlock * Mixer::kChannels);
  mixer.Mix(out);
  return out[out.size() - 2];
}

TEST(MixerBusTest, EachBusScalesOnlyWhatPlaysOnIt) {
  const AudioClip level("level", std::vector<float>(4096, 0.25f));
  struct Row {
    MixBus voiceBus;  // the voice's bus; the stream is always on the music bus
    bool withStream;
    float effects, music, wanted;
  };
  const Row rows[] = {
      {MixBus::Effects, false, 0.5f, 1, 0.125f},  {MixBus::Effects, false, 1, 0, 0.25f},
      {MixBus::Music, false, 0.5f, 0.2f, 0.05f},  {MixBus::Music, false, 0, 1, 0.25f},
      {MixBus::Effects, true, 0.5f, 0.5f, 0.375f},  // 0.125 + 0.5 × 0.5
      {MixBus::Effects, true, 1, 0, 0.25f},       // the stream silenced with the music
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(r.voiceBus) << " " << r.effects << " " << r.music);
    Mixer mixer;
    LevelStream stream(0.5f);
    if (r.withStream) mixer.AddStream(&stream);
    mixer.SetBusVolume(MixBus::Effects, r.effects);
    mixer.SetBusVolume(MixBus::Music, r.music);
    mixer.Start(level, {.loop = true, .bus = r.voiceBus});
    LastLeft(mixer);  // the stream's bus glides in over the first block
    EXPECT_NEAR(LastLeft(mixer), r.wanted, 1e-5);
  }
}

TEST(MixerBusTest, ABusChangeGlidesOverOneBlock) {
  const AudioClip level("level", std::vector<float>(4096, 0.5f));
  Mixer mixer;
  mixer.Start(level, {.loop = true, .bus = MixBus::Music});
  LastLeft(mixer);
  mixer.SetBusVolume(MixBus::Music, 0);
  std::vector<float> out(kBlock * Mixer::kChannels);
  mixer.Mix(out);
  EXPECT_GT(out[0], 0.4f);  // not a step to silence
  EXPECT_LT(out[out.size() - 2], 0.5f / 32);
  EXPECT_FLOAT_EQ(LastLeft(mixer), 0);
  EXPECT_FLOAT_EQ(mixer.busVolume(MixBus::Music), 0);
  EXPECT_FLOAT_EQ(mixer.busVolume(MixBus::Effects), 1);
}

}  // namespace
}  // namespace fs
