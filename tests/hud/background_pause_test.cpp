/*
 * Sends a running mission the device's focus and app-state events and checks what they do to the
 * pause dialogue, the time scale and the listener's volume. One test walks both ways of leaving
 * within a single mission, so each pass has to end as it began: unpaused, at time scale 1 and at
 * the starting volume. The other leaves under the briefing, where only the volume changes, and
 * then in play with the preference at 0, where nothing does.
 */
#include <gtest/gtest.h>

#include <functional>

#include "hud/BackgroundPause.h"
#include "mission/MissionTest.h"
#include "platform/audio/AudioListener.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/device/Device.h"
#include "platform/time/Time.h"

namespace fs::test {
namespace {

class BackgroundPauseTest : public MissionTest {
 protected:
  Device& device() { return *runtime().GetSystem<Device>(); }
  bool Paused() { return ui().pause.pauseDialogue && ui().pause.pauseDialogue->activeInHierarchy(); }
};

// The device reports what the window's events say (focus lost and gained, minimised and
// restored) the way the windowed game's event pump does.
struct Away {
  const char* what;
  std::function<void(Device&)> leave, back;
};
const Away kWays[] = {
    {"focus lost", [](Device& d) { d.ReportWindowFocus(false); }, [](Device& d) { d.ReportWindowFocus(true); }},
    {"background", [](Device& d) { d.ReportAppState(AppState::Background); },
     [](Device& d) { d.ReportAppState(AppState::Foreground); }},
};

TEST_F(BackgroundPauseTest, LeavingInPlayPausesAndSilencesUntilThePlayerResumes) {
  StartMission(0, 2);
  const float volume = AudioListener::volume();
  // A starting volume of 0 would let the silence checks below pass without proving anything.
  ASSERT_GT(volume, 0);
  for (const Away& way : kWays) {
    SCOPED_TRACE(way.what);
    ASSERT_FALSE(Paused());
    way.leave(device());
    StepFrames(2);
    EXPECT_TRUE(Paused());
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_EQ(AudioListener::volume(), 0);
    way.back(device());
    Step(1);
    EXPECT_TRUE(Paused()) << "coming back resumes nothing by itself";
    EXPECT_EQ(AudioListener::volume(), 0);
    if (FindObject("AdClose")) {
      ASSERT_TRUE(Press("AdClose"));  // the ad for a return, if one came
    }
    StepFrames(1);
    ASSERT_TRUE(Press("Resume"));
    StepFrames(2);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(AudioListener::volume(), volume);
  }
}

TEST_F(BackgroundPauseTest, UnderTheBriefingOnlyTheSoundWaitsAndTheSettingTurnsItOff) {
  OpenMission(0, 2);
  Step(1);
  const float volume = AudioListener::volume();
  device().ReportWindowFocus(false);
  StepFrames(2);
  EXPECT_FALSE(Paused()) << "the briefing has stopped the clock already";
  EXPECT_EQ(AudioListener::volume(), 0);
  device().ReportWindowFocus(true);
  StepFrames(2);
  EXPECT_EQ(AudioListener::volume(), volume);

  AcceptBriefing();
  // Written while the mission is already running, so the checks below also require the setting to
  // take hold without a reload.
  Prefs::SetInt(BackgroundPause::kPrefKey, 0);
  device().ReportWindowFocus(false);
  StepFrames(2);
  EXPECT_FALSE(Paused());
  EXPECT_EQ(AudioListener::volume(), volume);
  EXPECT_EQ(Time::TimeScale(), 1);
}

}  // namespace
}  // namespace fs::test
