/*
 * Shoots down destructible mission props and checks what follows: the kill count, whether the
 * level starts to complete, which parts stay visible and when the blast comes. The tests start a
 * level first, build a prop, run a frame, and then deal damage through ApplyDamage or a weapon
 * hit. Some effects are expected as soon as the fatal hit returns, others about 0.2 s later, so
 * the checks stand on both sides of a time step. The kill and enemy counts are static values in
 * Constants, which makes the numbers given at level start part of each expectation.
 */
#include <string>

#include "mission/props/MyExplosiveObject.h"
#include "npc/CharacterDamage.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Image.h"
#include "player/kit/WeaponBehavior.h"
#include "mission/props/PropsTest.h"
#include "scenes/prefabs/ExplosiveTargets.h"

namespace fs::test {
namespace {

class ExplosiveTargetTest : public PropsTest {
 protected:
  // A scene by the name of a mode's special map, holding only a mission controller.
  void LoadBareScene(const std::string& name, int mode, int level) {
    // The lambda runs when the scene is loaded, so the controller wakes up inside the new scene.
    runtime().scenes().Register(name, [](Scene&) { CreateObject("SceneUIManager").AddComponent<SceneUIManager>(); });
    // Mode and level have to be in place before Load, because the controller starts up during the
    // load and the frame after it.
    Prefs::SetInt("ChapterSelected", mode);
    Constants::modeSelection_Index = mode;
    Constants::levelSelected = level;
    Load(name);
    StepFrames(1);
    // Set after the first frame, so these values replace whatever start-up left behind. With one
    // enemy and no kills, a single counted kill reaches the total.
    Time::SetTimeScale(1);
    Constants::totalEnemies = 1;
    Constants::killCounter = 0;
  }
};

TEST_F(ExplosiveTargetTest, TheLastKillByATargetCompletesOnlyWhereItsSceneRuleSaysSo) {
  struct Case {
    const char* scene;  // a mission scene of the mode, or a bare scene of this name
    int mode;
    int level;
    bool completes;
  };
  // The scene name alone does not decide the result: GamePlay completes on level index 1 but not
  // 0, and FreeZombieMode on 3 but not 0.
  const Case cases[] = {
      {"GamePlay", 0, 0, false},     {"GamePlay", 0, 1, true},     {"Desert", 1, 1, false},
      {"Desert", 1, 0, false},       {"FreeZombieMode", 5, 0, false}, {"FreeZombieMode", 5, 3, true},
      {"Tunnel_Scene", 2, 0, true},  {"Train_Scene", 6, 4, true},  {"Bunker_Scene", 2, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " level " + std::to_string(c.level));
    const std::string scene = c.scene;
    // Only these three rows load a scene by name. For the others the name merely labels the trace,
    // and StartPlaying gets just the mode and level.
    if (scene == "Tunnel_Scene" || scene == "Train_Scene" || scene == "Bunker_Scene") {
      LoadBareScene(scene, c.mode, c.level);
    } else {
      StartPlaying(c.mode, c.level, 1, 0);
    }
    // Two hits of 25 against 40 points: the first leaves 15 and must not detonate, the second goes
    // past zero.
    MyExplosiveObject& computer = MakeComputerTarget({.position = {0, 0, 5}, .hitPoints = 40, .countAsEnemy = true});
    StepFrames(1);
    computer.ApplyDamage({.amount = 25});
    EXPECT_FALSE(computer.detonated);
    EXPECT_EQ(Constants::killCounter, 0);
    computer.ApplyDamage({.amount = 25});
    EXPECT_TRUE(computer.detonated);
    EXPECT_EQ(Constants::killCounter, 1);
    // Checked with no frame in between, so the completion rule has to run inside the ApplyDamage
    // call.
    EXPECT_EQ(CompletionStarted(), c.completes);
    // Further hits on the wreck count nothing more.
    computer.ApplyDamage({.amount = 100});
    EXPECT_EQ(Constants::killCounter, 1);
  }
}

TEST_F(ExplosiveTargetTest, ThePlayersShotsReachATargetOnItsLayer) {
  StartPlaying(0, 2, 3, 0);
  MyExplosiveObject& post = MakeMachineGunPost({.position = {0, 0, 30}, .hitPoints = 1000});
  StepFrames(1);
  WeaponBehavior* weapon = FindObjectOfType<WeaponBehavior>();
  ASSERT_NE(weapon, nullptr);
  RaycastHit hit;
  // The ray starts 5 units in front of the post and reaches 5 units past it. The layer check below
  // makes sure it struck the target and not some other part of the level.
  ASSERT_TRUE(Physics::Raycast({0, 0.8f, 25}, {0, 0, 1}, hit, 10));
  ASSERT_EQ(hit.collider->gameObject().layer(), kExplosiveTargetLayer);
  // The hit is handed straight to the weapon, which leaves out aiming and firing. The expected
  // loss is read from the weapon itself, so changing its damage does not break the test.
  weapon->HitObject(hit, {0, 0, 1}, false);
  EXPECT_FLOAT_EQ(post.hitPoints, 1000 - static_cast<float>(weapon->gun.damage));
  EXPECT_LT(post.damageImage->fillAmount, 1);
}

TEST_F(ExplosiveTargetTest, ADestroyedComputerSmokesAndLosesItsScreen) {
  StartPlaying(0, 2, 3, 0);
  MyExplosiveObject& computer = MakeComputerTarget({.position = {0, 0, 5}, .hitPoints = 10});
  int told = 0;
  computer.onDestroyed.AddListener([&] { ++told; });
  StepFrames(1);
  computer.ApplyDamage({.amount = 10});
  Transform& t = computer.transform();
  EXPECT_EQ(told, 1);
  // These checks rely on the order of the prefab's children; reordering them there breaks the
  // test.
  EXPECT_TRUE(t.GetChild(0).gameObject().activeSelf());   // smoke
  EXPECT_FALSE(t.GetChild(1).gameObject().activeSelf());  // screen
  EXPECT_FALSE(t.GetChild(2).gameObject().activeSelf());  // tower
  // Not counted as an enemy: no kill.
  EXPECT_EQ(Constants::killCounter, 0);
  // Looked for now and again after 0.3 s, since the other props make their fireball 0.2 s after
  // the fatal hit and an early check alone would prove nothing.
  EXPECT_EQ(FindObject("Explosion"), nullptr);
  Step(0.3);
  // A computer makes no fireball and stays standing.
  EXPECT_EQ(FindObject("Explosion"), nullptr);
  EXPECT_TRUE(computer.gameObject().activeSelf());
}

TEST_F(ExplosiveTargetTest, TheHelicopterPilotIsAKillThatCompletesTheLevel) {
  StartPlaying(0, 2, 1, 0);
  MyExplosiveObject& heli = MakeHelicopter({.position = {0, 12, 20}, .hitPoints = 200});
  // Pilot and wreck are fetched before the hit, while the helicopter is still whole; the wreck is
  // later cut loose from it.
  Ref<SceneObject> pilot = heli.heliEnemyDamage->gameObject();
  Ref<SceneObject> wreck = heli.destroyedHeli;
  StepFrames(1);
  heli.ApplyDamage({.amount = 50});
  // 150 of 200 points are left, hence 0.75. The next hit takes exactly the remaining 150.
  EXPECT_FLOAT_EQ(heli.damageImage->fillAmount, 0.75f);
  heli.ApplyDamage({.amount = 150});
  EXPECT_FLOAT_EQ(heli.damageImage->fillAmount, 0);
  // At once: the pilot is hidden and counted, and the level completes.
  EXPECT_FALSE(pilot->activeSelf());
  EXPECT_EQ(Constants::killCounter, 1);
  EXPECT_TRUE(CompletionStarted());
  EXPECT_TRUE(wreck->activeSelf());
  // Without a parent the wreck stays visible once the helicopter is switched off. It also has to
  // be set down near the ground, at 0.6, although the helicopter hung at 12.
  EXPECT_EQ(wreck->transform().parent(), nullptr);
  EXPECT_NEAR(wreck->transform().position().y, 0.6f, 1e-4f);
  // 0.2 s later: the parts fly on their own bodies, the fireball, and the helicopter is gone.
  Step(0.25);
  for (const Ref<SceneObject>& part : heli.childs) {
    ASSERT_TRUE(part);
    EXPECT_EQ(part->transform().parent(), nullptr);
    ASSERT_NE(part->GetComponent<Rigidbody>(), nullptr);
    EXPECT_FLOAT_EQ(part->GetComponent<Rigidbody>()->mass(), MyExplosiveObject::kPartMass);
  }
  EXPECT_NE(FindObject("Explosion"), nullptr);
  EXPECT_FALSE(heli.gameObject().activeSelf());
  EXPECT_EQ(Plays("explosion"), 1u);
}

TEST_F(ExplosiveTargetTest, AJeepKillsItsRidersAndReleasesTheEnemiesItHeldBackOneByOne) {
  StartPlaying(0, 5, 9, 0);
  MyExplosiveObject& jeep = MakeEnemyJeep({.position = {0, 0, 15}, .hitPoints = 60});
  SceneObject& rider = CreateObject("Rider");
  auto& riderDamage = rider.AddComponent<CharacterDamage>();
  // The rider and the held-back enemies are wired up by hand, so the test can follow each of them.
  jeep.jeepsEnemies_CharacterDamage.emplace_back(riderDamage);
  SceneObject& first = CreateObject("Reinforcement1");
  SceneObject& second = CreateObject("Reinforcement2");
  first.SetActive(false);
  second.SetActive(false);
  jeep.enableOtherEnemies = {first, second};
  Ref<SceneObject> marker = jeep.jeepPointParticle;
  StepFrames(1);

  // Counted from this hit, the later checks fall at 0.25, 0.75, 2.25 and 3.75 s: rider dead, first
  // reinforcement up, second up with the jeep still active, jeep gone. The jeep must not vanish
  // before both enemies are released.
  jeep.ApplyDamage({.amount = 100});
  EXPECT_FALSE(marker->activeSelf());
  EXPECT_GT(riderDamage.hitPoints, 0);  // the riders die with the blast, 0.2 s on
  Step(0.25);
  EXPECT_LE(riderDamage.hitPoints, 0);
  EXPECT_FALSE(first.activeSelf());
  Step(0.5);  // 0.75 s after the blast
  EXPECT_TRUE(first.activeSelf());
  EXPECT_FALSE(second.activeSelf());
  Step(1.5);
  EXPECT_TRUE(second.activeSelf());
  EXPECT_TRUE(jeep.gameObject().activeSelf());
  Step(1.5);
  EXPECT_FALSE(jeep.gameObject().activeSelf());
}

TEST_F(ExplosiveTargetTest, TheGunPostKeepsItsSandbagsAndLosesItsGun) {
  StartPlaying(0, 6, 1, 0);
  MyExplosiveObject& post = MakeMachineGunPost({.position = {0, 0, 12}, .hitPoints = 80});
  StepFrames(1);
  post.ApplyDamage({.amount = 80});
  // Child 2 is the gun, which goes at once; child 0, the sandbags, must still stand after the
  // blast.
  EXPECT_FALSE(post.transform().GetChild(2).gameObject().activeSelf());
  EXPECT_FALSE(CompletionStarted());  // not an enemy, and one enemy is still up
  Step(0.25);
  EXPECT_TRUE(post.transform().GetChild(0).gameObject().activeSelf());
  EXPECT_NE(FindObject("Explosion"), nullptr);
}

}  // namespace
}  // namespace fs::test
