/*
 * Plays constant-level clips through audio sources and checks them in three ways: the play records
 * the device keeps, the source's own clock, and the peak of the mixed output. A constant clip
 * turns every gain into a plain product, so expected peaks can be worked out by hand. Records and
 * isPlaying change at the call itself, while times and levels need frames to be stepped. PeakOver
 * steps two frames before it measures, and those count towards a source's time.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "AudioTest.h"
#include "platform/audio/AudioListener.h"
#include "platform/log/Log.h"

namespace fs::test {
namespace {

using AudioSourceTest = AudioTest;

TEST_F(AudioSourceTest, RecordsWhatStartedWithItsSettings) {
  AudioSource& source = MakeSource(Level(0.5f, 1, "music"));
  source.volume = 0.8f;
  source.pitch = 1.25f;
  source.loop = true;
  source.spatialBlend = 1;
  // Six frames at 60 Hz put the clock at 0.1 s, so the recorded start time can be told from zero.
  StepFrames(6);
  source.Play();
  source.PlayOneShot(Level(0.5f, 0.2f, "shot"), 0.5f);

  ASSERT_EQ(device().plays().size(), 2u);
  const PlayRecord& music = device().plays()[0];
  EXPECT_EQ(music.clip, "music");
  EXPECT_EQ(music.source, Ref<AudioSource>(source));
  EXPECT_FLOAT_EQ(music.volume, 0.8f);
  EXPECT_FLOAT_EQ(music.pitch, 1.25f);
  EXPECT_TRUE(music.loop);
  EXPECT_FALSE(music.oneShot);
  EXPECT_FLOAT_EQ(music.spatialBlend, 1);
  EXPECT_NEAR(music.time, 0.1, 1e-9);

  const auto shots = device().PlaysOf("shot");
  ASSERT_EQ(shots.size(), 1u);
  // The one-shot's own scale multiplies the source's volume, 0.5 × 0.8 = 0.4. It takes the
  // source's pitch as well, but not its loop flag.
  EXPECT_FLOAT_EQ(shots[0].volume, 0.4f);
  EXPECT_FLOAT_EQ(shots[0].pitch, 1.25f);
  EXPECT_FALSE(shots[0].loop);
  EXPECT_TRUE(shots[0].oneShot);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheMainClipAndStopWithIt) {
  AudioSource& source = MakeSource(Level(0.2f, 2));
  source.Play();
  source.PlayOneShot(Level(0.3f, 2), 1);
  // The two voices add up: 0.2 + 0.3 = 0.5.
  EXPECT_NEAR(PeakOver(5), 0.5f, 1e-5);
  EXPECT_TRUE(source.isPlaying());

  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(PeakOver(5), 0.0f);
  EXPECT_EQ(audio().mixer().voiceCount(), 0);
}

// Runs the same pause for both ways of resuming: Play on a paused source has to continue it as
// UnPause does, not start it over.
TEST_F(AudioSourceTest, PausedSourceHoldsItsTimeAndResumesFromIt) {
  struct Case {
    const char* name;
    void (*resume)(AudioSource&);
  };
  const Case cases[] = {
      {"UnPause", [](AudioSource& s) { s.UnPause(); }},
      {"Play", [](AudioSource& s) { s.Play(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioSource& source = MakeSource(Level(0.5f, 2));
    source.Play();
    Step(0.5);
    EXPECT_NEAR(source.time(), 0.5f, 1e-4);

    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    // This runs 32 frames, over half a second, so a clock that kept going during the pause would
    // show clearly in the next check.
    EXPECT_EQ(PeakOver(30), 0.0f);
    EXPECT_NEAR(source.time(), 0.5f, 1e-4);

    c.resume(source);
    EXPECT_TRUE(source.isPlaying());
    Step(0.25);
    EXPECT_NEAR(source.time(), 0.75f, 1e-4);
    EXPECT_EQ(device().PlaysOf("level").size(), 1u) << "resuming is not a new start";
    source.Stop();
    // The records are cleared so that the next case again expects exactly one start.
    device().ClearPlays();
  }
}

// The pause is static state and works without a listener object, as none is created here. The held
// source's clock stands at 0.25 s while the menu's runs on to 0.75 s.
TEST_F(AudioSourceTest, ListenerPauseHoldsAllButTheSourcesThatIgnoreIt) {
  AudioSource& held = MakeSource(Level(0.5f, 2));
  AudioSource& menu = MakeSource(Level(0.5f, 2));
  menu.ignoreListenerPause = true;
  held.Play();
  menu.Play();
  Step(0.25);

  AudioListener::SetPause(true);
  EXPECT_TRUE(AudioListener::pause());
  Step(0.5);
  EXPECT_NEAR(held.time(), 0.25f, 1e-4);
  EXPECT_NEAR(menu.time(), 0.75f, 1e-4);

  // Lifted within the test, and the held source goes on from 0.25 s to 0.5 s without another call
  // to Play.
  AudioListener::SetPause(false);
  Step(0.25);
  EXPECT_NEAR(held.time(), 0.5f, 1e-4);
}

TEST_F(AudioSourceTest, PitchResamplesTheClip) {
  struct Case {
    float pitch;
    float timeAfterHalfASecond;
  };
  // Clip time advances by pitch × elapsed time, so pitch 2 reaches 1.0 s after half a second.
  // Pitch 0 stands still yet still counts as playing. The 3 s clip is long enough that no row
  // reaches its end.
  const Case cases[] = {{0.5f, 0.25f}, {1, 0.5f}, {2, 1.0f}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pitch);
    AudioSource& source = MakeSource(Level(0.5f, 3));
    source.pitch = c.pitch;
    source.Play();
    Step(0.5);
    EXPECT_NEAR(source.time(), c.timeAfterHalfASecond, 1e-4);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
  }
}

TEST_F(AudioSourceTest, LoopingWrapsAndNonLoopingEnds) {
  for (bool loop : {true, false}) {
    SCOPED_TRACE(loop);
    AudioSource& source = MakeSource(Level(0.5f, 0.5f));
    source.loop = loop;
    source.Play();
    Step(1.2);
    EXPECT_EQ(source.isPlaying(), loop);
    // 1.2 s into a 0.5 s clip is two full laps and 0.2 s. Without looping, the source has ended
    // and its time is back at 0.
    EXPECT_NEAR(source.time(), loop ? 0.2f : 0.0f, 1e-4);
    EXPECT_NEAR(PeakOver(3), loop ? 0.5f : 0.0f, 1e-5);
    source.Stop();
  }
}

TEST_F(AudioSourceTest, ThreeDimensionalSourcesRollOffAndPan) {
  SceneObject& ears = CreateObject("ears");
  ears.AddComponent<AudioListener>();
  struct Case {
    const char* name;
    glm::vec3 position;
    float earsYaw;  // degrees
    float blend;
    float left;  // mixed level of each ear for a clip at 0.5
    float right;
  };
  // Between the two distances the gain falls linearly: at 5.5 it is (10 - 5.5) / (10 - 1) = 0.5,
  // hence 0.25. A blend of 0.5 averages that with the full 2D gain, 0.75 × 0.5 = 0.375. A source
  // fully to one side leaves the far ear 0.3 of the level, 0.15, and turning the ears by 180
  // degrees swaps the sides.
  const Case cases[] = {
      {"inside min distance", {0, 0, 0.5f}, 0, 1, 0.5f, 0.5f},
      {"at min distance", {0, 0, 1}, 0, 1, 0.5f, 0.5f},
      {"half way", {0, 0, 5.5f}, 0, 1, 0.25f, 0.25f},
      {"at max distance", {0, 0, 10}, 0, 1, 0, 0},
      {"beyond max distance", {0, 0, 40}, 0, 1, 0, 0},
      {"2D ignores distance", {0, 0, 40}, 0, 0, 0.5f, 0.5f},
      {"half 3D", {0, 0, 5.5f}, 0, 0.5f, 0.375f, 0.375f},
      {"to the right", {1, 0, 0}, 0, 1, 0.15f, 0.5f},
      {"to the right, ears turned round", {1, 0, 0}, 180, 1, 0.5f, 0.15f},
      {"ahead, ears turned right", {0, 0, 1}, 90, 1, 0.5f, 0.15f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ears.transform().SetEulerAngles({0, c.earsYaw, 0});
    AudioSource& source = MakeSource(Level(0.5f, 2), c.position);
    source.spatialBlend = c.blend;
    source.minDistance = 1;
    source.maxDistance = 10;
    source.Play();
    // Called for its effect: it lets the gains settle and starts a fresh peak, which is then read
    // for each ear.
    PeakOver(2);
    EXPECT_NEAR(device().peakLeft(), c.left, 1e-5);
    EXPECT_NEAR(device().peakRight(), c.right, 1e-5);
    // The voice fades out during the two lead-in frames of the next case's PeakOver, so it does
    // not add to that measurement.
    Destroy(source.gameObject());
  }
}

TEST_F(AudioSourceTest, MovingSourceIsHeardFromWhereItIsNow) {
  AudioSource& source = MakeSource(Level(0.5f, 2), {0, 0, 1});
  source.spatialBlend = 1;
  source.maxDistance = 10;
  source.Play();
  // With no listener created, the levels correspond to hearing from the origin: distance 1 gives
  // the full level, and distance 10, the maximum set above, gives silence.
  EXPECT_NEAR(PeakOver(2), 0.5f, 1e-5);
  source.transform().SetPosition({0, 0, 10});
  EXPECT_NEAR(PeakOver(2), 0.0f, 1e-5);
}

TEST_F(AudioSourceTest, MasterVolumeScalesTheWholeMix) {
  AudioSource& source = MakeSource(Level(0.5f, 2));
  source.loop = true;
  source.Play();
  // Starting at 0 shows that a silenced source is still there to be heard when the volume rises.
  // Ending at 1 leaves the static master volume at full.
  for (float volume : {0.0f, 0.5f, 1.0f}) {
    SCOPED_TRACE(volume);
    AudioListener::SetVolume(volume);
    EXPECT_FLOAT_EQ(AudioListener::volume(), volume);
    EXPECT_NEAR(PeakOver(3), 0.5f * volume, 1e-5);
  }
  EXPECT_TRUE(source.isPlaying()) << "a silent master does not stop sources";
}

TEST_F(AudioSourceTest, MuteSilencesButTimeRuns) {
  AudioSource& source = MakeSource(Level(0.5f, 2));
  source.mute = true;
  source.Play();
  // With the two lead-in frames this makes 30 frames, the 0.5 s checked below.
  EXPECT_EQ(PeakOver(28), 0.0f);
  EXPECT_NEAR(source.time(), 0.5f, 1e-4);
}

TEST_F(AudioSourceTest, SourceStopsWhenItsObjectGoesAway) {
  struct Case {
    const char* name;
    void (*remove)(AudioSource&);
  };
  // The entries are plain function pointers, so the lambdas cannot capture anything; the parent is
  // reached through the source's transform.
  const Case cases[] = {
      {"object deactivated", [](AudioSource& s) { s.gameObject().SetActive(false); }},
      {"parent deactivated",
       [](AudioSource& s) { s.transform().parent()->gameObject().SetActive(false); }},
      {"source disabled", [](AudioSource& s) { s.SetEnabled(false); }},
      {"object destroyed", [](AudioSource& s) { Destroy(s.gameObject()); }},
      {"source destroyed", [](AudioSource& s) { Destroy(s); }},
  };
  SceneObject& parent = CreateObject("parent");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioSource& source = MakeSource(Level(0.5f, 5));
    source.transform().SetParent(&parent.transform());
    source.loop = true;
    // A one-shot and the main clip both sound when the source goes away, so both kinds of voice
    // have to end. The clips last 5 s, so the silence cannot come from their running out.
    source.PlayOneShot(Level(0.3f, 5, "shot"));
    StepFrames(1);
    source.Play();
    const Ref<AudioSource> ref(source);
    StepFrames(2);

    c.remove(source);
    EXPECT_EQ(PeakOver(3), 0.0f);
    EXPECT_EQ(audio().mixer().voiceCount(), 0);
    // The Ref is null once the source itself has been destroyed; only the cases that merely
    // switched it off have something left to check and remove.
    if (AudioSource* left = ref.get()) {
      EXPECT_FALSE(left->isPlaying());
      Destroy(left->gameObject());
    }
    // Undoes the case that deactivates the parent; otherwise the next source would sit under an
    // inactive parent and refuse to play.
    parent.SetActive(true);
    StepFrames(1);
  }
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenTheSourceComesAlive) {
  SceneObject& object = CreateObject("radio");
  // Deactivated before the source is added, so the source cannot come alive before its clip is
  // set. playOnAwake is left at its default, which is on.
  object.SetActive(false);
  auto& source = object.AddComponent<AudioSource>();
  source.clip = Level(0.5f, 5, "song");
  StepFrames(1);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(device().plays().empty());

  object.SetActive(true);
  EXPECT_TRUE(source.isPlaying());
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_EQ(device().PlaysOf("song").size(), 2u) << "reactivated, it starts over";

  source.playOnAwake = false;
  source.SetEnabled(false);
  source.SetEnabled(true);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayIsRefusedOnAnInactiveSource) {
  AudioSource& source = MakeSource(Level(0.5f, 1));
  source.gameObject().SetActive(false);
  // Cleared just before the calls, so the message found below can only come from them.
  Log::ClearRecent();
  source.Play();
  source.PlayOneShot(Level(0.5f, 1));
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(device().plays().empty());
  EXPECT_TRUE(Log::Contains("cannot play"));
}

TEST_F(AudioSourceTest, ClipAtPointPlaysIn3DAndCleansUpAfter) {
  const size_t before = runtime().objectCount();
  // The source is 250 m from the origin, where the sound is heard, so the peak is 0.375 × 250 /
  // 499, about 0.1879. The helper object that carries it is counted once while it plays and is
  // gone after the 0.5 s clip has ended.
  AudioSource::PlayClipAtPoint(Level(0.5f, 0.5f, "blast"), {0, 0, 250}, 0.75f);
  ASSERT_EQ(device().plays().size(), 1u);
  EXPECT_FLOAT_EQ(device().plays()[0].spatialBlend, 1);
  EXPECT_FLOAT_EQ(device().plays()[0].volume, 0.75f);
  // Half way to the default 500 m range: half of the level at 0.75.
  EXPECT_NEAR(PeakOver(2), 0.5f * 0.75f * (500 - 250) / (500 - 1), 1e-4);
  EXPECT_EQ(runtime().objectCount(), before + 1);
  Step(0.6);
  EXPECT_EQ(runtime().objectCount(), before);
}

}  // namespace
}  // namespace fs::test
