/*
 * Runs the splash scene on the clock: a logo for three seconds, a title for three more, then the
 * main menu with its ad. The tests step to just before and just after each change, so 2.9, 3.1,
 * 5.9 and 6.1 seconds are the times that matter. Consent gates all of it, and the time scale can
 * hold it still.
 */
#include "frontend/SplashScene.h"
#include "platform/object/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/ads/AdNetwork.h"
#include "platform/time/Time.h"
#include "platform/ui/UiSystem.h"
#include "services/AdsManagerWrapper.h"
#include "support/GameTest.h"

namespace fs::test {
namespace {

class SplashTest : public GameTest {
 protected:
  // A player who gave consent on an earlier launch: the splash runs at once.
  SplashTest() { Prefs::SetInt("GDRPEnable", 1); }

  bool Press(std::string_view name) { return runtime().GetSystem<UiSystem>()->PressButton(name); }
  // A key that was never written shows as -1, apart from the stored 0 and 1.
  std::vector<int> GunFlags() {
    return {Prefs::GetInt("gun0", -1), Prefs::GetInt("gun1", -1), Prefs::GetInt("gun2", -1),
            Prefs::GetInt("gun3", -1)};
  }
};

TEST_F(SplashTest, LogoThenTitleForThreeSecondsEachThenTheMainMenu) {
  Load("Splash");
  StepFrames(1);  // Start
  ASSERT_TRUE(SplashScene::instance);
  // Both objects belong to the splash scene, so these pointers are used only while it is the
  // active one.
  SceneObject* logo = SplashScene::instance->corvaneSplash.get();
  SceneObject* title = SplashScene::instance->gameSplash.get();
  EXPECT_TRUE(logo->activeSelf());
  EXPECT_FALSE(title->activeSelf());
  EXPECT_EQ(Time::TargetFrameRate(), 300);
  EXPECT_EQ(Time::VSyncCount(), 0);
  EXPECT_EQ(GunFlags(), (std::vector<int>{1, 0, 0, 0}));

  // Still inside the first three seconds; the next 0.2 takes the clock to 3.1.
  Step(2.9);
  EXPECT_TRUE(Events().empty());
  Step(0.2);
  EXPECT_FALSE(logo->activeSelf());
  EXPECT_TRUE(title->activeSelf());
  EXPECT_EQ(Events(), (std::vector<std::string>{"Loading_After_GDPR"}));

  // 5.9 seconds in all, still within the title's three; the last step ends at 6.1.
  Step(2.8);
  EXPECT_EQ(ActiveScene(), "Splash");
  Step(0.2);
  EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(SplashTest, TheAdFacadeStartsInTheSplashAndShowsTheAppOpenAdAsTheMenuArrives) {
  Load("Splash");
  Step(5.9);
  // Keeps hold of the facade from before the scene change, to compare it with the instance found
  // after it.
  const Ref<AdsManagerWrapper> ads = AdsManagerWrapper::Instance;
  ASSERT_TRUE(ads);
  EXPECT_TRUE(ads->InitSucceded);
  AdNetwork& network = *runtime().GetSystem<AdNetwork>();
  EXPECT_FALSE(network.overlay());

  Step(0.2);
  ASSERT_EQ(ActiveScene(), "MainMenu");
  EXPECT_EQ(AdsManagerWrapper::Instance, ads) << "the facade is kept across the scene load";
  ASSERT_TRUE(network.overlay());
  EXPECT_EQ(network.overlay()->format, AdFormat::AppOpen);
}

TEST_F(SplashTest, TheSplashAnimationsPlayTheirSounds) {
  Load("Splash");
  Step(1);
  EXPECT_EQ(Plays("objective"), 1u);
  EXPECT_EQ(Plays("rocket_launch"), 0u);
  // At 4 seconds the title is up and has played its two sounds, while the logo's sound has not
  // played again.
  Step(3);
  EXPECT_EQ(Plays("rocket_launch"), 1u);
  EXPECT_EQ(Plays("explosion"), 1u);
  EXPECT_EQ(Plays("objective"), 1u);
}

TEST_F(SplashTest, ThePausedGameHoldsTheSplash) {
  Load("Splash");
  StepFrames(1);
  // With the time scale at 0 the ten seconds stepped do not count, although they would be enough
  // for the whole splash.
  Time::SetTimeScale(0);
  Step(10);
  EXPECT_EQ(ActiveScene(), "Splash");
  EXPECT_TRUE(Events().empty());
}

TEST_F(SplashTest, WithoutConsentTheSplashWaitsForTheDialogAndRunsOnceItIsGiven) {
  // The fixture stores the consent in its constructor, so it has to be taken away before the scene
  // loads.
  Prefs::DeleteKey("GDRPEnable");
  Load("Splash");
  Step(10);
  EXPECT_EQ(ActiveScene(), "Splash");
  EXPECT_TRUE(FindObject("GDPRPopup"));
  EXPECT_EQ(Prefs::GetInt("GDRPEnable", -1), 0);
  EXPECT_EQ(Prefs::GetInt("gun0", -1), -1) << "the controller has not started";

  ASSERT_TRUE(Press("AcceptButton"));
  ASSERT_TRUE(Press("OkButton"));
  EXPECT_EQ(Prefs::GetInt("GDRPEnable"), 1);
  EXPECT_FALSE(FindObject("GDPRPopup"));
  // The six seconds count from the moment of consent; the ten spent waiting did not shorten them.
  Step(6.1);
  EXPECT_EQ(ActiveScene(), "MainMenu");
  EXPECT_EQ(GunFlags(), (std::vector<int>{1, 0, 0, 0}));

  Relaunch();
  Load("Splash");
  StepFrames(1);
  EXPECT_FALSE(FindObject("GDPRPopup")) << "consent is asked once";
  Step(6.1);
  EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(SplashTest, GunFlagsAreSeededOnlyWhileGunZeroIsMissing) {
  Load("Splash");
  StepFrames(1);
  // Stands for a gun gained since the first launch, which seeding again would set back to 0.
  Prefs::SetInt("gun2", 1);
  Relaunch();
  Load("Splash");
  StepFrames(1);
  EXPECT_EQ(GunFlags(), (std::vector<int>{1, 0, 1, 0}));

  // gun0 alone decides: once it is missing, all four flags are written anew and gun2 is lost with
  // them.
  Prefs::DeleteKey("gun0");
  Relaunch();
  Load("Splash");
  StepFrames(1);
  EXPECT_EQ(GunFlags(), (std::vector<int>{1, 0, 0, 0}));
}

}  // namespace
}  // namespace fs::test
