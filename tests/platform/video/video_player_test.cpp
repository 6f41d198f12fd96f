/*
 * Tests the decoder on its own, then the player that runs it inside a runtime. DecodeAll drains a
 * decoder as fast as it can and sums up pictures, order and sound; broken inputs are cut or
 * altered data written into a temporary folder. The player tests wait until the clip is opened
 * before they step the clock, since opening goes on beside the test. Those that count pictures or
 * sound step at real speed, so decoding can keep pace.
 */
#include <chrono>
#include <cmath>
#include <functional>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/data/AssetFolder.h"
#include "platform/video/VideoDecoder.h"
#include "platform/video/VideoPlayer.h"
#include "support/RuntimeTest.h"
#include "support/TempDir.h"

namespace fs::test {
namespace {

std::filesystem::path Clip(const char* name) { return AssetFolder() / "video" / (std::string(name) + ".webm"); }

std::vector<char> Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The unnamed stream is closed at the end of the statement, so the file is complete before a
// decoder opens it. Writing to the same name again replaces the old content.
void Write(const std::filesystem::path& file, const std::vector<char>& bytes) {
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// `lastPicture` stays at -1 until a picture comes, which lets one at time 0 count as in order.
struct Decoded {
  ClipInfo info;
  int64_t pictures = 0;
  double lastPicture = -1;
  bool inOrder = true;
  size_t soundFrames = 0;
};

// Everything the decoder gives, taken as fast as it comes (a wall-clock minute at most).
Decoded DecodeAll(const std::filesystem::path& file) {
  VideoDecoder decoder(file, {true, true});
  Decoded out;
  VideoPicture picture;
  std::vector<float> sound(4096);
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  int idle = 0;
  while (!decoder.drained() && std::chrono::steady_clock::now() < give_up) {
    bool any = false;
    // One picture at a time (they come every 1/30 s), so every one is counted; after a gap
    // in a damaged file, whatever is queued.
    const double due = idle > 50 ? 1e9 : (out.lastPicture < 0 ? 0.5 : out.lastPicture * 30 + 1.5) / 30;
    // `due` lies half a picture past the next one: after 1.0 s it is (30 + 1.5) / 30 = 1.05,
    // between the pictures at 1.033 and 1.067. After more than 50 idle rounds, 1e9 accepts what
    // there is.
    if (decoder.TakePicture(due, picture)) {
      if (picture.time <= out.lastPicture) out.inOrder = false;
      out.lastPicture = picture.time;
      ++out.pictures;
      any = true;
      EXPECT_EQ(picture.rgba.size(), static_cast<size_t>(picture.width) * picture.height * 4);
    }
    const size_t real = decoder.ReadSound(sound);
    out.soundFrames += real;
    // Counts rounds in a row that gave neither picture nor sound; the sleep in those leaves the
    // decoder time to work.
    idle = any || real > 0 ? 0 : idle + 1;
    if (idle > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Sound can still be queued when the loop ends, so it is read until a call gives nothing.
  for (size_t real = 1; real > 0;) out.soundFrames += real = decoder.ReadSound(sound);
  EXPECT_TRUE(decoder.drained()) << "the decoder reached the end of " << file;
  out.info = decoder.info();
  return out;
}

TEST(VideoDecoderTest, TheOpeningClipDecodesToItsFramesLengthAndSound) {
  const Decoded d = DecodeAll(Clip("opening"));
  EXPECT_EQ(d.info.width, 640);
  EXPECT_EQ(d.info.height, 360);
  EXPECT_DOUBLE_EQ(d.info.frameRate, 30);
  EXPECT_NEAR(d.info.length, 27.0, 0.05);
  EXPECT_EQ(d.info.expectedFrames(), 810);
  // 27 s at 30 pictures a second is 810, so not one may be skipped.
  EXPECT_EQ(d.pictures, 810);
  EXPECT_TRUE(d.inOrder);
  // Matroska keeps times in milliseconds, and the sound codec's delay shifts the start a little.
  EXPECT_NEAR(d.lastPicture, 27.0 - 1.0 / 30, 0.01);
  EXPECT_TRUE(d.info.hasSound);
  EXPECT_NEAR(static_cast<double>(d.soundFrames) / 44100, 27.0, 0.1);
}

TEST(VideoDecoderTest, BrokenFilesAreClipsOfNoLengthOrEndWhereTheirDataEnds) {
  TempDir dir;
  const std::vector<char> whole = Bytes(Clip("final_charge"));
  ASSERT_GT(whole.size(), 10000u);
  const auto truncated = dir.path() / "truncated.webm";
  Write(truncated, std::vector<char>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() * 2 / 5)));
  const Decoded part = DecodeAll(truncated);
  EXPECT_GT(part.pictures, 20);
  // The whole clip is 7 s, 210 pictures at 30 a second.
  EXPECT_LT(part.pictures, 210) << "only the pictures before the cut";
  EXPECT_TRUE(part.inOrder);

  struct Case {
    const char* name;
    std::vector<char> bytes;
  };
  std::vector<char> header(whole.begin(), whole.begin() + 64);
  std::vector<char> flipped = whole;
  // Flips all bits of one byte in 97, leaving the first 200 bytes as they are.
  for (size_t i = 200; i < flipped.size(); i += 97) flipped[i] = static_cast<char>(~flipped[i]);
  const Case cases[] = {
      {"empty", {}},
      {"not a clip", std::vector<char>(5000, 'x')},
      {"header only", header},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto file = dir.path() / "broken.webm";
    Write(file, c.bytes);
    const Decoded d = DecodeAll(file);
    EXPECT_EQ(d.info.length, 0);
    EXPECT_EQ(d.pictures, 0);
  }
  // Damage all through: whatever decodes, the decoder ends without crashing.
  const auto damaged = dir.path() / "damaged.webm";
  Write(damaged, flipped);
  // The result is not looked at, but the checks inside DecodeAll on picture size and on draining
  // still apply.
  DecodeAll(damaged);
  // A file that is not there at all.
  VideoDecoder missing(dir.path() / "missing.webm", {true, true});
  while (!missing.ready()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // A file that cannot be opened must become ready too, or the wait above would never end.
  EXPECT_TRUE(missing.failed());
  EXPECT_EQ(missing.info().length, 0);
}

class VideoPlayerTest : public RuntimeTest {
 protected:
  VideoPlayerTest() : audio_(runtime().AddSystem(std::make_unique<AudioSystem>(std::make_unique<NullAudioDevice>()))) {}

  // An empty `decoding` leaves the choice to the player, which decodes no pictures headless; tests
  // that need pictures or sound pass {true, true}.
  VideoPlayer& MakePlayer(const std::filesystem::path& clip, std::optional<VideoDecoder::Options> decoding = {}) {
    auto& player = CreateObject("VideoPlayer").AddComponent<VideoPlayer>();
    player.clip = clip;
    player.decoding = decoding;
    player.loopPointReached.AddListener([this] { ++ends_; });
    return player;
  }
  // Frames of 1/60 s paced to real time, so the decoder keeps up as it does in play.
  void StepRealTime(double seconds, const std::function<void()>& eachFrame = {}) {
    // The small margin keeps rounding in `t` from adding a frame.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) {
      std::this_thread::sleep_for(std::chrono::microseconds(16667));
      StepFrames(1);
      if (eachFrame) eachFrame();
    }
  }
  void WaitReady(const VideoPlayer& player) {
    while (player.decoder() && !player.decoder()->ready()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  AudioSystem& audio_;
  int ends_ = 0;
};

TEST_F(VideoPlayerTest, HeadlessAClipRunsItsLengthOnTheFixedClockWithNothingDecoded) {
  VideoPlayer& player = MakePlayer(Clip("final_charge"));
  player.Play();
  WaitReady(player);
  // Just short of the clip's 7 s; the 0.2 after it goes past the end.
  Step(6.9);
  EXPECT_TRUE(player.isPlaying());
  EXPECT_NEAR(player.time(), 6.9, 1e-3);
  EXPECT_NEAR(player.length(), 7.0, 0.05);
  EXPECT_EQ(player.framesShown(), 0) << "no pictures are decoded without a window";
  Step(0.2);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(ends_, 1);
  EXPECT_EQ(audio_.mixer().voiceCount(), 0);
}

TEST_F(VideoPlayerTest, PauseHoldsTheClockResumeGoesOnLoopStartsAgainStopLetsGo) {
  VideoPlayer& player = MakePlayer(Clip("final_charge"));
  player.Play();
  WaitReady(player);
  Step(2);
  player.Pause();
  EXPECT_TRUE(player.isPaused());
  Step(3);
  EXPECT_NEAR(player.time(), 2, 1e-3);
  player.Play();
  Step(1);
  EXPECT_NEAR(player.time(), 3, 1e-3);

  player.isLooping = true;
  Step(5);
  EXPECT_TRUE(player.isPlaying()) << "a looping clip goes on past its end";
  // 3 s plus 5 s is 8, one second into the second round of a 7 s clip. Going round does not count
  // as an end here, so `ends_` stays at 0.
  EXPECT_NEAR(player.time(), 1, 0.05);
  EXPECT_EQ(ends_, 0);
  player.Stop();
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(player.decoder(), nullptr);
  EXPECT_EQ(player.length(), 0);
}

TEST_F(VideoPlayerTest, AClipThatCannotBeReadEndsAtOnceAsOneOfNoLength) {
  TempDir dir;
  Write(dir.path() / "junk.webm", std::vector<char>(3000, '\7'));
  for (const auto& file : {dir.path() / "junk.webm", dir.path() / "missing.webm"}) {
    SCOPED_TRACE(file.filename().string());
    // The fixture's counter adds up over all its players, so it starts again for each file.
    ends_ = 0;
    VideoPlayer& player = MakePlayer(file, VideoDecoder::Options{true, true});
    player.Play();
    WaitReady(player);
    StepFrames(1);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.length(), 0);
    EXPECT_EQ(ends_, 1);
  }
}

TEST_F(VideoPlayerTest, ATruncatedClipPlaysAsFarAsItCanAndEnds) {
  TempDir dir;
  const std::vector<char> whole = Bytes(Clip("final_charge"));
  const auto file = dir.path() / "truncated.webm";
  Write(file, std::vector<char>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2)));
  VideoPlayer& player = MakePlayer(file, VideoDecoder::Options{true, true});
  player.Play();
  WaitReady(player);
  // Longer than the whole clip, so the cut one has ended by then.
  StepRealTime(7.5);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(ends_, 1);
  EXPECT_GT(player.framesShown(), 30);
  EXPECT_LT(player.framesShown(), 200);
}

TEST_F(VideoPlayerTest, TheSoundTrackStaysWithinAFrameOfThePictures) {
  VideoPlayer& player = MakePlayer(Clip("opening"), VideoDecoder::Options{true, true});
  player.Play();
  WaitReady(player);
  double worst = 0;
  int frames = 0;
  StepRealTime(4, [&] {
    // Drift is measured from the eleventh frame on, which leaves the start-up out.
    if (++frames > 10) worst = std::max(worst, std::abs(player.soundDrift()));
  });
  EXPECT_LT(worst, 1.0 / 30) << "drift under one picture";
  // 4 s hold about 120 pictures; the bound leaves room for some not shown.
  EXPECT_GT(player.framesShown(), 100);
  ASSERT_NE(player.decoder(), nullptr);
  EXPECT_NEAR(player.decoder()->soundPosition(), player.time(), 1.0 / 30);
}

}  // namespace
}  // namespace fs::test
