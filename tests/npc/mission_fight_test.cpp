// Soldiers in the real chapter levels fight the real player rig: they notice him, fire and hurt
// him, hear his rifle through a wall, and fall as thrown bodies that drop their guns.
#include <algorithm>
#include <limits>

#include "mission/MissionTest.h"
#include "npc/AI.h"
#include "npc/CharacterDamage.h"
#include "npc/kit/NPCAttack.h"
#include "npc/kit/PlayerLink.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"
#include "player/InputControl.h"
#include "player/PlayerWeapons.h"
#include "player/WeaponPickup.h"
#include "player/kit/FPSPlayer.h"
#include "player/kit/WeaponBehavior.h"

namespace fs::test {
namespace {

class MissionFightTest : public MissionTest {
 protected:
  void Play(int level) {
    Prefs::SetInt(Constants::lastLevelUnlock + "0", level + 1);
    StartMission(0, level);
    player = FindObjectOfType<FPSPlayer>();
    ASSERT_NE(player, nullptr);
    Step(2.5);  // the level's soldiers are awake and past their blind first second
  }
  /// Living soldiers of `faction`, nearest to `from` first.
  std::vector<AI*> Soldiers(int faction, glm::vec3 from) {
    std::vector<AI*> out;
    for (AI* ai : FindObjectsOfType<AI>()) {
      if (ai->factionNum == faction && ai->CharacterDamageComponent && ai->CharacterDamageComponent->hitPoints > 0) {
        out.push_back(ai);
      }
    }
    std::sort(out.begin(), out.end(), [&](AI* a, AI* b) {
      return glm::distance(a->transform().position(), from) < glm::distance(b->transform().position(), from);
    });
    return out;
  }
  /// Puts the player's feet at `feet`, as a teleport would.
  void PlacePlayer(glm::vec3 feet) {
    player->transform().SetPosition(feet);
    if (Rigidbody* body = player->GetComponent<Rigidbody>()) body->SetVelocity({0, 0, 0});
  }
  /// The player pulls the trigger of the gun in hand for a moment, as the fire button does.
  void PlayerFires() {
    InputControl* input = FindObjectOfType<InputControl>();
    ASSERT_NE(input, nullptr);
    input->Fire(true);
    StepFrames(6);
    input->Fire(false);
  }
  /// Degrees between a soldier's forward and the flat direction to the player's chest.
  float AimError(const AI& ai) {
    glm::vec3 to = player->transform().position() - ai.transform().position();
    to.y = 0;
    const glm::vec3 f = ai.transform().forward();
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(glm::vec3(f.x, 0, f.z)), glm::normalize(to)), -1.0f, 1.0f)));
  }
  bool SightBlocked(glm::vec3 from, glm::vec3 to) {
    RaycastHit hit;
    const glm::vec3 d = to - from;
    return Physics::Raycast(from, glm::normalize(d), hit, glm::length(d), LayerBit(0));
  }
  /// The buildings of the level: solid blocks taller than the place's edge walls.
  std::vector<Transform*> Buildings() {
    std::vector<Transform*> out;
    for (BoxCollider* box : FindObjectsOfType<BoxCollider>()) {
      Transform& t = box->transform();
      if (t.parent() && t.parent()->gameObject().name() == "Place" && t.lossyScale().y > 3) out.push_back(&t);
    }
    return out;
  }
  /// Steps until `done` holds or `seconds` pass; the game time it took, or −1.
  template <typename F>
  double StepUntil(double seconds, F done) {
    const double start = Time::time();
    while (Time::time() - start < seconds) {
      StepFrames(1);
      if (done()) return Time::time() - start;
    }
    return -1;
  }
  FPSPlayer* player = nullptr;
};

TEST_F(MissionFightTest, GuardsShootAPlayerWhoWalksUpAndStandsInFrontOfThem) {
  Play(5);
  const std::vector<AI*> enemies = Soldiers(2, player->transform().position());
  ASSERT_FALSE(enemies.empty());
  AI& guard = *enemies.front();
  // 9 m in front of the guard, in the open.
  const glm::vec3 post = guard.transform().position();
  PlacePlayer(post + guard.transform().forward() * 9.0f);
  const float before = player->hitPoints;
  double hurtAt = -1;
  const double start = Time::time();
  for (int i = 0; i < 60 * 12 && hurtAt < 0; ++i) {
    StepFrames(1);
    if (player->hitPoints < before) hurtAt = Time::time();
  }
  EXPECT_EQ(guard.target, &player->transform()) << "the guard takes the player for his target";
  // The rig's origin is at its feet: the aim point must still be his chest.
  EXPECT_NEAR(guard.targetEyeHeight, 1.35f, 0.05f);
  EXPECT_GT(guard.NPCAttackComponent->shotsFired(), 0);
  ASSERT_GT(hurtAt, 0) << "the player was never hurt";
  EXPECT_LT(hurtAt - start, 5) << "a guard 9 m away opens fire within seconds";
}

TEST_F(MissionFightTest, AGuardMissesAQuietPlayerBehindHimThenHearsHisShotTurnsAndFiresOnTarget) {
  Play(0);
  AI& guard = *Soldiers(2, player->transform().position()).front();
  PlacePlayer(guard.transform().position() - guard.transform().forward() * 5.0f);
  Step(4);
  EXPECT_TRUE(guard.playerIsBehind);
  EXPECT_FALSE(guard.targetVisible);
  EXPECT_EQ(guard.NPCAttackComponent->shotsFired(), 0);

  PlayerFires();
  // He turns round and fires only once the player is within his shooting angle.
  float errorAtFirstShot = -1;
  StepUntil(6, [&] {
    if (guard.NPCAttackComponent->shotsFired() == 0) return false;
    errorAtFirstShot = AimError(guard);
    return true;
  });
  EXPECT_TRUE(guard.heardPlayer || guard.targetVisible);
  ASSERT_GE(errorAtFirstShot, 0) << "never fired";
  EXPECT_LT(errorAtFirstShot, guard.shootAngle + 0.5f);
}

