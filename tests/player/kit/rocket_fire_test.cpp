#include "core/Constants.h"
#include "platform/kits/rocket/WeaponLauncher.h"
#include "player/PlayerTest.h"
#include "player/kit/PlayerRocketLauncher.h"

namespace fs::test {
namespace {

// The range's rocket corner: a wall with a 100-point soldier in front of it and one behind.
class RocketFireTest : public RangeTest {
 protected:
  CharacterDamage& Soldier(std::string_view name) { return *Object(name).GetComponent<CharacterDamage>(); }
  PlayerRocketLauncher& launcher() { return *FindObjectOfType<PlayerRocketLauncher>(); }
  /// Fires the player's rocket at `point` and lets it fly and burst.
  void FireAt(glm::vec3 point) {
    AimAt(point);
    input().RocketFire();
    Step(1.5);
  }
};

TEST_F(RocketFireTest, BlastKillsTheSoldierInItsRadiusAndSparesTheOneBehindTheWall) {
  LoadRange();
  Constants::totalEnemies = 5;
  const int kills = Constants::killCounter;
  CharacterDamage& front = Soldier("RocketSoldierFront");
  CharacterDamage& behind = Soldier("RocketSoldierBehind");
  const Ref<CharacterDamage> frontRef(&front);
  // The behind soldier is within the blast's 6 m of where the rocket strikes the front one.
  ASSERT_LT(glm::distance(front.transform().position(), behind.transform().position()), 6.0f);
  FireAt(front.transform().position() + glm::vec3(0, 1.0f, 0));
  EXPECT_EQ(Constants::rocketfire, 3);
  EXPECT_EQ(launcher().lastBlast().npcsHit, 1);
  EXPECT_TRUE(!frontRef || frontRef->hitPoints <= 0) << "the soldier it struck died";
  EXPECT_EQ(Constants::killCounter, kills + 1) << "and counts as a kill";
  EXPECT_FLOAT_EQ(behind.hitPoints, 100) << "the wall shielded the other";
  EXPECT_EQ(Plays("explosion"), 1u);
}

TEST_F(RocketFireTest, MountedLaunchersDamageThroughTheSameBlast) {
  // A car's pair of launchers as a scene builder sets them up: muzzles either side of the
  // roof, the game's blast handler and shielding layers.
  LoadRange();
  CharacterDamage& front = Soldier("RocketSoldierFront");
  CharacterDamage& behind = Soldier("RocketSoldierBehind");
  const Ref<CharacterDamage> frontRef(&front);
  SceneObject& car = CreateObject("Car");
  car.transform().SetPosition({1.2f, 1.2f, 12});
  auto& launcher = car.AddComponent<WeaponLauncher>();
  launcher.rules = FireRules({.magazine = 0, .minInterval = 0.3f});
  launcher.rocket.blast.occluderMask = BlastOccluderLayers();
  int results = 0;
  launcher.onExplosion = BlastDamage(300, 15, Ref<Transform>(&car.transform()),
                                     [&results](const BlastResult& r) { results += r.npcsHit; });
  for (const float x : {-0.4f, 0.4f}) {
    SceneObject& muzzle = CreateObject("Muzzle", &car.transform());
    muzzle.transform().SetLocalPosition({x, 0, 0});
    launcher.launchPoints.emplace_back(&muzzle.transform());
  }
  runtime().WakePending();
  launcher.SetFiring(true);
  StepFrames(1);
  launcher.SetFiring(false);
  Step(1);
  EXPECT_GE(results, 1);
  EXPECT_TRUE(!frontRef || frontRef->hitPoints <= 0);
  EXPECT_FLOAT_EQ(behind.hitPoints, 100);
}

TEST_F(RocketFireTest, TheEdgeOfTheBlastHurtsWithoutKilling) {
  LoadRange();
  CharacterDamage& front = Soldier("RocketSoldierFront");
  // A weaker rocket struck on the floor 4.5 m to its side: within the 6 m radius, past the
  // full 1 m, so the soldier takes part of it.
  launcher().damage = 120;
  const glm::vec3 at = front.transform().position() + glm::vec3(-4.5f, 0, 0);
  FireAt(at);
  ASSERT_EQ(launcher().lastBlast().npcsHit, 1);
  EXPECT_GT(front.hitPoints, 0);
  EXPECT_LT(front.hitPoints, 100);
}

TEST_F(RocketFireTest, TheLaunchersOwnRulesHoldBackASecondRocket) {
  LoadRange();
  int launched = 0;
  FindObjectOfType<WeaponLauncher>()->onLaunch.AddListener([&launched](Rocket&) { ++launched; });
  AimAt({0, 20, 40});
  input().RocketFire();
  input().RocketFire();  // reloading: the run's rocket is used, none leaves
  EXPECT_EQ(launched, 1);
  EXPECT_EQ(Constants::rocketfire, 2);
  Step(3);
  input().RocketFire();
  EXPECT_EQ(launched, 2);
}

}  // namespace
}  // namespace fs::test
