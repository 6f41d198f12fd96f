/*
 * Checks the widgets that a shown ad puts over the game's own interface. The fixture adds input,
 * UI and network systems, then loads one rewarded ad that the tests show. They press buttons by
 * name and read labels, so the overlay is tested as a player meets it, and the network's state is
 * compared with what is on screen.
 */
#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "platform/services/ads/AdNetwork.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widgets.h"
#include "support/RuntimeTest.h"

namespace fs::test {
namespace {

// The network with a UI: a shown ad is a canvas of widgets over the game's own.
class AdOverlayTest : public RuntimeTest {
 protected:
  AdOverlayTest() {
    runtime().AddSystem(std::make_unique<InputSystem>(false));
    ui = &runtime().AddSystem(std::make_unique<UiSystem>());
    AdNetworkSettings s;
    s.initLatencySeconds = 0;
    s.defaults = {1.0, 0, 3.0, {}};
    network = &runtime().AddSystem(std::make_unique<AdNetwork>(s));
    network->Initialize({});
    // Even with zero latency an answer comes with a frame: one step completes the start-up, and
    // only then can the load be filled by the next.
    StepFrames(1);
    network->Load(AdFormat::Rewarded, "rewarded-1", {}, [this](std::shared_ptr<Ad> a, std::string) { ad = a; });
    StepFrames(1);
  }
  std::string TextOf(const char* name) {
    SceneObject* o = FindObject(name);
    // A missing object and one without text both give "(none)", so a comparison fails readably
    // instead of following a null pointer.
    return o && o->GetComponent<Text>() ? o->GetComponent<Text>()->text : "(none)";
  }

  UiSystem* ui;
  AdNetwork* network;
  std::shared_ptr<Ad> ad;
  bool rewarded = false;
  bool closed = false;
};

TEST_F(AdOverlayTest, TheOverlayCoversTheGameCountsDownAndItsCloseButtonEndsTheAdUnrewarded) {
  Canvas& game = CreateCanvas("Game");
  int plays = 0;
  CreateButton(game.transform(), "Play", "Play").onClick.AddListener([&] { ++plays; });
  StepFrames(1);
  // Proves that the button works before the ad covers it, and counts as the first of the two plays
  // expected at the end.
  ASSERT_TRUE(ui->PressButton("Play"));

  ASSERT_TRUE(ad);
  ad->SetOnClosed([this] { closed = true; });
  network->Show(ad, [this] { rewarded = true; });
  StepFrames(1);
  EXPECT_EQ(TextOf("AdTitle"), "Advertisement: Rewarded rewarded-1");
  EXPECT_EQ(TextOf("AdCountdown"), "Reward in 3");
  Step(1.5);
  // The label rounds up: with about 1.5 of the 3 seconds left it shows 2.
  EXPECT_EQ(TextOf("AdCountdown"), "Reward in 2");
  EXPECT_FALSE(ui->PressButton("Play")) << "the overlay takes the presses meant for the game";

  ASSERT_TRUE(ui->PressButton("AdClose"));
  StepFrames(1);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(rewarded);
  EXPECT_FALSE(network->overlay());
  // The network's overlay state is empty already; its widgets get one more frame to go before they
  // are looked for.
  StepFrames(1);
  EXPECT_FALSE(FindObject("AdClose"));
  EXPECT_TRUE(ui->PressButton("Play"));
  EXPECT_EQ(plays, 2);
}

TEST_F(AdOverlayTest, AWatchedAdWaitsForItsCloseButtonAndSurvivesASceneLoad) {
  runtime().scenes().Register("Next", [](Scene&) {});
  network->Show(ad, [this] { rewarded = true; });
  Step(3);
  EXPECT_TRUE(rewarded);
  EXPECT_EQ(TextOf("AdCountdown"), "Reward earned");
  // Loading a scene removes ordinary objects, so the overlay has to be kept across it, or the ad
  // would be left with no button to close it.
  runtime().scenes().LoadScene("Next");
  StepFrames(2);
  EXPECT_TRUE(ui->PressButton("AdClose"));
  StepFrames(2);
  EXPECT_FALSE(network->overlay());
  EXPECT_FALSE(FindObject("AdOverlay"));
}

}  // namespace
}  // namespace fs::test
