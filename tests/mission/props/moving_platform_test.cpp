#include "mission/props/MovingPlatform.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "PropsTest.h"
#include "platform/input/Input.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Runtime.h"

namespace fs::test {
namespace {

class MovingPlatformTest : public PropsTest {
 protected:
  /// Plays a level of chapter 1 that starts on the move, with its enemies taken away so the
  /// ride is all there is.
  MovingPlatform& Ride(int level) {
    StartPlaying(0, level, 99, 0);
    handler().levels[level]->SetActive(false);
    MovingPlatform* platform = FindObjectOfType<MovingPlatform>();
    EXPECT_NE(platform, nullptr);
    return *platform;
  }
  SceneObject& body() { return *handler().fpsPlayer; }
  glm::vec3 Deck(const MovingPlatform& p) { return p.deck->position(); }
};

TEST_F(MovingPlatformTest, ALevelThatStartsOnTheMoveStandsThePlayerOnTheDeck) {
  for (int level : {15, 20}) {
    SCOPED_TRACE(level);
    MovingPlatform& platform = Ride(level);
    EXPECT_TRUE(platform.Carries(body()));
    EXPECT_EQ(body().transform().parent(), platform.deck.get());
    EXPECT_LT(glm::length(body().transform().position() - Deck(platform)), 1e-3f);
    // The deck stands above the first point of the path, the player on it above the ground.
    EXPECT_GT(Deck(platform).y, platform.path.front().y + 1);
    EXPECT_TRUE(body().GetComponent<Rigidbody>()->isKinematic());
  }
}

TEST_F(MovingPlatformTest, TheDeckCarriesThePlayerSmoothlyToThePathsEndAndStopsThere) {
  MovingPlatform& platform = Ride(15);
  const float ride = platform.length() / platform.speed;
  const float frame = 1.0f / 60;
  float worstOffset = 0, shortestStep = 1e9f, longestStep = 0;
  glm::vec3 last = body().transform().position();
  for (int f = 0; f < static_cast<int>((ride - 0.5f) * 60); ++f) {
    StepFrames(1);
    const glm::vec3 now = body().transform().position();
    worstOffset = std::max(worstOffset, glm::length(now - Deck(platform)));
    shortestStep = std::min(shortestStep, glm::length(now - last));
    longestStep = std::max(longestStep, glm::length(now - last));
    last = now;
  }
  // He keeps his place on the deck and moves the same distance every frame: no jitter, no
  // frame left behind, no sinking through.
  EXPECT_LT(worstOffset, 1e-3f);
  EXPECT_NEAR(shortestStep, platform.speed * frame, platform.speed * frame * 0.05f);
  EXPECT_NEAR(longestStep, platform.speed * frame, platform.speed * frame * 0.05f);
  EXPECT_TRUE(platform.Carries(body()));
  EXPECT_FALSE(platform.arrived());

  Step(1.5);
  EXPECT_TRUE(platform.arrived());
  const glm::vec3 end = platform.path.back();
  EXPECT_LT(glm::length(platform.transform().position() - end), 1e-3f);
  Step(2);
  EXPECT_LT(glm::length(platform.transform().position() - end), 1e-3f);
  EXPECT_TRUE(platform.Carries(body()));
  EXPECT_LT(glm::length(body().transform().position() - Deck(platform)), 1e-3f);
}

TEST_F(MovingPlatformTest, HeWalksOnTheMovingDeckAndSteppingOffLeavesHimOnTheGround) {
  MovingPlatform& platform = Ride(15);
  Step(1);
  // Walking to his right, across the deck: carried still, and further along it each frame.
  Input::Scripted().SetAxis("Horizontal", 1);
  Step(0.2);
  EXPECT_TRUE(platform.Carries(body()));
  const float across = platform.deck->InverseTransformPoint(body().transform().position()).x;
  EXPECT_GT(across, 0.3f);
  Step(1.5);
  Input::Scripted().SetAxis("Horizontal", 0);
  // Off the side: his own again, a body that falls, and the level no longer takes him back.
  EXPECT_FALSE(platform.Carries(body()));
  EXPECT_EQ(body().transform().parent(), nullptr);
  EXPECT_FALSE(body().GetComponent<Rigidbody>()->isKinematic());
  EXPECT_TRUE(handler().steppedOffStart);
  const glm::vec3 leftAt = body().transform().position();
  Step(2);
  const glm::vec3 now = body().transform().position();
  EXPECT_NEAR(now.y, 0, 0.1f);
  EXPECT_EQ(body().transform().parent(), nullptr);
  // The train goes on without him; he stays where he got down.
  EXPECT_LT(glm::length(glm::vec2(now.x - leftAt.x, now.z - leftAt.z)), 1.0f);
  EXPECT_GT(glm::length(Deck(platform) - now), platform.speed * 1.5f);
}

}  // namespace
}  // namespace fs::test
