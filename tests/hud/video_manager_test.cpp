/*
 * Drives the story clips through real scenes and checks which clip runs, what is hidden or shown
 * around it and when it ends. One group of tests starts missions and triggers the clips by kills
 * or by a direct call; the other walks through the menu, ads included, to the opening. Both read
 * the manager through its static instance, so a scene must be loaded before they use it. Delays
 * are pinned by two steps, one stopping just short of the moment and one going just past it.
 */
#include <gtest/gtest.h>

#include "core/_GameManager.h"
#include "frontend/GunSelection_ViewPresenter.h"
#include "frontend/LevelSelection_ViewPresenter.h"
#include "frontend/MenuTest.h"
#include "hud/videoManager.h"
#include "mission/LevelData.h"
#include "mission/MissionTest.h"
#include "platform/object/SceneObject.h"
#include "platform/services/ads/AdNetwork.h"
#include "platform/services/localization/LocalizationService.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "platform/video/VideoPlayer.h"
#include "services/AdsManagerPrefab.h"
#include "services/AdsManagerWrapper.h"
#include "services/BannerAd.h"

namespace fs::test {
namespace {

// A null reference counts as not shown, so a negative check passes for an object that does not
// exist; assert the reference first where that matters.
bool Shown(const Ref<SceneObject>& o) { return o && o->activeInHierarchy(); }

// Gives an empty string both without a player and when the player is not playing, so comparing
// with "" means that nothing runs. Only the file name is kept, not its folder.
std::string ClipPlaying(const videoManager& v) {
  return v.videoPlayer && v.videoPlayer->isPlaying() ? v.videoPlayer->clip.filename().string() : "";
}

class CutsceneMissionTest : public MissionTest {
 protected:
  videoManager& video() { return *videoManager::instance; }
};

TEST_F(CutsceneMissionTest, LevelThreesClosingEndsInRealTimeWithTheBridgeDownThenTheBannerInGameTime) {
  StartMission(0, 2);
  videoManager& v = video();
  ASSERT_TRUE(v.Broken_Bridge);
  ASSERT_TRUE(v.fps_Weapons);
  ASSERT_TRUE(handler().Bridge);
  v.LevelsVideo();
  EXPECT_TRUE(Shown(v.RawImage));
  EXPECT_FALSE(videoManager::isVideo);
  EXPECT_EQ(ClipPlaying(v), "bridge_down.webm");
  // A frozen game does not hold the clip: its closing runs on real time.
  Time::SetTimeScale(0);
  // 41.4 s and then 0.2 s more put the end of the closing between 41.4 and 41.6 s of real time.
  Step(41.4);
  EXPECT_TRUE(Shown(v.RawImage));
  EXPECT_TRUE(Shown(v.Blur_Image));
  EXPECT_FALSE(Shown(v.Broken_Bridge));
  EXPECT_TRUE(Shown(v.fps_Weapons));
  Step(0.2);
  EXPECT_FALSE(Shown(v.RawImage));
  EXPECT_TRUE(Shown(v.Broken_Bridge));
  EXPECT_FALSE(Shown(handler().Bridge)) << "the ruins take the standing bridge's place";
  EXPECT_FALSE(Shown(v.fps_Weapons));
  // The banner's delay is game time: nothing while the game is frozen, then 20 s.
  AdsManagerWrapper* ads = AdsManagerWrapper::Instance.get();
  ASSERT_NE(ads, nullptr);
  // 30 s are more than the 20 s delay, so a delay counted in real time would have run out here.
  Step(30);
  EXPECT_TRUE(v.IsRoutineRunning("BannerDelay"));
  Time::SetTimeScale(1);
  // Cleared first, so that a true value below can only come from a hide made after this point.
  if (ads->_rectBanner) ads->_rectBanner->AdHideCalled = false;
  Step(19.9);
  EXPECT_TRUE(v.IsRoutineRunning("BannerDelay"));
  Step(0.2);
  EXPECT_FALSE(v.IsRoutineRunning("BannerDelay"));
  if (ads->InitSucceded && ads->_rectBanner) {
    EXPECT_TRUE(ads->_rectBanner->AdHideCalled) << "banners hidden before the rectangle shows";
    EXPECT_EQ(ads->_rectBanner->BannerPos, AdPosition::BottomLeft);
  }
}

TEST_F(CutsceneMissionTest, EachStoryBeatPlaysItsLevelsClipAndALevelWithoutOneOnlyHidesTheSurface) {
  struct Case {
    int level;
    const char* clip;  // empty: no clip
    // Captureless lambdas convert to this plain function pointer; it runs after the mission has
    // started and causes the beat.
    void (*start)(CutsceneMissionTest&);
  };
  const Case cases[] = {
      // The briefing's accept plays the scripted scope moment's clip.
      {0, "opening.webm", [](CutsceneMissionTest&) {}},
      {3, "final_charge.webm", [](CutsceneMissionTest&) {}},
      // The first kill of level 2, the second of level 3, a second later.
      {1, "conversation.webm", [](CutsceneMissionTest&) { Constants::killCounter += 1; }},
      {2, "bridge_down.webm", [](CutsceneMissionTest&) { Constants::killCounter += 2; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    StartMission(0, c.level);
    c.start(*this);
    // Long enough for the one-second wait after a kill, short enough that the clip is still on.
    Step(1.2);
    EXPECT_EQ(ClipPlaying(video()), c.clip);
    EXPECT_TRUE(Shown(video().RawImage));
  }
  StartMission(0, 5);
  videoManager& v = video();
  // Turned on by hand, since on a surface already hidden the check below would prove nothing.
  v.RawImage->SetActive(true);
  v.LevelsVideo();
  EXPECT_FALSE(Shown(v.RawImage));
  EXPECT_FALSE(v.IsRoutineRunning("Closing"));
  EXPECT_EQ(ClipPlaying(v), "");
}

TEST_F(CutsceneMissionTest, TheCaptainsPanelCarriesTheOrdersOfTheLevel) {
  OpenMission(0, 4);
  const LevelData data = LoadLevelData("GamePlay", 21);
  ASSERT_TRUE(video().Captains_Text);
  EXPECT_EQ(video().Captains_Text->text, "Good work, soldier. Orders carried out: " + data.levels[4].mission);
  EXPECT_TRUE(video().isGameplay);
  // In the player's language, the praise and the order alike.
  Prefs::SetString("Language", "Korean");
  OpenMission(1, 4);
  const LevelData desert = LoadLevelData("Desert", 21);
  EXPECT_EQ(video().Captains_Text->text, "잘했다, 병사. 명령 완수: " + Localization::GetTranslation(desert.levels[4].mission));
  // A missing translation that came back unchanged would satisfy the comparison above; this rules
  // it out.
  EXPECT_NE(Localization::GetTranslation(desert.levels[4].mission), desert.levels[4].mission);
  Prefs::DeleteKey("Language");
}

class StoryVideoTest : public MenuTest {
 protected:
  AdNetwork& network() { return *runtime().GetSystem<AdNetwork>(); }
  videoManager& video() { return *videoManager::instance; }
  _GameManager& manager() { return *_GameManager::Instance; }

  /// Chooses level 1 of chapter 1 with the story videos due, a rewarded video loaded.
  void StartStoryVideos() {
    Prefs::SetInt("GDRPEnable", 1);
    Prefs::SetInt("IsCountrySelected", 0);
    OpenMenu();
    // WaitForRewardedVideo dereferences the instance, so the ads manager must exist before it is
    // called.
    if (!AdsManagerWrapper::Instance) BuildAdsManager();
    WaitForRewardedVideo();
    ASSERT_TRUE(Press("PlayButton"));
    ASSERT_TRUE(Press("Mode_0"));
    StepFrames(1);
    // Set between the two presses, so that choosing the level already finds the videos due.
    _GameManager::isVideo = true;
    ASSERT_TRUE(Press("Level_0"));
    StepFrames(1);
  }
  bool AdOnScreen() { return network().overlay().has_value(); }
  void WaitForRewardedVideo() {
    AdsManagerWrapper& ads = *AdsManagerWrapper::Instance;
    // The frame limit turns an ad that never loads into a failed assertion instead of an endless
    // loop.
    for (int frame = 0; frame < 1000 && !(ads.InitSucceded && ads.IsRewardedVideoAvailable()); ++frame) StepFrames(1);
    ASSERT_TRUE(ads.IsRewardedVideoAvailable());
  }
};

TEST_F(StoryVideoTest, TheOpeningsSkipIsBoughtOnceWithAnAdAndIsFreeFromThenOn) {
  StartStoryVideos();
  EXPECT_EQ(ClipPlaying(video()), "opening.webm");
  EXPECT_TRUE(Shown(video().RawImage));
  // 19.8 s and 0.3 s bracket the paid skip's delay of about 20 s.
  Step(19.8);
  EXPECT_FALSE(Shown(manager().WatchVideoSkip));
  Step(0.3);
  EXPECT_TRUE(Shown(manager().WatchVideoSkip));
  EXPECT_FALSE(Shown(manager().skipVideo));

  // An ad closed early: the video plays on and the skip stays to be paid for.
  ASSERT_TRUE(Press("WatchVideoSkip"));
  ASSERT_TRUE(AdOnScreen());
  Step(1);
  ASSERT_TRUE(Press("AdClose"));
  StepFrames(3);
  EXPECT_FALSE(AdOnScreen());
  EXPECT_EQ(Prefs::GetInt("Skipped", 0), 0);
  EXPECT_TRUE(Shown(video().RawImage));
  EXPECT_EQ(ClipPlaying(video()), "opening.webm");

  // Watched to its end: skipped, for good.
  WaitForRewardedVideo();
  ASSERT_TRUE(Press("WatchVideoSkip"));
  ASSERT_TRUE(AdOnScreen());
  for (int frame = 0; frame < 3000 && AdOnScreen(); ++frame) StepFrames(1);
  StepFrames(2);
  EXPECT_EQ(Prefs::GetInt("Skipped", 0), 1);
  EXPECT_FALSE(Shown(video().RawImage));
  EXPECT_TRUE(Shown(menu().GunSelectionPanel)) << "the story goes on to the gun panel";

  // The next opening offers the free skip after 3 s, and it needs no ad.
  Relaunch();
  StartStoryVideos();
  // The stored Skipped value has to outlast the relaunch for the short delay, between 2.9 and 3.1
  // s, to apply.
  Step(2.9);
  EXPECT_FALSE(Shown(manager().skipVideo));
  Step(0.2);
  EXPECT_TRUE(Shown(manager().skipVideo));
  EXPECT_FALSE(Shown(manager().WatchVideoSkip));
  ASSERT_TRUE(Press("skipVideo"));
  EXPECT_FALSE(AdOnScreen());
  EXPECT_FALSE(Shown(video().RawImage));
  EXPECT_TRUE(Shown(menu().GunSelectionPanel));
}

}  // namespace
}  // namespace fs::test
