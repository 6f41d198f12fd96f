// The scripted set-ups on the small baked level of the NPC tests: runners arm at their
// destination, the friendly soldier at his post, one friendly set-up per scene, and the
// machine-gun nest manned crew after crew with the gun's damage carried over.
#include "core/HitLayers.h"
#include "mission/props/MyExplosiveObject.h"
#include "npc/CustomRunEnemyToPoint.h"
#include "npc/EnemyActivatorScript.h"
#include "npc/Good_NPC_Behaivour_Setting.h"
#include "npc/MachineGunInstantiate.h"
#include "npc/MachineGunLogic.h"
#include "npc/NpcTest.h"
#include "platform/ui/Image.h"
#include "core/HitTargets.h"
#include "scenes/prefabs/DestinationTrigger.h"
#include "scenes/prefabs/MachineGunNest.h"
#include "scenes/prefabs/ScriptedRunner.h"

namespace fs::test {
namespace {

// Drives the scripted NPC set-ups through short, controlled steps: an actor is built and given a
// frame, then moved or shot, and its state is read before and after the delay the script applies.
// This base fixture keeps the player far from the origin, where the posts, nest and marker stand,
// and supplies posts and held agents. The friendly and nest fixtures build on it. Nest tests
// follow the active crew through the static MachineGunLogic::instance, which changes as crews are
// replaced, so they look it up again after a gunner's death.
class ScriptedSetupTest : public NpcTest {
 protected:
  ScriptedSetupTest() { PlacePlayer({0, 0, -38}); }
  Transform& Post(glm::vec3 at) {
    SceneObject& post = CreateObject("Post");
    post.transform().SetPosition(at);
    return post.transform();
  }
  /// Its agent held, so only the distance decides what a frame does.
  static void HoldStill(SceneObject& npc) { npc.GetComponent<NavAgent>()->SetEnabled(false); }
  // Both halves count: an enabled AI on another layer is not yet armed, nor is a soldier on the
  // Npc layer whose AI is off.
  static bool Armed(const SceneObject& npc) {
    return npc.GetComponent<AI>()->enabled() && npc.layer() == LayerIndex(HitLayer::Npc);
  }
};

TEST_F(ScriptedSetupTest, ARunnerArmsCloserThan131AndIsOrderedOnFromThere) {
  struct Case {
    float distance;
    bool arms;
  };
  // The limit itself is excluded: 1.30 m arms, while 1.31 m still gets the order to run on.
  for (const Case c : {Case{1.30f, true}, Case{1.31f, false}, Case{6, false}}) {
    Transform& post = Post({0, 0, 0});
    SceneObject& runner = BuildScriptedRunner({.destination = post, .autoRunAtStart = true});
    runner.transform().SetPosition({10, 0, 0});
    StepFrames(1);
    HoldStill(runner);
    runner.transform().SetPosition({c.distance, 0, 0});
    auto& run = *runner.GetComponent<CustomRunEnemyToPoint>();
    AI& ai = *runner.GetComponent<AI>();
    EXPECT_FALSE(Armed(runner)) << c.distance;
    // A marker value that differs from the post at the origin, so finding the post's position here
    // after the next frame proves that this frame gave the order.
    ai.startPosition = {9, 9, 9};
    StepFrames(1);
    EXPECT_EQ(run.enemyStartRunning, !c.arms) << c.distance;
    // Re-ordered toward it while still too far.
    EXPECT_EQ(ai.startPosition == post.position(), !c.arms) << c.distance;
    // Arriving and arming are separate steps: the running flag drops in the frame that finds him
    // close enough, but his AI and layer are checked after the senses delay, with 0.05 s to spare.
    Step(CustomRunEnemyToPoint::kSensesDelay + 0.05);
    EXPECT_EQ(Armed(runner), c.arms) << c.distance;
    Destroy(runner);
    Destroy(post.gameObject());
    StepFrames(1);
  }
}

TEST_F(ScriptedSetupTest, TheDestinationTriggerArmsARunnerFartherAway) {
  Transform& post = Post({0, 0, 0});
  SceneObject& runner = BuildScriptedRunner({.destination = post, .autoRunAtStart = true});
  runner.transform().SetPosition({0, 0, -6});
  StepFrames(1);
  HoldStill(runner);
  // With his agent held 6 m out, distance alone must leave him unarmed. This makes the trigger
  // added below the cause of the change.
  Step(0.5);
  ASSERT_FALSE(Armed(runner));
  // A trigger around him, 6 m short of his destination.
  MakeDestinationTrigger({0, 0, -6});
  Step(0.5);
  EXPECT_FALSE(runner.GetComponent<CustomRunEnemyToPoint>()->enemyStartRunning);
  EXPECT_TRUE(Armed(runner));
}

class FriendlyTest : public ScriptedSetupTest {
 protected:
  Good_NPC_Behaivour_Setting& Setting(SceneObject& soldier, Transform& post) {
    auto& setting = CreateObject("Good_NPC_Behaivour_Setting").AddComponent<Good_NPC_Behaivour_Setting>();
    setting.goodNPC = soldier;
    setting.good_NPC_GoTo_Transform = post;
    return setting;
  }
};

TEST_F(FriendlyTest, TheFriendlySoldierArmsBelow15IsOrderedOnAbove15AndAtExactly15NeitherHappens) {
  struct Case {
    float distance;
    bool arms;
    bool reordered;
  };
  // 1.5 has an exact float value, so the middle row really lands on the boundary: the running flag
  // stays set, yet startPosition keeps its marker value because no new order is given.
  for (const Case c : {Case{1.49f, true, false}, Case{1.5f, false, false}, Case{1.51f, false, true}}) {
    Transform& post = Post({0, 0, 0});
    SceneObject& soldier = BuildSoldier({.faction = 1});
    soldier.transform().SetPosition({0, 0, 10});
    Good_NPC_Behaivour_Setting& setting = Setting(soldier, post);
    StepFrames(1);
    HoldStill(soldier);
    soldier.transform().SetPosition({0, 0, c.distance});
    AI& ai = *soldier.GetComponent<AI>();
    EXPECT_FALSE(ai.enabled()) << c.distance;
    ai.startPosition = {9, 9, 9};
    StepFrames(1);
    EXPECT_EQ(setting.enemyStartRunning, !c.arms) << c.distance;
    EXPECT_EQ(ai.startPosition == post.position(), c.reordered) << c.distance;
    Step(Good_NPC_Behaivour_Setting::kArmDelay + 0.05);
    EXPECT_EQ(ai.enabled(), c.arms) << c.distance;
    Destroy(soldier);
    Destroy(setting.gameObject());
    Destroy(post.gameObject());
    StepFrames(1);
  }
}

TEST_F(FriendlyTest, ASecondFriendlySetUpDestroysItself) {
  Transform& post = Post({0, 0, 0});
  SceneObject& soldier = BuildSoldier({.faction = 1});
  soldier.transform().SetPosition({0, 0, 10});
  Good_NPC_Behaivour_Setting& first = Setting(soldier, post);
  // Held through a Ref because the object is expected to be destroyed during the next frames; the
  // Ref then tests false, where a plain reference would dangle.
  Ref<Good_NPC_Behaivour_Setting> second(&Setting(soldier, post));
  StepFrames(2);
  EXPECT_FALSE(second);
  EXPECT_EQ(Good_NPC_Behaivour_Setting::instance.get(), &first);
  // The one left takes him to his post, and 15 s later he holds it with his agent off.
  Step(12);
  EXPECT_FALSE(first.enemyStartRunning);
  EXPECT_TRUE(soldier.GetComponent<AI>()->enabled());
  Step(Good_NPC_Behaivour_Setting::kHoldDelay);
  EXPECT_FALSE(soldier.GetComponent<NavAgent>()->enabled());
}

class NestTest : public ScriptedSetupTest {
 protected:
  MachineGunInstantiate& Nest(int crews) {
    MachineGunInstantiate& nest = BuildMachineGunNest({.position = {0, 0, 0}, .yaw = 180, .crews = crews,
                                                       .gunHitPoints = 100, .runnerStart = {0, 0, 8}});
    StepFrames(2);
    return nest;
  }
  /// Runs frames until the active crew's gunner is at the gun (its runner came on foot).
  MachineGunLogic* Manned() {
    // At most 900 frames, or 15 s at 60 frames a second, so a gunner who never arrives gives a
    // null result that the caller can assert on instead of an endless loop. The instance is read
    // afresh in every pass because the active crew can change meanwhile.
    for (int frame = 0; frame < 60 * 15; ++frame) {
      MachineGunLogic* crew = MachineGunLogic::instance.get();
      if (crew && crew->manned()) return crew;
      StepFrames(1);
    }
    return nullptr;
  }
  static void KillGunner(MachineGunLogic& crew) {
    // Goes through the gunner at the gun, so call it on a crew that Manned has returned; a gunner
    // still on his way is shot through his runner component instead.
    crew.machineGunSoldier_Real->GetComponent<CharacterDamage>()->ApplyDamage(
        {.amount = 1000, .direction = {0, 0, 1}, .point = {0, 1, -10}, .byPlayer = true});
  }
};

TEST_F(NestTest, ThreeCrewsManTheNestThreeTimesAndNoFourthComes) {
  MachineGunInstantiate& nest = Nest(3);
  std::vector<const MachineGunLogic*> manned;
  for (int turn = 0; turn < 3; ++turn) {
    MachineGunLogic* crew = Manned();
    ASSERT_NE(crew, nullptr) << "turn " << turn;
    EXPECT_TRUE(crew->machineGunSoldier_Real->activeInHierarchy());
    EXPECT_EQ(crew->lastMachineGun, turn == 2);
    manned.push_back(crew);
    KillGunner(*crew);
    // Waits out the dead crew's leave delay, so that after the third turn a fourth crew would have
    // had the same chance to appear.
    Step(MachineGunLogic::kLeaveDelay + 0.5);
  }
  EXPECT_EQ(manned.size(), 3u);
  // The stored pointers serve purely as identities here and are not dereferenced, since a crew may
  // be gone by now.
  EXPECT_NE(manned[0], manned[1]);
  EXPECT_NE(manned[1], manned[2]);
  // The number counts crews sent so far, starting at 1 once the nest is up; the third death must
  // not push it to 4.
  EXPECT_EQ(nest.currentMachineGunInstance, 3);
  // Passes both when no instance is left and when one remains without a gunner.
  EXPECT_FALSE(MachineGunLogic::instance && MachineGunLogic::instance->manned());
  // The last crew left its gun standing on its own, still a target.
  EXPECT_EQ(Constants::killCounter, 3);
}

// A gunner shot down while he still runs to the gun is that crew's death: the next crew comes,
// where before the nest stood unmanned for good and the level could never be cleared.
TEST_F(NestTest, AGunnerShotOnHisWayToTheGunSendsTheNextCrew) {
  MachineGunInstantiate& nest = Nest(2);
  CustomRunEnemyToPoint* runner = nullptr;
  for (CustomRunEnemyToPoint* r : FindObjectsOfType<CustomRunEnemyToPoint>()) {
    // The flag picks out the gunner's runner among the runners in the scene.
    if (r->isMachineGunEnemy) runner = r;
  }
  ASSERT_NE(runner, nullptr);
  ASSERT_EQ(nest.currentMachineGunInstance, 1);
  const MachineGunLogic* first = MachineGunLogic::instance.get();
  runner->GetComponent<CharacterDamage>()->ApplyDamage(
      {.amount = 1000, .direction = {0, 0, 1}, .point = {0, 1, -10}, .byPlayer = true});
  StepFrames(2);
  EXPECT_EQ(Constants::killCounter, 1);
  // The replacement is due within two frames of the death, with no leave delay to wait for, as
  // nobody had manned the gun.
  EXPECT_EQ(nest.currentMachineGunInstance, 2);
  MachineGunLogic* next = Manned();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, first);
  EXPECT_TRUE(next->lastMachineGun);
}

TEST_F(NestTest, TheGunsHitPointsCarryToTheNextCrew) {
  Nest(3);
  MachineGunLogic* first = Manned();
  ASSERT_NE(first, nullptr);
  // 100 hit points less 60 leave 40, the value the next crew's gun must start with instead of a
  // fresh 100.
  first->explosiveObject->ApplyDamage({.amount = 60});
  ASSERT_FLOAT_EQ(first->explosiveObject->strength(), 40);
  KillGunner(*first);
  MachineGunLogic* next = Manned();
  ASSERT_NE(next, nullptr);
  // Manned is called straight after the kill, so this also checks that the dead gunner's crew no
  // longer counts as manned.
  ASSERT_NE(next, first);
  EXPECT_FLOAT_EQ(next->explosiveObject->strength(), 40);
  // Its damage bar shows the damage taken over, after the gun has woken.
  StepFrames(2);
  auto* gun = next->machineGun->GetComponent<MyExplosiveObject>();
  ASSERT_NE(gun, nullptr);
  // The fill is the share of hit points left: 40 of 100 gives 0.4, and the further hit of 10
  // brings it to 0.3. A bar reset when the gun woke would fail here.
  EXPECT_FLOAT_EQ(gun->damageImage->fillAmount, 0.4f);
  gun->ApplyDamage({.amount = 10});
  EXPECT_FLOAT_EQ(gun->damageImage->fillAmount, 0.3f);
}

}  // namespace
}  // namespace fs::test

