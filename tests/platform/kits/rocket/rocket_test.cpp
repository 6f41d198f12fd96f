/*
 * Checks when a launcher may fire, how a blast weakens with distance, and what a fired rocket does
 * from muzzle to burst. The rule and fall-off tests work on plain values with times passed in, so
 * they need no scene. The others add a physics world, place colliders, and either launch a rocket
 * and step the clock or call the blast search directly. Both routes put their result in `blasts`,
 * which is where ShareOf looks up the share a collider received.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/kits/rocket/FadingPuff.h"
#include "platform/kits/rocket/WeaponLauncher.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"
#include "support/RuntimeTest.h"

namespace fs::test {
namespace {

class RocketKitTest : public RuntimeTest {
 protected:
  RocketKitTest() { runtime().AddSystem(std::make_unique<PhysicsWorld>()); }

  template <class Shape, class... Args>
  Shape& Solid(const std::string& name, glm::vec3 position, int layer, Args&&... args) {
    SceneObject& o = CreateObject(name);
    o.transform().SetPosition(position);
    o.SetLayer(layer);
    return o.AddComponent<Shape>(std::forward<Args>(args)...);
  }
  BoxCollider& Wall(const std::string& name, glm::vec3 position, glm::vec3 size, int layer = 0) {
    return Solid<BoxCollider>(name, position, layer, size);
  }
  SphereCollider& Ball(const std::string& name, glm::vec3 position, int layer = 13, float radius = 0.25f) {
    return Solid<SphereCollider>(name, position, layer, radius);
  }

  /// A launcher at `position` aiming along +Z that writes down every blast.
  WeaponLauncher& Launcher(glm::vec3 position = {0, 1, 0}) {
    SceneObject& o = CreateObject("Launcher");
    o.transform().SetPosition(position);
    auto& l = o.AddComponent<WeaponLauncher>();
    // Without gravity the rocket stays at its launch height, so a test can work out its path from
    // speed alone. The gravity test sets this again after the launcher is made.
    l.rocket.gravityScale = 0;
    // The explosion is copied, so its hits can still be read once the rocket has gone.
    l.onExplosion = [this](const Explosion& e) { blasts.push_back(e); };
    runtime().WakePending();
    return l;
  }

  /// The share of the first blast that reached `collider`, if it did.
  std::optional<float> ShareOf(const Collider& collider, size_t blast = 0) const {
    // A blast that did not happen reads the same as one that missed the collider. Callers that
    // need to tell them apart check blasts.size() first.
    if (blast >= blasts.size()) return std::nullopt;
    for (const ExplosionHit& h : blasts[blast].hits) {
      // A hit yields an engaged optional even if its fraction were 0, so EXPECT_TRUE on the result
      // asks whether the blast reached the collider, not how strongly.
      if (h.collider.get() == &collider) return h.fraction;
    }
    return std::nullopt;
  }
  static int Puffs() { return static_cast<int>(FindObjectsOfType<FadingPuff>().size()); }

  std::vector<Explosion> blasts;
};

TEST(FireRulesTest, MagazineReloadAndInterval) {
  struct Case {
    const char* name;
    FireRulesSetup setup;
    std::vector<std::pair<double, bool>> shots;  // (time, fires)
  };
  // Times within a case must ascend, as earlier shots decide later ones. In the second case the
  // shots at 0, 0.5 and 1.0 empty the magazine, so the reload runs from 1.0 to 6.0: 5.9 is refused
  // and 6.0 fires. In the third, the refusals at 0.1 and 0.2 leave the last shot at 0, so 0.25
  // fires. A shot exactly on the limit is allowed.
  const Case cases[] = {
      {"single rocket reloads before the next",
       {.magazine = 1, .reloadSeconds = 2, .minInterval = 0.1f},
       {{0, true}, {0.5, false}, {1.99, false}, {2.0, true}, {2.1, false}, {4.0, true}}},
      {"interval holds back a full magazine",
       {.magazine = 3, .reloadSeconds = 5, .minInterval = 0.5f},
       {{0, true}, {0.2, false}, {0.5, true}, {0.9, false}, {1.0, true}, {1.5, false}, {5.9, false}, {6.0, true}}},
      {"a refused shot does not push the interval on",
       {.magazine = 0, .reloadSeconds = 0, .minInterval = 0.25f},
       {{0, true}, {0.1, false}, {0.2, false}, {0.25, true}, {0.5, true}, {0.5, false}, {0.76, true}}},
      {"no magazine never reloads",
       {.magazine = 0, .reloadSeconds = 100, .minInterval = 0},
       {{0, true}, {0, true}, {0, true}, {1, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh rules for each case, because TryFire remembers the shots it let through.
    FireRules rules(c.setup);
    for (const auto& [time, fires] : c.shots) EXPECT_EQ(rules.TryFire(time), fires) << "at " << time;
  }
}

TEST(FireRulesTest, RoundsLeftAndReloadingFollowTheClock) {
  FireRules rules({.magazine = 2, .reloadSeconds = 1, .minInterval = 0});
  EXPECT_EQ(rules.roundsLeft(0), 2);
  ASSERT_TRUE(rules.TryFire(0));
  EXPECT_EQ(rules.roundsLeft(0), 1);
  EXPECT_FALSE(rules.reloading(0));
  // This empties the magazine and starts a one-second reload that ends at 1.1. The queries below
  // work from the time they are given, so the magazine reads full at 1.1 without another shot
  // being tried.
  ASSERT_TRUE(rules.TryFire(0.1));
  EXPECT_TRUE(rules.reloading(0.5));
  EXPECT_EQ(rules.roundsLeft(0.5), 0);
  EXPECT_FALSE(rules.reloading(1.1));
  EXPECT_EQ(rules.roundsLeft(1.1), 2);
  // A magazine of 0 means there is no count to run out, which is reported as -1.
  EXPECT_EQ(FireRules({.magazine = 0}).roundsLeft(0), -1);
}

TEST(ExplosionFalloffTest, FullInsideTheInnerRadiusThenLinearToTheEdge) {
  const ExplosionSetup s{.radius = 6, .innerRadius = 1, .edgeFraction = 0.25f};
  // 3.5 lies halfway between the inner radius 1 and the edge 6, so the share is 1 - 0.75 * 0.5 =
  // 0.625. Past the edge the function keeps returning the edge share; leaving out distant
  // colliders is the job of the blast search.
  const std::pair<float, float> cases[] = {{0, 1}, {1, 1}, {3.5f, 0.625f}, {6, 0.25f}, {9, 0.25f}};
  for (const auto& [distance, share] : cases) EXPECT_FLOAT_EQ(ExplosionFalloff(s, distance), share) << distance;
  // An inner radius as large as the radius leaves a blast with no fall-off.
  EXPECT_FLOAT_EQ(ExplosionFalloff({.radius = 2, .innerRadius = 2}, 1.5f), 1);
}

TEST_F(RocketKitTest, RocketBurstsOnTheFirstColliderOnItsPath) {
  Wall("ground", {0, -0.5f, 0}, {200, 1, 200});
  BoxCollider& near = Wall("near", {0, 1, 12}, {3, 3, 1});
  BoxCollider& far = Wall("far", {0, 1, 20}, {3, 3, 1});
  // The shooter's own body sits over the muzzle and a trigger lies on the path: both are
  // flown through.
  BoxCollider& own = Wall("own", {0, 1, 1}, {1, 1, 1});
  Wall("trigger", {0, 1, 6}, {3, 3, 0.2f}).SetTrigger(true);
  WeaponLauncher& launcher = Launcher();
  launcher.owner.collider = Ref<Collider>(&own);
  // The blast at about z = 11.4 then reaches to 14.4, short of the far wall's face at 19.5.
  launcher.rocket.blast.radius = 3;
  ASSERT_TRUE(launcher.Shoot());
  Step(1.0);
  ASSERT_EQ(blasts.size(), 1u);
  const Explosion& e = blasts[0];
  // The near wall's face is at z = 11.5; the blast stands just off it, on the launcher's side.
  EXPECT_NEAR(e.centre.z, 11.4f, 0.02f);
  EXPECT_NEAR(e.centre.y, 1, 0.02f);
  EXPECT_TRUE(ShareOf(near));
  EXPECT_FALSE(ShareOf(far)) << "8 m beyond the blast";
  EXPECT_TRUE(FindObjectsOfType<Rocket>().empty()) << "the rocket is gone";
}

TEST_F(RocketKitTest, RocketFliesAtItsSpeedAndSinksWithItsShareOfGravity) {
  WeaponLauncher& launcher = Launcher();
  launcher.rocket.speed = 30;
  launcher.rocket.gravityScale = 0.5f;
  // Long enough to outlast the one second measured first, and short enough to run out during the
  // last step.
  launcher.rocket.lifeSeconds = 10;
  ASSERT_TRUE(launcher.Shoot());
  // Sixty frames are one second, so 30 m of flight. The 0.6 m tolerance below is a little over one
  // frame's travel of 0.5 m.
  StepFrames(60);
  const Rocket* rocket = FindObjectOfType<Rocket>();
  ASSERT_NE(rocket, nullptr);
  const glm::vec3 p = rocket->transform().position();
  EXPECT_NEAR(p.z, 30, 0.6f);
  // Half of g over one second: 0.5 * 4.9 * 1^2 metres down.
  EXPECT_NEAR(p.y, 1 - 0.5f * 4.905f, 0.15f);
  // The dot product of two unit vectors can round to slightly above 1, hence the small margin. The
  // lower bound allows about 2.5 degrees between nose and flight.
  EXPECT_LT(glm::dot(rocket->transform().forward(), glm::normalize(rocket->velocity)), 1.0001f);
  EXPECT_GT(glm::dot(rocket->transform().forward(), glm::normalize(rocket->velocity)), 0.999f) << "nose along the flight";

  // Paused, it holds still; at the end of its life it bursts in the air.
  Time::SetTimeScale(0);
  StepFrames(30);
  EXPECT_EQ(rocket->transform().position(), p);
  Time::SetTimeScale(1);
  // With the second already flown this makes 10.5 s, past the 10 s life. The rocket pointer must
  // not be used after this step.
  Step(9.5);
  EXPECT_EQ(blasts.size(), 1u);
}

TEST_F(RocketKitTest, BlastSharesFallOffWithDistance) {
  // Balls whose surfaces lie 0.5, 2, 3.5 and 5.5 m from the blast, each its own way so none
  // shields another, and one beyond it.
  const float surfaces[] = {0.5f, 2, 3.5f, 5.5f};
  const glm::vec3 ways[] = {{-1, 0, 0}, {1, 0, 0}, {0, 0, -1}, {0, 0, 1}};
  std::vector<SphereCollider*> balls;
  for (int i = 0; i < 4; ++i) {
    // Adding the ball's radius of 0.25 puts its surface, not its centre, at the listed distance.
    balls.push_back(&Ball("ball" + std::to_string(i), glm::vec3(0, 1, 0) + ways[i] * (surfaces[i] + 0.25f)));
  }
  // Its surface is 6.5 - 0.25 = 6.25 m from the blast, just outside the radius of 6.
  SphereCollider& outside = Ball("outside", {0, 7.5f, 0});
  const ExplosionSetup setup{.radius = 6, .innerRadius = 1, .edgeFraction = 0.25f};
  runtime().WakePending();
  // No rocket is involved: the search result is stored as if it were a launcher's blast so that
  // ShareOf can read it.
  blasts.push_back(FindExplosionHits({0, 1, 0}, setup));
  // For the ball at 2 m: 1 - 0.75 * (2 - 1) / 5 = 0.85. The one at 0.5 m is inside the inner
  // radius and takes the full share.
  const float expected[] = {1, 0.85f, 0.625f, 0.325f};
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(ShareOf(*balls[i])) << i;
    EXPECT_NEAR(*ShareOf(*balls[i]), expected[i], 0.01f) << i;
  }
  EXPECT_FALSE(ShareOf(outside));
  // Nearest first, each with the direction away from the centre.
  const std::vector<ExplosionHit>& hits = blasts[0].hits;
  ASSERT_EQ(hits.size(), 4u);
  for (size_t i = 1; i < hits.size(); ++i) EXPECT_LE(hits[i - 1].distance, hits[i].distance);
  EXPECT_EQ(hits[0].collider.get(), balls[0]);
  EXPECT_NEAR(hits[0].direction.x, -1, 1e-4f);
  EXPECT_NEAR(hits[0].point.x, -0.5f, 0.01f) << "the surface toward the blast";
}

TEST_F(RocketKitTest, AWallShieldsWhatLiesBehindIt) {
  // The wall spans x from -1 to 1, so it crosses the straight line to `behind`, while the line to
  // `beside` passes its end.
  Wall("wall", {0, 1, 2}, {2, 3, 0.3f});
  SphereCollider& behind = Ball("behind", {0, 1, 3.5f});
  SphereCollider& beside = Ball("beside", {3, 1, 2});
  // A fence on a layer that shields nothing (layer 2 is outside the default occluders).
  Wall("fence", {-2, 1, 0}, {0.2f, 3, 2}, 2);
  SphereCollider& pastFence = Ball("past the fence", {-3.5f, 1, 0});
  // A body's own parts never shield each other: the head behind the chest is still reached.
  SphereCollider& chest = Ball("chest", {0, 1, -2}, 13, 0.4f);
  SceneObject& head = CreateObject("head", &chest.transform());
  head.SetLayer(0);
  // Relative to the chest, so the head is at z = -2.8 and the line from the blast to it runs
  // through the chest.
  head.transform().SetLocalPosition({0, 0, -0.8f});
  auto& headCollider = head.AddComponent<SphereCollider>(0.3f);
  runtime().WakePending();
  blasts.push_back(FindExplosionHits({0, 1, 0}, {.radius = 6}));
  EXPECT_FALSE(ShareOf(behind));
  EXPECT_TRUE(ShareOf(beside));
  EXPECT_TRUE(ShareOf(pastFence));
  EXPECT_TRUE(ShareOf(chest));
  EXPECT_TRUE(ShareOf(headCollider));
}

TEST_F(RocketKitTest, HeldFireShootsAsOftenAsTheRulesAllow) {
  WeaponLauncher& launcher = Launcher();
  launcher.rules = FireRules({.magazine = 2, .reloadSeconds = 1, .minInterval = 0.3f});
  // Rockets burst well before the next launch, which is at least 0.3 s later, so they do not pile
  // up in flight.
  launcher.rocket.lifeSeconds = 0.1f;
  int launched = 0;
  launcher.onLaunch.AddListener([&launched](Rocket&) { ++launched; });
  launcher.SetFiring(true);
  // At 0 and 0.3, reload to 1.3, then 1.3 and 1.6, reload to 2.6, then 2.6 (before 2.9).
  Step(2.75);
  EXPECT_EQ(launched, 5);
  launcher.SetFiring(false);
  // Three idle seconds show that a part-used magazine is not topped up: one of its two rounds is
  // still gone afterwards.
  Step(3);
  EXPECT_EQ(launched, 5);
  EXPECT_EQ(launcher.roundsLeft(), 1) << "the shot at 2.6 s came from a fresh magazine";
}

TEST_F(RocketKitTest, MountedLaunchPointsFireInTurnAlongTheirOwnAim) {
  WeaponLauncher& launcher = Launcher();
  // With no magazine the interval alone sets the pace: 0.9 s gives launches at 0, 0.2, 0.4, 0.6
  // and 0.8.
  launcher.rules = FireRules({.magazine = 0, .minInterval = 0.2f});
  std::vector<Ref<Transform>> points;
  for (const float x : {-1.0f, 1.0f}) {
    SceneObject& muzzle = CreateObject("Muzzle", &launcher.transform());
    muzzle.transform().SetLocalPosition({x, 0, 0});
    muzzle.transform().SetLocalEulerAngles({0, x * 10, 0});
    launcher.launchPoints.emplace_back(&muzzle.transform());
  }
  std::vector<glm::vec3> from, aim;
  launcher.onLaunch.AddListener([&](Rocket& r) {
    // The position is read as the launch is announced, before the angled flight has carried the
    // rocket sideways from its muzzle.
    from.push_back(r.transform().position());
    aim.push_back(glm::normalize(r.velocity));
  });
  launcher.SetFiring(true);
  Step(0.9);
  ASSERT_EQ(from.size(), 5u);
  for (size_t i = 0; i < from.size(); ++i) {
    // The points were added left first, so even launches come from x = -1 and odd ones from x = 1.
    const float side = i % 2 ? 1.0f : -1.0f;
    EXPECT_NEAR(from[i].x, side, 1e-4f) << i;
    EXPECT_NEAR(aim[i].x, side * std::sin(glm::radians(10.0f)), 1e-3f) << i;
  }
  // A muzzle that went away with its part of the car is skipped.
  Destroy(launcher.launchPoints[0]->gameObject());
  StepFrames(1);
  from.clear();
  // Time for at least two launches, so the turn comes round to the missing muzzle's entry too.
  Step(0.5);
  ASSERT_FALSE(from.empty());
  for (const glm::vec3& p : from) EXPECT_NEAR(p.x, 1, 1e-4f);
}

TEST_F(RocketKitTest, SmokeTrailPuffsFadeAndGo) {
  WeaponLauncher& launcher = Launcher();
  launcher.rocket.speed = 30;
  launcher.rocket.smokeSpacing = 1;
  // The rocket is still flying at the first puff count and has burst by the end of the next 30
  // frames, at 0.75 s.
  launcher.rocket.lifeSeconds = 0.5f;
  ASSERT_TRUE(launcher.Shoot());
  StepFrames(15);  // 0.25 s: 7.5 m of flight
  EXPECT_NEAR(Puffs(), 7, 1);
  FadingPuff* first = FindObjectsOfType<FadingPuff>().front();
  const float size = first->transform().localScale().x;
  StepFrames(30);
  EXPECT_GT(first->transform().localScale().x, size) << "puffs spread";
  Step(4);
  EXPECT_EQ(Puffs(), 0) << "trail and blast smoke have cleared";
  EXPECT_EQ(blasts.size(), 1u);
}

}  // namespace
}  // namespace fs::test
