#include "frontend/CoinAnimation.h"
#include "frontend/ForUnlockPopUs.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "support/GameTest.h"

namespace fs::test {
namespace {

class CoinAnimationTest : public GameTest {
 protected:
  /// A coin burst from the screen's centre to a counter 300 units to the right, inactive.
  CoinAnimation& MakeBurst(float speed = 2000) {
    Transform& canvas = CreateCanvas("Canvas").transform();
    SceneObject& from = CreateObject("From", &canvas);
    RectTransform::Of(from).Place({0.5f, 0.5f}, {0, 0}, {10, 10});
    SceneObject& to = CreateObject("To", &canvas);
    RectTransform::Of(to).Place({0.5f, 0.5f}, {300, 0}, {10, 10});
    SceneObject& holder = CreateObject("Burst", &canvas);
    holder.SetActive(false);
    auto& coins = holder.AddComponent<CoinAnimation>();
    coins.prefab = []() -> SceneObject& {
      SceneObject& coin = CreateObject("Coin");
      coin.AddComponent<Image>();
      return coin;
    };
    coins.parent = &RectTransform::Of(from);
    coins.Target = &RectTransform::Of(to);
    coins.speedToAnimate = speed;
    StepFrames(1);  // laid out
    return coins;
  }
  static int Visible(const CoinAnimation& coins) {
    int n = 0;
    for (auto& coin : coins.listOfPrefabs) n += coin->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(CoinAnimationTest, TenCoinsLeaveOneAfterAnotherAndAllHideASecondAfterTheFirstArrives) {
  // At this speed a coin covers the 300 units in about 1.8 s.
  CoinAnimation& coins = MakeBurst(/*speed=*/3);
  coins.gameObject().SetActive(true);
  ASSERT_EQ(coins.listOfPrefabs.size(), 10u);
  const std::vector<Ref<SceneObject>> copies = coins.listOfPrefabs;
  EXPECT_EQ(Visible(coins), 1);
  Step(0.6);
  EXPECT_LT(Visible(coins), 10) << "nine gaps of 0.07 s at least";
  Step(0.25);
  EXPECT_EQ(Visible(coins), 10);
  EXPECT_EQ(coins.objectsCount, 0);

  // Each per-frame step grows with time, so a coin accelerates on its way.
  const float a = RectTransform::Of(*copies[9]).anchoredPosition.x;
  Step(0.3);
  const float b = RectTransform::Of(*copies[9]).anchoredPosition.x;
  Step(0.3);
  const float c = RectTransform::Of(*copies[9]).anchoredPosition.x;
  EXPECT_GT(c - b, b - a);
  EXPECT_LT(c, 300);

  Step(6);
  EXPECT_EQ(Visible(coins), 0);
  EXPECT_EQ(RectTransform::Of(*copies[0]).anchoredPosition, glm::vec2(300, 0)) << "lands on the target";

  // The same copies serve the next burst.
  coins.gameObject().SetActive(false);
  coins.gameObject().SetActive(true);
  EXPECT_EQ(coins.listOfPrefabs, copies);
  EXPECT_EQ(Visible(coins), 1);
}

TEST_F(CoinAnimationTest, ABurstLongerThanTheCopiesReusesThemInTurnAndHidesCoinsStillInFlight) {
  CoinAnimation& coins = MakeBurst(/*speed=*/3);
  coins.gameObject().SetActive(true);
  Step(6);  // the automatic burst is over
  // Coins 0.2 s apart: the eleventh takes copy 0 after the first coin has arrived.
  coins.AnimateTheCoins(0.2f, 12);
  Step(2.5);
  EXPECT_EQ(coins.objectsCount, 2) << "coins 11 and 12 took copies 0 and 1";
  SceneObject& tenth = *coins.listOfPrefabs[9];
  Step(0.4);
  // The first coin arrived about 1.8 s in; a second later every copy is hidden, the tenth
  // coin, still on its way, too.
  EXPECT_EQ(Visible(coins), 0);
  EXPECT_LT(RectTransform::Of(tenth).anchoredPosition.x, 300);
  Step(2);
  EXPECT_EQ(RectTransform::Of(tenth).anchoredPosition.x, 300) << "its flight ran on, unseen";
}

TEST_F(CoinAnimationTest, DelayedPopUpContentsAppearAfterFourSecondsOfRealTimeEvenWhilePaused) {
  SceneObject& popUp = CreateObject("PopUp");
  popUp.SetActive(false);
  SceneObject& close = CreateObject("Close", &popUp.transform());
  SceneObject& claim = CreateObject("Claim", &popUp.transform());
  popUp.AddComponent<ForUnlockPopUs>().gb = {close, Ref<SceneObject>(), claim};
  StepFrames(1);
  Time::SetTimeScale(0);
  popUp.SetActive(true);
  EXPECT_FALSE(close.activeSelf());
  EXPECT_FALSE(claim.activeSelf());
  Step(3.9);
  EXPECT_FALSE(close.activeSelf());
  Step(0.2);
  EXPECT_TRUE(close.activeSelf());
  EXPECT_TRUE(claim.activeSelf());
}

}  // namespace
}  // namespace fs::test