namespace fs::test {
namespace {

TEST_F(ScriptedSetupTest, TheFightMarkerGoesOutWhenThePlayerStepsInAndItsHintShowsForThreeSeconds) {
  SceneObject& marker = CreateObject("FightMarker");
  marker.transform().SetPosition({0, 0, 0});
  marker.AddComponent<BoxCollider>(glm::vec3(2, 2, 2), glm::vec3(0, 1, 0)).SetTrigger(true);
  SceneObject& ring = CreateObject("Ring", &marker.transform());
  // Unlike the ring, the glow is not a child of the marker, so it can go out only through the
  // script's particle reference.
  SceneObject& glow = CreateObject("Glow");
  SceneObject& hint = CreateObject("Hint");
  hint.SetActive(false);
  auto& script = marker.AddComponent<EnemyActivatorScript>();
  script.particle = glow;
  script.TriggerIndicatorDialogue = hint;
  // Half a second with the player far away shows that the ring does not go out by itself.
  Step(0.5);
  EXPECT_TRUE(ring.activeSelf());
  PlacePlayer({0, 0, 0});
  Step(0.5);
  EXPECT_FALSE(ring.activeSelf());
  EXPECT_FALSE(glow.activeSelf());

  // The routine is started by hand, and the hint must be on before another frame runs. The two
  // steps after it then check 0.1 s before and 0.1 s after kHintSeconds.
  script.StartRoutine(script.IndicatorDialogueActivationController());
  EXPECT_TRUE(hint.activeSelf());
  Step(EnemyActivatorScript::kHintSeconds - 0.1);
  EXPECT_TRUE(hint.activeSelf());
  Step(0.2);
  EXPECT_FALSE(hint.activeSelf());
}

}  // namespace
}  // namespace fs::test