TEST_F(MissionFightTest, AGuardHearsARifleBehindABuildingRunsRoundItAndShoots) {
  Play(9);
  // A building with a guard less than 25 m from its far side, which he cannot see.
  AI* guard = nullptr;
  glm::vec3 hide{0};
  for (Transform* building : Buildings()) {
    const glm::vec3 c = building->position();
    const glm::vec3 half = building->lossyScale() * 0.5f;
    for (AI* ai : Soldiers(2, c)) {
      glm::vec3 away = c - ai->transform().position();
      away.y = 0;
      const glm::vec3 spot = glm::vec3(c.x, 0, c.z) + glm::normalize(away) * (std::max(half.x, half.z) + 1.5f);
      if (glm::distance(spot, ai->transform().position()) < 25 &&
          SightBlocked(ai->eyePosition(), spot + glm::vec3(0, 1.35f, 0))) {
        guard = ai;
        hide = spot;
        break;
      }
    }
    if (guard) break;
  }
  ASSERT_NE(guard, nullptr) << "no building hides the player from a guard in this level";
  PlacePlayer(hide);
  Step(3);  // landed, and far enough from the last landing to be heard
  ASSERT_FALSE(guard->targetVisible);
  const float before = glm::distance(guard->transform().position(), hide);

  PlayerFires();
  EXPECT_GE(StepUntil(1, [&] { return guard->heardPlayer; }), 0) << "the shot was not heard through the building";
  const float hp = player->hitPoints;
  EXPECT_GE(StepUntil(20, [&] { return guard->NPCAttackComponent->shotsFired() > 0 && player->hitPoints < hp; }), 0)
      << "never came round the building to shoot";
  EXPECT_LT(glm::distance(guard->transform().position(), hide), before);
}

TEST_F(MissionFightTest, AKilledGuardFallsAsAThrownBodyWhoseRifleThePlayerCanTake) {
  Play(0);
  AI& guard = *Soldiers(2, player->transform().position()).front();
  const glm::vec3 post = guard.transform().position();
  const glm::vec3 facing = guard.transform().forward();
  const glm::vec3 from = post + facing * 10.0f + glm::vec3(0, 1.6f, 0);
  PlayerWeapons* weapons = FindObjectOfType<PlayerWeapons>();
  ASSERT_NE(weapons, nullptr);
  ASSERT_NE(weapons->Slot(2), nullptr);
  weapons->Slot(2)->haveWeapon = false;
  // A body hit from the player's gun, as the hit dispatch gives it.
  guard.CharacterDamageComponent->ApplyDamage({.amount = 1000,
                                               .direction = glm::normalize(post - from),
                                               .point = from,
                                               .attacker = &player->transform(),
                                               .byPlayer = true});
  StepFrames(1);
  SceneObject* dead = FindObject("Dead Soldier");
  ASSERT_NE(dead, nullptr);
  Transform* chest = dead->transform().Find("Chest");
  Transform* gun = dead->transform().Find("Gun");
  ASSERT_TRUE(chest && gun);
  Step(3);
  // Thrown away from the shot and down on the ground.
  const glm::vec3 flung = chest->position() - post;
  EXPECT_GT(glm::dot(glm::vec3(flung.x, 0, flung.z), -facing), 0.3f);
  EXPECT_LT(chest->position().y, 0.7f);
  EXPECT_LT(gun->position().y, 0.5f);
  EXPECT_EQ(Constants::killCounter, 1);

  // The rifle lies there to be taken.
  ASSERT_NE(gun->gameObject().GetComponent<WeaponPickup>(), nullptr);
  PlacePlayer(gun->position() + glm::vec3(0, 0.05f, 0));
  Step(0.5);
  EXPECT_TRUE(weapons->Slot(2)->haveWeapon);
}

TEST_F(MissionFightTest, AFriendlySoldierFollowsThePlayerAndFightsBesideHim) {
  Play(11);
  std::vector<AI*> friends = Soldiers(1, player->transform().position());
  ASSERT_EQ(friends.size(), 1u);
  AI& mate = *friends.front();
  const std::vector<AI*> enemies = Soldiers(2, player->transform().position());
  float enemyHealth = 0;
  for (AI* e : enemies) enemyHealth += e->CharacterDamageComponent->hitPoints;
  // The player walks up the road to 20 m short of the nearest enemy, 3 m a second.
  const glm::vec3 start = player->transform().position();
  const glm::vec3 goal = enemies.front()->transform().position() + glm::vec3(0, 0, -20);
  for (float t = 0; t <= 1; t += 0.05f) {
    PlacePlayer(glm::mix(start, glm::vec3(goal.x, start.y, goal.z), t));
    Step(glm::distance(start, goal) * 0.05f / 3);
  }
  Step(4);
  EXPECT_LT(glm::distance(mate.transform().position(), player->transform().position()), 8.0f) << "kept up";
  // Beside him, the friendly takes on the enemies.
  StepUntil(15, [&] { return mate.NPCAttackComponent->shotsFired() > 0; });
  EXPECT_GT(mate.NPCAttackComponent->shotsFired(), 0);
  EXPECT_NE(mate.TargetAIComponent.get(), nullptr);
  float after = 0;
  for (AI* e : FindObjectsOfType<AI>()) {
    if (e->factionNum == 2) after += e->CharacterDamageComponent->hitPoints;
  }
  EXPECT_LT(after, enemyHealth) << "his rounds hurt them";
}

}  // namespace
}  // namespace fs::test
