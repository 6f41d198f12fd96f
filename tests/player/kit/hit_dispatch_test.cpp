/*
 * Feeds ray hits straight into the rifle's HitObject and checks what each kind of target makes of
 * them: damage, head shots, the hit marker, deaths, detonations and impact marks. No round is
 * fired, so a result depends on the object struck, the second-ray flag, the melee flag and the
 * shared counters in Constants. Those counters outlive a loaded range, so tests that depend on
 * them set them before the hit.
 */
#include <map>

#include "core/Constants.h"
#include "platform/pathmove/PathMover.h"
#include "platform/physics/SphereCollider.h"
#include "player/kit/ExplosiveObject.h"
#include "player/kit/WeaponEffects.h"
#include "player/PlayerTest.h"

namespace fs::test {
namespace {

class HitDispatchTest : public RangeTest {
 protected:
  /// The rifle of slot 2 (35 a round) does the dispatching.
  WeaponBehavior& rifle() { return *weapons().Slot(2); }
  // Searches below the object as well, so it relies on a mark being attached to what was hit.
  int Marks(const SceneObject& o) { return int(o.GetComponentsInChildren<ImpactMark>(true).size()); }
};

// One row of the dispatch table: the shot's setup first, then the results expected of it.
struct HitCase {
  const char* name;
  const char* target;  // "Body/Child" path of the collider hit
  bool secondCast;
  // Written to Constants before the shot. With 2 of 2 the last kill has already been made, and the
  // soldier then takes no damage.
  int kills, total;
  // Keyed by the root object, not the collider hit: a round into "Soldier/ArmL" is read from
  // "Soldier" as 35 * 0.5 = 17.5.
  std::map<std::string, float> damage;  // practice target -> damage taken
  int headShots;
  bool marker;
};

TEST_F(HitDispatchTest, EachLayerAndTagReachesItsTarget) {
  // The zombie and civilian amounts are built from 350 and 1000. A body hit counts 350 twice for
  // 700, a first-ray head hit gives 350 + 1000 = 1350, and a second ray at a zombie's head leaves
  // just the 350.
  const HitCase cases[] = {
      {"soldier body", "Soldier", false, 0, 2, {{"Soldier", 35}}, 0, true},
      {"soldier body after the last kill", "Soldier", false, 2, 2, {{"Soldier", 0}}, 0, true},
      {"soldier head", "Soldier/Head", false, 0, 2, {{"Soldier", 1000}}, 1, false},
      {"soldier head, second ray", "Soldier/Head", true, 0, 2, {{"Soldier", 0}}, 0, false},
      {"soldier head after the last kill", "Soldier/Head", false, 2, 2, {{"Soldier", 0}}, 0, false},
      {"limb relays its share", "Soldier/ArmL", false, 0, 2, {{"Soldier", 35 * 0.5f}}, 0, true},
      {"zombie body", "Zombie", false, 0, 5, {{"Zombie", 700}}, 0, false},
      {"zombie head", "Zombie/Head", false, 0, 5, {{"Zombie", 1350}}, 1, false},
      {"zombie head, second ray", "Zombie/Head", true, 0, 5, {{"Zombie", 350}}, 0, false},
      {"civilian head", "Civilian/Head", false, 0, 5, {{"Civilian", 1350}}, 1, false},
      {"civilian body", "Civilian", false, 0, 5, {{"Civilian", 700}}, 0, false},
      {"breakable", "Crate", false, 0, 2, {{"Crate", 35}}, 0, true},
      {"mission explosive", "ExplosiveTarget", false, 0, 2, {{"ExplosiveTarget", 35}}, 0, true},
      {"falling fruit", "Fruit", false, 0, 2, {{"Fruit", 35}}, 0, true},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh range for each row keeps damage and disabled head colliders from carrying over into
    // the next.
    LoadRange();
    Constants::killCounter = c.kills;
    Constants::totalEnemies = c.total;
    Constants::headShotCounter = 0;
    const std::string path(c.target);
    // "Soldier/Head" splits into root "Soldier" and child "Head". Without a slash, find gives
    // npos, substr returns the whole name and the root itself is the target.
    const size_t slash = path.find('/');
    SceneObject& root = Object(path.substr(0, slash));
    SceneObject& hitObject = slash == std::string::npos
                                 ? root
                                 : root.transform().Find(path.substr(slash + 1))->gameObject();
    const RaycastHit hit = RayOn(hitObject);
    // Makes sure the ray struck the intended collider and not something in front of it; a failure
    // here ends the whole test, not just the row.
    ASSERT_EQ(hit.gameObject(), &hitObject);
    rifle().HitObject(hit, {0, 0, 1}, c.secondCast);
    for (const auto& [name, amount] : c.damage) EXPECT_FLOAT_EQ(Taken(Object(name)), amount) << name;
    EXPECT_EQ(Constants::headShotCounter, c.headShots);
    EXPECT_EQ(player().hitMarkerShown(), c.marker);
  }
}

// A zombie whose head collider is its own: both lookups find it, then the head rule adds 1000.
TEST_F(HitDispatchTest, AZombieHeadOnTheZombiesOwnObjectTakesBothLayerShares) {
  for (const bool second : {false, true}) {
    LoadRange();
    Constants::headShotCounter = 0;
    // Layer, tag, collider and RangeZombie all sit on one object here, unlike the range's
    // "Zombie", whose head is a child.
    SceneObject& zombie = CreateObject("Crawler");
    zombie.SetLayer(28);
    zombie.SetTag("HeadZombie");
    zombie.transform().SetPosition({20, 0.3f, 10});
    zombie.AddComponent<SphereCollider>(0.3f);
    auto& target = zombie.AddComponent<RangeZombie>();
    runtime().WakePending();
    rifle().HitObject(RayAt(zombie.transform().position()), {0, 0, 1}, second);
    // Both rays take 350 + 350 = 700; the first ray's head shot adds 1000 for 1700.
    EXPECT_FLOAT_EQ(target.damageTaken, second ? 700 : 1700) << second;
    EXPECT_EQ(Constants::headShotCounter, second ? 0 : 1);
    // The first ray's head shot takes the head collider out of play.
    EXPECT_EQ(zombie.GetComponent<SphereCollider>()->enabled(), second);
  }
}

// One row for an enemy on a path; deaths and enemyEnabled are the state expected after a single
// hit.
struct PathCase {
  const char* name;
  bool head;
  int kills, total;
  int deaths;
  bool enemyEnabled;
};

TEST_F(HitDispatchTest, PathEnemiesDieOfAnyHitButTheLastOneOnlyStops) {
  // With 2 of 3 killed, this hit would be the last kill: no death is counted, and only a head hit
  // disables the runner. With 0 of 3, either hit kills.
  const PathCase cases[] = {
      {"body hit", false, 0, 3, 1, false},
      {"body hit on the last enemy", false, 2, 3, 0, true},
      {"head hit on the last enemy", true, 2, 3, 0, false},
      {"head hit", true, 0, 3, 1, false},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.name);
    LoadRange();
    Constants::killCounter = c.kills;
    Constants::totalEnemies = c.total;
    SceneObject& enemy = Object("PathEnemy");
    auto& runner = *enemy.GetComponent<RangePathEnemy>();
    // The head is a child, but deaths and the enabled state are read from the runner on the root.
    SceneObject& hitObject = c.head ? enemy.transform().Find("Head")->gameObject() : enemy;
    rifle().HitObject(RayAt(hitObject.transform().position()), {0, 0, 1}, false);
    EXPECT_EQ(runner.deaths, c.deaths);
    EXPECT_EQ(runner.enabled(), c.enemyEnabled);
    // A path enemy's head is never a head shot.
    EXPECT_EQ(Constants::headShotCounter, 0);
  }
}

TEST_F(HitDispatchTest, CageExplosivesAndLooseBodies) {
  LoadRange();
  rifle().HitObject(RayAt(Object("Cage").transform().position()), {0, 0, 1}, false);
  EXPECT_TRUE(Object("Cage").GetComponent<RangeCage>()->open);

  auto& barrel = *Object("ExplosiveBarrel").GetComponent<ExplosiveObject>();
  rifle().HitObject(RayAt(barrel.transform().position()), {0, 0, 1}, false);
  // One round of 35 leaves 5 of the 40 points, so the barrel holds; the second round exceeds what
  // is left and sets it off.
  EXPECT_FLOAT_EQ(barrel.hitPoints, 40 - 35);
  EXPECT_FALSE(barrel.detonated());
  rifle().HitObject(RayAt(barrel.transform().position()), {0, 0, 1}, false);
  EXPECT_TRUE(barrel.detonated());
}

TEST_F(HitDispatchTest, ImpactMarksOnlyOnHardSurfacesOfTheFirstRay) {
  LoadRange();
  SceneObject& crate = Object("Crate");
  SceneObject& soldier = Object("Soldier");
  // The second ray goes first, while the crate is still unmarked, so a count of 0 shows that this
  // call left nothing.
  rifle().HitObject(RayAt(crate.transform().position()), {0, 0, 1}, true);
  EXPECT_EQ(Marks(crate), 0);
  rifle().HitObject(RayAt(crate.transform().position()), {0, 0, 1}, false);
  EXPECT_EQ(Marks(crate), 1);
  rifle().HitObject(RayAt(soldier.transform().position()), {0, 0, 1}, false);
  EXPECT_EQ(Marks(soldier), 0);
  // A melee swing hits with its own damage and leaves no mark.
  rifle().meleeActive = true;
  rifle().HitObject(RayAt(crate.transform().position()), {0, 0, 1}, false);
  // All three hits on the crate add up: 35 from the second ray, 35 from the first, then the melee
  // damage in place of another 35.
  EXPECT_FLOAT_EQ(Taken(crate), 35 + 35 + rifle().offhandMeleeDamage);
  EXPECT_EQ(Marks(crate), 1);
}

}  // namespace
}  // namespace fs::test
