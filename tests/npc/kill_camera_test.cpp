// The slow bullet and the kill camera on the real rig: the weapon's round on the last path
// enemy becomes a slow bullet whose camera takes the view; whatever happens on the way (it
// lands, the target dies of something else, the game is paused) the player's view, controls
// and a time scale of 1 come back. The bullet itself flies through what is neither "Flesh" nor
// "Head", and past every body but the one it was fired at.
#include <functional>

#include "npc/BulletMover.h"
#include "npc/KillCamera.h"
#include "npc/PathEnemyTest.h"
#include "platform/animation/Animator.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "player/PlayerWeapons.h"
#include "player/SmoothMouseLook.h"
#include "player/kit/FPSRigidBodyWalker.h"
#include "player/kit/WeaponBehavior.h"
#include "scenes/prefabs/PlayerPrefab.h"
#include "scenes/prefabs/SlowBullet.h"
#include "scenes/prefabs/Soldier.h"
#include "npc/CharacterDamage.h"
#include "platform/physics/Rigidbody.h"

namespace fs::test {
namespace {

class KillCameraTest : public GameTest {
 protected:
  KillCameraTest() {
    Constants::ResetSession();
    SceneObject& floor = CreateObject("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>(glm::vec3(80, 1, 80));
    rig = MakePlayerRig({0, 0, 0});
    route = &CreateObject("Route").AddComponent<WaypointPath>();
    route->points = {{-3, 0, 14}, {3, 0, 14}};
    route->closed = true;
    killCamera = &CreateObject("KillCamera").AddComponent<KillCamera>();
    killCamera->bullet = [] () -> SceneObject& { return BuildSlowBullet(); };
    killCamera->heldControls = {Ref<Behaviour>(rig.look), Ref<Behaviour>(rig.walker)};
    StepFrames(2);
    playerCamera = rig.camera->GetComponent<Camera>();
  }

  /// A path enemy standing still on the route 14 m ahead.
  EnemyAi& Enemy() {
    SceneObject& e = BuildPathEnemy({.route = route, .attackWaypoints = {}});
    e.transform().SetPosition({0, 0, 14});
    e.GetComponent<PathMover>()->playOnStart = false;
    StepFrames(1);
    return *e.GetComponent<EnemyAi>();
  }
  /// The gun in hand fires one round at the enemy's chest.
  void FireAt(const EnemyAi& enemy) {
    WeaponBehavior& gun = *rig.weapons->CurrentWeaponBehaviorComponent;
    gun.gun.spread = 0;
    const glm::vec3 chest = enemy.transform().position() + glm::vec3(0, 1.3f, 0);
    rig.camera->transform().LookAt(chest);
    gun.Fire();
  }
  /// The view, controls and clock are the player's again.
  void ExpectPlayBack(const char* what) {
    EXPECT_FALSE(killCamera->isFollowing()) << what;
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1) << what;
    EXPECT_EQ(Camera::main(), playerCamera) << what;
    EXPECT_TRUE(rig.look->enabled()) << what;
    EXPECT_TRUE(rig.walker->enabled()) << what;
  }

