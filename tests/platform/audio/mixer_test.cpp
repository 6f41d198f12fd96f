#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/Mixer.h"

namespace fs {
namespace {

std::vector<float> MixFrames(Mixer& mixer, int frames) {
  std::vector<float> out(static_cast<size_t>(frames) * Mixer::kChannels);
  mixer.Mix(out);
  return out;
}

std::vector<float> Left(const std::vector<float>& interleaved) {
  std::vector<float> left;
  for (size_t i = 0; i < interleaved.size(); i += 2) left.push_back(interleaved[i]);
  return left;
}

TEST(MixerTest, ReadsBetweenSamplesAndAcrossTheLoopSeam) {
  const AudioClip ramp("ramp", {0.2f, 0.4f, 0.6f, 0.8f});
  struct Case {
    float pitch;
    bool loop;
    std::vector<float> left;  // at half speed: every other frame falls between two samples
  };
  const Case cases[] = {
      // Past the end a one-shot fades toward silence, then ends.
      {0.5f, false, {0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.4f, 0, 0}},
      // A loop reads from its last sample into its first.
      {0.5f, true, {0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.5f, 0.2f, 0.3f}},
      // At the clip's own rate every frame is a sample, up to the end or round the seam.
      {1.0f, false, {0.2f, 0.4f, 0.6f, 0.8f, 0, 0, 0, 0, 0, 0}},
      {1.0f, true, {0.2f, 0.4f, 0.6f, 0.8f, 0.2f, 0.4f, 0.6f, 0.8f, 0.2f, 0.4f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " loop " << c.loop);
    Mixer mixer;
    const VoiceId id = mixer.Start(ramp, {.pitch = c.pitch, .loop = c.loop});
    const std::vector<float> left = Left(MixFrames(mixer, 10));
    ASSERT_EQ(left.size(), c.left.size());
    for (size_t i = 0; i < left.size(); ++i) EXPECT_NEAR(left[i], c.left[i], 1e-6) << "frame " << i;
    EXPECT_EQ(mixer.IsActive(id), c.loop);
  }
}

TEST(MixerTest, LoudSumsBendTowardFullScaleInsteadOfClipping) {
  const auto peakOf = [](float level, int voices) {
    Mixer mixer;
    const AudioClip clip("level", std::vector<float>(64, level));
    for (int i = 0; i < voices; ++i) mixer.Start(clip, {});
    return MixFrames(mixer, 16)[0];
  };
  EXPECT_FLOAT_EQ(peakOf(0.25f, 2), 0.5f) << "quiet sums pass unchanged";
  const float loud = peakOf(0.6f, 2);
  const float louder = peakOf(0.6f, 3);
  EXPECT_GT(loud, 0.8f);
  EXPECT_LT(loud, louder);
  EXPECT_LT(louder, 1.0f);
  EXPECT_FLOAT_EQ(peakOf(-0.6f, 3), -louder);
  EXPECT_LE(peakOf(0.9f, 40), 1.0f);
}

TEST(MixerTest, ChangesGlideAndStopsFadeInsteadOfStepping) {
  const AudioClip clip("level", std::vector<float>(4096, 0.5f));
  Mixer mixer;
  const VoiceId id = mixer.Start(clip, {});
  MixFrames(mixer, 100);

  // A new gain is reached across one block, not at its first frame.
  mixer.Set(id, {.gainLeft = 0, .gainRight = 0});
  const std::vector<float> glide = Left(MixFrames(mixer, 100));
  EXPECT_NEAR(glide.front(), 0.5f, 0.01f);
  EXPECT_NEAR(glide[49], 0.25f, 0.01f);
  EXPECT_NEAR(glide.back(), 0.0f, 0.01f);

  // A stopped voice is gone for its caller at once but fades out over the fade length.
  mixer.Set(id, {});
  MixFrames(mixer, 100);
  mixer.Stop(id);
  EXPECT_FALSE(mixer.IsActive(id));
  const std::vector<float> fade = Left(MixFrames(mixer, 2 * Mixer::kFadeFrames));
  EXPECT_NEAR(fade.front(), 0.5f, 0.01f);
  EXPECT_NEAR(fade[Mixer::kFadeFrames / 2], 0.25f, 0.01f);
  EXPECT_EQ(fade[Mixer::kFadeFrames], 0.0f);
  EXPECT_EQ(mixer.voiceCount(), 0);
}

TEST(MixerTest, AVoiceHeardByNeitherEarKeepsItsPlace) {
  // A voice that is silent for a block (its source out of reach) is not summed, but it must
  // come back where a voice heard all along would be.
  std::vector<float> samples(150);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.001f * static_cast<float>(i);
  const AudioClip clip("ramp", samples);
  for (const float pitch : {1.0f, 0.75f, 1.5f}) {
    for (const bool loop : {false, true}) {
      SCOPED_TRACE(testing::Message() << "pitch " << pitch << " loop " << loop);
      Mixer heard, muted;
      const VoiceId a = heard.Start(clip, {.pitch = pitch, .loop = loop});
      const VoiceId b = muted.Start(clip, {.gainLeft = 0, .gainRight = 0, .pitch = pitch, .loop = loop});
      MixFrames(heard, 70);
      MixFrames(muted, 70);
      EXPECT_EQ(heard.Position(a), muted.Position(b));
      muted.Set(b, {.pitch = pitch, .loop = loop});
      MixFrames(heard, 40);
      MixFrames(muted, 40);  // gliding back up
      EXPECT_EQ(MixFrames(heard, 150), MixFrames(muted, 150));
      EXPECT_EQ(heard.IsActive(a), loop);
      EXPECT_EQ(muted.IsActive(b), loop);
    }
  }
}

TEST(MixerTest, StaleIdsTouchNothing) {
  const AudioClip clip("level", std::vector<float>(4096, 0.5f));
  Mixer mixer;
  const VoiceId first = mixer.Start(clip, {});
  mixer.Stop(first);
  MixFrames(mixer, Mixer::kFadeFrames);
  // The new voice may take the old slot; the old id must not reach it.
  const VoiceId second = mixer.Start(clip, {});
  mixer.Stop(first);
  mixer.Set(first, {.paused = true});
  EXPECT_TRUE(mixer.IsActive(second));
  EXPECT_FALSE(mixer.IsActive(first));
  EXPECT_NEAR(MixFrames(mixer, 4)[0], 0.5f, 1e-6);
}

}  // namespace
}  // namespace fs
