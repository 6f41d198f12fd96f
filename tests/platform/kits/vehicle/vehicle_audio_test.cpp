/*
 * Checks the sounds of a driven car: engine pitch and volume, tyre skid and crash. The fixture
 * adds an audio system on a null device and lays the ground, and Car() builds a settled car with
 * the sound component attached. Tests then drive the car and compare the live audio sources with
 * the car's state, or count how often a clip was started. Car() has to run before `sounds` is
 * used, since the pointer is null until then.
 */
#include <algorithm>
#include <memory>

#include "VehicleTestSupport.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/kits/vehicle/VehicleAudio.h"

namespace fs::test {
namespace {

class VehicleAudioTest : public VehicleTest {
 protected:
  // The runtime is handed the audio system; `audio` is a reference to what AddSystem returns, so
  // it must not be used after the runtime is gone.
  VehicleAudioTest()
      : audio(runtime().AddSystem(std::make_unique<AudioSystem>(std::make_unique<NullAudioDevice>()))) {
    Ground();
  }

  CarController& Car() {
    CarController& car = CreateCarRig("car", {0, 0.6f, 0});
    sounds = &car.gameObject().AddComponent<VehicleAudio>();
    runtime().WakePending();
    StepFrames(30);  // settled on its springs
    return car;
  }
  // Counts starts since the fixture was built, not sounds playing now, so a loop that keeps
  // running counts once.
  size_t Started(std::string_view clip) { return audio.recorder()->PlaysOf(clip).size(); }

  AudioSystem& audio;
  VehicleAudio* sounds = nullptr;
};

TEST_F(VehicleAudioTest, EnginePitchFollowsTheRpmThroughTheGears) {
  CarController& car = Car();
  AudioSource& engine = *sounds->engineSource();
  EXPECT_TRUE(engine.isPlaying());
  EXPECT_EQ(Started("engine_loop"), 1u);
  const float idle = engine.pitch;
  // Pitch is the ratio of the engine's rpm to the reference rpm: at the reference itself it would
  // be 1.
  EXPECT_NEAR(idle, car.engineRpm() / sounds->referenceRpm, 1e-3f);
  const float idleVolume = engine.volume;
  float lowest = 10, highest = 0;
  int drops = 0;
  float last = engine.pitch;
  car.input.throttle = 1;
  Drive(8, [&] {
    // The frame before: the pitch set in Update matches the rpm the physics left.
    EXPECT_NEAR(engine.pitch, sounds->PitchFor(car.engineRpm()), 1e-4f);
    lowest = std::min(lowest, engine.pitch);
    highest = std::max(highest, engine.pitch);
    // A fall of more than 0.1 within one frame counts, such as 1.6 to 1.2; the small ripples of a
    // steady pull do not.
    if (engine.pitch < last - 0.1f) ++drops;  // an upshift
    last = engine.pitch;
    return true;
  });
  EXPECT_GT(highest, 1.6f) << "near the shift point, well above the loop's own pitch";
  EXPECT_GT(highest, idle * 4);
  EXPECT_GE(drops, 2) << "the pitch falls back at each upshift";
  EXPECT_GT(engine.volume, idleVolume) << "louder with the throttle open";
  // The clamp holds the pitch inside the source's range whatever the engine does.
  EXPECT_FLOAT_EQ(sounds->PitchFor(100000), sounds->maxPitch);
  EXPECT_FLOAT_EQ(sounds->PitchFor(0), sounds->minPitch);
}

TEST_F(VehicleAudioTest, SkidStartsWhenTheTyresSlideAndNotBefore) {
  CarController& car = Car();
  AudioSource& skid = *sounds->skidSource();
  // At rest and driving straight at a steady speed the tyres grip.
  Drive(2, [] { return true; });
  EXPECT_FALSE(skid.isPlaying());
  bool slid = false;
  Drive(10, [&] {
    car.input.throttle = HoldSpeed(car, 50 * kKmh);
    // Latched over the ten seconds, so a skid in a single frame is enough to fail the check.
    slid |= sounds->skid() > 0;
    return true;
  });
  EXPECT_FALSE(slid) << "no skid on a straight";
  EXPECT_EQ(Started("tyre_skid"), 0u);

  // A handbrake turn at speed slides the tail out.
  float loudest = 0;
  car.input = {.throttle = 0, .brake = 0, .steer = 1, .handbrake = 1};
  Drive(1.5, [&] {
    // The peak is kept because the tail may have stopped sliding, and the sound faded, by the time
    // the turn ends.
    loudest = std::max(loudest, skid.volume);
    return true;
  });
  EXPECT_GT(loudest, 0.3f);
  EXPECT_GE(Started("tyre_skid"), 1u);

  // Once the car stops the skid ends.
  car.input = {.throttle = 0, .brake = 1, .steer = 0, .handbrake = 1};
  Drive(6, [] { return true; });
  EXPECT_FALSE(skid.isPlaying());
}

TEST_F(VehicleAudioTest, ACrashIsHeardAndARollingCarIsNot) {
  CarController& car = Car();
  Box("wall", {0, 1.5f, 40}, {10, 3, 1});
  // The wall is created after Car() has already woken its objects, so it needs a wake of its own.
  runtime().WakePending();
  double seconds = 0;
  // The target speed must be reached short of the wall, or the check for silence below would
  // already hear the crash.
  ASSERT_TRUE(Reach(car, 30 * kKmh, seconds));
  EXPECT_EQ(Started("vehicle_impact"), 0u) << "driving on the flat is no crash";
  car.input = {.throttle = 1};
  // At 30 km/h, about 8.3 m/s, the remaining stretch of less than 40 m takes under five seconds,
  // so the car is still pushing at the wall when the time is up.
  Drive(6, [] { return true; });
  EXPECT_EQ(Started("vehicle_impact"), 1u) << "one crash however long it is pushed against the wall";
}

}  // namespace
}  // namespace fs::test