  PlayerRig rig;
  WaypointPath* route = nullptr;
  KillCamera* killCamera = nullptr;
  Camera* playerCamera = nullptr;
};

TEST_F(KillCameraTest, AHitOnAPathEnemyThatIsNotTheLastKillsItOnTheSpot) {
  Constants::totalEnemies = 2;
  EnemyAi& enemy = Enemy();
  Ref<EnemyAi> alive(&enemy);
  FireAt(enemy);
  EXPECT_FALSE(killCamera->isFollowing());
  EXPECT_EQ(Constants::killCounter, 1);
  StepFrames(1);
  EXPECT_FALSE(alive);
}

TEST_F(KillCameraTest, TheLastPathEnemyFallsToTheSlowBulletAndPlayAlwaysComesBack) {
  struct Case {
    const char* what;
    /// Done to the running flight 0.3 s after the shot.
    std::function<void(EnemyAi&)> meanwhile;
    bool bulletKills;
  };
  const Case cases[] = {
      {"the bullet lands", [](EnemyAi&) {}, true},
      {"the target dies of something else", [](EnemyAi& e) { e.Die(); }, false},
      {"the game is paused during the flight",
       [this](EnemyAi&) {
         Time::SetTimeScale(0);
         Step(5);  // held still: the view stays on the bullet
         EXPECT_TRUE(killCamera->isFollowing());
         Time::SetTimeScale(1);  // the pause screen's "Resume"
       },
       true},
  };
  for (const Case& c : cases) {
    Constants::killCounter = 0;
    Constants::totalEnemies = 1;
    EnemyAi& enemy = Enemy();
    Ref<EnemyAi> alive(&enemy);
    FireAt(enemy);
    // The round is the bullet's: the enemy still stands, the view is on the slow bullet.
    ASSERT_TRUE(killCamera->isFollowing()) << c.what;
    EXPECT_TRUE(alive) << c.what;
    EXPECT_FLOAT_EQ(Time::TimeScale(), killCamera->slowTimeScale) << c.what;
    EXPECT_NE(Camera::main(), playerCamera) << c.what;
    EXPECT_FALSE(rig.look->enabled()) << c.what;
    Step(0.3);
    ASSERT_TRUE(killCamera->isFollowing()) << c.what;
    c.meanwhile(enemy);
    Step(killCamera->maxFlightSeconds + 1);
    ExpectPlayBack(c.what);
    EXPECT_FALSE(alive) << c.what;
    EXPECT_EQ(Constants::killCounter, 1) << c.what;
    Step(BulletMover::kAfterImpact + 0.5);
    EXPECT_TRUE(FindObjectsOfType<BulletMover>().empty()) << c.what;
  }
}

TEST_F(KillCameraTest, AFlightThatNeverLandsGivesTheViewBackAndLetsTheEnemyRunOn) {
  Constants::totalEnemies = 1;
  EnemyAi& enemy = Enemy();
  FireAt(enemy);
  ASSERT_TRUE(killCamera->isFollowing());
  // Its bullet is lost on the way.
  Destroy(killCamera->flyingBullet()->gameObject());
  Step(0.5);
  ExpectPlayBack("bullet lost");
  EXPECT_TRUE(enemy.enabled());
  EXPECT_FALSE(enemy.GetComponent<PathMover>()->isPaused());
}

TEST_F(KillCameraTest, LeavingTheSceneDuringTheFlightPutsTheClockBack) {
  Constants::totalEnemies = 1;
  FireAt(Enemy());
  ASSERT_TRUE(killCamera->isFollowing());
  Destroy(killCamera->gameObject());
  StepFrames(1);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
  EXPECT_EQ(Camera::main(), playerCamera);
}

TEST_F(KillCameraTest, TheBulletFliesThroughWhatIsNeitherFleshNorHead) {
  for (const char* tag : {"Stone", "Metal", "Untagged", "Wood"}) {
    Constants::killCounter = 0;
    Constants::totalEnemies = 5;
    EnemyAi& enemy = Enemy();
    Ref<EnemyAi> alive(&enemy);
    // A plate across the flight, 5 m short of the enemy (on the layer the soldiers' sight
    // uses, not the path enemy's).
    SceneObject& plate = CreateObject("Plate");
    plate.SetTag(tag);
    plate.transform().SetPosition({0, 1.3f, 9});
    plate.AddComponent<BoxCollider>(glm::vec3(2, 2, 0.1f));
    StepFrames(1);
    SceneObject& flying = BuildSlowBullet();
    flying.transform().SetPosition({0, 1.3f, 1});
    auto& bullet = *flying.GetComponent<BulletMover>();
    bullet.BulletFired({0, 1.3f, 13.65f});
    Ref<BulletMover> flown(&bullet);
    Step(1.5);  // there in under a second; it stays 2 s after its impact
    EXPECT_FALSE(alive) << tag;
    ASSERT_TRUE(flown) << tag;
    EXPECT_TRUE(flown->impacted()) << tag;
    // Its camera closed in on the impact, and looks at it.
    Transform& camera = *flown->transform().Find("Camera");
    EXPECT_TRUE(camera.gameObject().GetComponent<Animator>()->GetBool("Finish")) << tag;
    const glm::vec3 toImpact = glm::normalize(flown->transform().position() - camera.position());
    EXPECT_GT(glm::dot(camera.forward(), toImpact), 0.95f) << tag;
    Destroy(plate);
    StepFrames(1);
  }
}

// The bullet leaves from the muzzle, below and beside the eye whose ray struck the enemy: its
// line can cross a body the eye's line passed by, such as the friendly soldier at his post in
// front of the player. It flies past him untouched and still lands on its target (the round
// would otherwise end on him, with 1000 of friendly fire, and the enemy never fall).
TEST_F(KillCameraTest, TheSlowBulletPassesEveryBodyButTheOneItWasFiredAt) {
  struct Case {
    const char* what;
    std::function<SceneObject&()> build;
  };
  const Case cases[] = {
      {"a friendly soldier", [] () -> SceneObject& { return BuildSoldier({.faction = 1, .hitPoints = 2000}); }},
      {"the dead body of an earlier kill",
       [] () -> SceneObject& {
         SceneObject& body = BuildDeadSoldier();
         for (Rigidbody* part : body.GetComponentsInChildren<Rigidbody>()) part->SetKinematic(true);
         return body;
       }},
  };
  for (const Case& c : cases) {
    Constants::killCounter = 0;
    Constants::totalEnemies = 1;
    EnemyAi& enemy = Enemy();
    Ref<EnemyAi> alive(&enemy);
    WeaponBehavior& gun = *rig.weapons->CurrentWeaponBehaviorComponent;
    const glm::vec3 chest = enemy.transform().position() + glm::vec3(0, 1.3f, 0);
    rig.camera->transform().LookAt(chest);
    // The bystander's head 3 m out on the muzzle's line, clear of the eye's line.
    const glm::vec3 muzzle = gun.muzzleFlash->transform().position();
    const glm::vec3 onLine = muzzle + glm::normalize(chest - muzzle) * 3.0f;
    SceneObject& bystander = c.build();
    Transform* head = bystander.transform().Find("Head");
    if (!head) head = bystander.transform().GetChild(0).Find("Head");  // a dead body's hangs off its chest
    ASSERT_NE(head, nullptr) << c.what;
    bystander.transform().SetPosition(bystander.transform().position() + onLine - head->position());
    Ref<SceneObject> standing(&bystander);
    auto* damage = bystander.GetComponent<CharacterDamage>();
    const float hitPoints = damage ? damage->hitPoints : 0;
    StepFrames(1);
    FireAt(enemy);
    ASSERT_TRUE(killCamera->isFollowing()) << c.what << ": the eye's ray struck the enemy first";
    Step(killCamera->maxFlightSeconds + 1);
    ExpectPlayBack(c.what);
    EXPECT_FALSE(alive) << c.what;
    EXPECT_EQ(Constants::killCounter, 1) << c.what;
    ASSERT_TRUE(standing) << c.what;
    if (damage) {
      EXPECT_FLOAT_EQ(damage->hitPoints, hitPoints) << c.what;
    }
    Destroy(bystander);
    StepFrames(1);
  }
}

// On levels where the last enemy of any kind gets the finishing shot, only an enemy of the
// player gets it: a round on a soldier of the player's side (the friendly soldier standing in
// the line of fire) stays an ordinary round, with no slow bullet and its 1000.
TEST_F(KillCameraTest, OnlyAnEnemyOfThePlayerGetsTheFinishingShot) {
  killCamera->lastEnemyOfAnyKind = true;
  struct Case {
    int faction;
    bool finished;
  };
  for (const Case c : {Case{1, false}, Case{2, true}, Case{3, true}}) {
    Constants::killCounter = 0;
    Constants::totalEnemies = 1;
    SceneObject& soldier = BuildSoldier({.faction = c.faction, .hitPoints = 2000});
    soldier.transform().SetPosition({0, 0, 10});
    StepFrames(1);
    WeaponBehavior& gun = *rig.weapons->CurrentWeaponBehaviorComponent;
    gun.gun.spread = 0;
    rig.camera->transform().LookAt(soldier.transform().position() + glm::vec3(0, 1.3f, 0));
    gun.Fire();
    EXPECT_EQ(killCamera->isFollowing(), c.finished) << "faction " << c.faction;
    Step(killCamera->maxFlightSeconds + 1);
    ExpectPlayBack("after the round");
    const float left = soldier.GetComponent<CharacterDamage>()->hitPoints;
    EXPECT_EQ(left <= 1000, c.finished) << "faction " << c.faction << " has " << left;
    EXPECT_LT(left, 2000) << "faction " << c.faction << ": the round landed";
    Destroy(soldier);
    StepFrames(1);
  }
}

}  // namespace
}  // namespace fs::test
