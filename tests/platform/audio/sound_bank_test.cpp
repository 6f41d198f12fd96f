/*
 * Measures the synthesised sounds as plain sample data and checks which playback device is chosen,
 * without playing anything. The bank tests fetch clips by name and look at peak level, the step
 * across a loop's seam and the tail of a one-shot. The device tests set up conditions where the
 * null device must come back, then add up the frames it asks for over simulated time. Tests that
 * search the log clear it first, so an earlier message cannot satisfy them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Effects.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SoundBank.h"
#include "platform/log/Log.h"

namespace fs {
namespace {

float PeakOf(std::span<const float> samples) {
  float peak = 0;
  for (float x : samples) peak = std::max(peak, std::fabs(x));
  return peak;
}

TEST(SoundBankTest, EverySoundIsAudibleAndWithinFullScale) {
  for (std::string_view name : SoundBank::Names()) {
    SCOPED_TRACE(name);
    const AudioClip clip = SoundBank::Get(name);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip.name(), name);
    EXPECT_GT(clip.length(), 0.03f);
    // Has to come before the peak check: std::max keeps its first argument when the second is NaN,
    // so PeakOf would pass over such a sample.
    for (float x : clip.samples()) ASSERT_TRUE(std::isfinite(x));
    const float peak = PeakOf(clip.samples());
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 1.0f);
  }
}

TEST(SoundBankTest, LoopsJoinWithoutAJump) {
  // The step from the last sample to the first is no bigger than the steps the music takes
  // anyway around it: a loop that cut off its ringing notes would step further.
  constexpr size_t kAround = 882;  // 20 ms
  for (std::string_view name : {"music_loop", "menu_music", "heartbeat", "engine_loop", "tyre_skid"}) {
    SCOPED_TRACE(name);
    const std::span<const float> s = SoundBank::Get(name).samples();
    // Keeps the windows at the two ends from overlapping and the indices below inside the clip.
    ASSERT_GT(s.size(), 2 * kAround);
    float around = 0;
    for (size_t i = 0; i + 1 < kAround; ++i) {
      around = std::max(around, std::fabs(s[i + 1] - s[i]));
      around = std::max(around, std::fabs(s[s.size() - 1 - i] - s[s.size() - 2 - i]));
    }
    EXPECT_LE(std::fabs(s.front() - s.back()), around);
  }
}

TEST(SoundBankTest, OneShotsEndInSilence) {
  for (std::string_view name : {"shot_sniper", "explosion", "level_complete", "ui_click"}) {
    SCOPED_TRACE(name);
    EXPECT_LT(std::fabs(SoundBank::Get(name).samples().back()), 1e-3f);
  }
}

TEST(SoundBankTest, RecipesComeOutTheSameEveryTime) {
  EXPECT_EQ(synth::GunShot(synth::Gun::Shotgun), synth::GunShot(synth::Gun::Shotgun));
  EXPECT_EQ(synth::Footstep(2), synth::Footstep(2));
  EXPECT_NE(synth::Footstep(1), synth::Footstep(2)) << "variants differ";
}

TEST(SoundBankTest, UnknownNameGivesTheEmptyClipAndSaysSo) {
  Log::ClearRecent();
  const AudioClip clip = SoundBank::Get("kazoo");
  EXPECT_FALSE(clip);
  EXPECT_EQ(clip.length(), 0);
  EXPECT_TRUE(Log::Contains("kazoo"));
}

TEST(AudioDeviceTest, HeadlessAndSoundlessRunsMixToTheNullDevice) {
  EXPECT_NE(dynamic_cast<NullAudioDevice*>(OpenAudioDevice(true).get()), nullptr);

  // A driver that does not exist stands for a desktop without a sound card.
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // Copied because setenv may invalidate the pointer that getenv returned.
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Log::ClearRecent();
  const auto device = OpenAudioDevice(false);
  before ? setenv("SDL_AUDIODRIVER", saved.c_str(), 1) : unsetenv("SDL_AUDIODRIVER");
  EXPECT_NE(dynamic_cast<NullAudioDevice*>(device.get()), nullptr);
  EXPECT_TRUE(Log::Contains("no sound device"));
}

TEST(AudioDeviceTest, NullDeviceKeepsStepWithRealTime) {
  NullAudioDevice device;
  int frames = 0;
  // 44100 / 60 = 735 and 44100 / 7 = 6300 are whole, but 1/60 and 1/7 are inexact as doubles, so a
  // product may land just under a whole frame.
  for (int i = 0; i < 60; ++i) frames += device.FramesWanted(1.0 / 60.0);
  EXPECT_EQ(frames, 44100);
  frames = 0;
  for (int i = 0; i < 7; ++i) frames += device.FramesWanted(1.0 / 7.0);
  EXPECT_EQ(frames, 44100) << "fractions of a frame are carried, not lost";
}

}  // namespace
}  // namespace fs
