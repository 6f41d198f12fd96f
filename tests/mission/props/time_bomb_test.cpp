#include <cmath>

#include "mission/props/TimeBomb.h"
#include "mission/props/PropsTest.h"
#include "platform/kits/minimap/MinimapItem.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/kit/ExplosiveObject.h"
#include "player/SmoothMouseLook.h"
#include "player/kit/FPSPlayer.h"
#include "player/kit/WeaponBehavior.h"
#include "scenes/prefabs/MissionProps.h"

namespace fs::test {
namespace {

class TimeBombTest : public PropsTest {
 protected:
  // A bomb on level index 2 of chapter 1, far from the player's start, with `player` standing
  // in for the one who defuses it.
  TimeBomb& PlaceBomb(float detonateTime = 100, bool isEnemy = false) {
    StartPlaying(0, 2, 1, 0);
    TimeBomb& bomb = MakeTimeBomb(kBombAt, detonateTime, isEnemy, false);
    defuser = &CreateObject("Defuser").transform();
    bomb.playerTarget = defuser;
    StepFrames(1);
    return bomb;
  }
  void StandAt(float metres) { defuser->SetPosition(kBombAt + glm::vec3(metres, 0, 0)); }
  static void Aim(TimeBomb& bomb, bool on) { bomb.hasStartedDefusing = bomb.isDefusing = on; }

  static constexpr glm::vec3 kBombAt{60, 0, -60};
  Transform* defuser = nullptr;
};

TEST_F(TimeBombTest, DefusingNeedsThePlayerWithinEightMetresAndStartsOverWhenHeLeaves) {
  TimeBomb& bomb = PlaceBomb();
  Image& bar = *bomb.defusingImage;
  Aim(bomb, true);
  StandAt(5);
  Step(1);
  EXPECT_TRUE(bar.gameObject().activeSelf());
  EXPECT_NEAR(bar.fillAmount, 0.7f, 0.02f);
  // Exactly 8 m: the bar neither drains nor refills.
  StandAt(8);
  const float held = bar.fillAmount;
  Step(0.5);
  EXPECT_FLOAT_EQ(bar.fillAmount, held);
  EXPECT_TRUE(bar.gameObject().activeSelf());
  // Beyond 8 m the bar is full again and hidden ...
  StandAt(8.01f);
  StepFrames(1);
  EXPECT_FLOAT_EQ(bar.fillAmount, 1);
  EXPECT_FALSE(bar.gameObject().activeSelf());
  // ... and coming back starts the work over.
  StandAt(3);
  Step(1);
  EXPECT_NEAR(bar.fillAmount, 0.7f, 0.02f);
  EXPECT_FALSE(bomb.hasDefuse);
}

TEST_F(TimeBombTest, LookingAwayRefillsTheBar) {
  TimeBomb& bomb = PlaceBomb();
  Aim(bomb, true);
  StandAt(2);
  Step(1);
  EXPECT_LT(bomb.defusingImage->fillAmount, 1);
  bomb.isDefusing = false;
  StepFrames(1);
  EXPECT_FLOAT_EQ(bomb.defusingImage->fillAmount, 1);
  EXPECT_FALSE(bomb.defusingImage->gameObject().activeSelf());
}

TEST_F(TimeBombTest, ADefusedBombCountsAsAKillAndSwitchesItselfOff) {
  TimeBomb& bomb = PlaceBomb(100, true);
  EXPECT_TRUE(bomb.miniMapEffect->GetComponent<MinimapItem>()->shown());
  int told = 0;
  bomb.onBombDefuseEvent.AddListener([&] { ++told; });
  Aim(bomb, true);
  StandAt(4);
  Step(3.2);
  EXPECT_FALSE(bomb.hasDefuse);
  Step(0.2);
  EXPECT_TRUE(bomb.hasDefuse);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(Constants::killCounter, 1);
  EXPECT_TRUE(CompletionStarted());
  EXPECT_FALSE(bomb.enabled());
  EXPECT_FALSE(bomb.explosiveObject->enabled());
  EXPECT_FALSE(bomb.triggerCollider->enabled());
  EXPECT_FALSE(bomb.miniMapEffect->activeSelf());
  EXPECT_FALSE(bomb.miniMapEffect->GetComponent<MinimapItem>()->shown());
  EXPECT_FALSE(bomb.beepingEffect->activeSelf());
  EXPECT_FALSE(bomb.defusingImage->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(bomb.defusingImage->fillAmount, 1);
  EXPECT_TRUE(bomb.gameObject().activeSelf());
}

TEST_F(TimeBombTest, TheFuseBurnsOnceDefusingHasBegun) {
  Ref<TimeBomb> bomb = PlaceBomb(2);
  // Untouched, it waits for ever.
  Step(3);
  EXPECT_FALSE(bomb->hasDetonated);
  Aim(*bomb, true);
  StandAt(20);  // too far to defuse
  // Frame by frame: the kit's blast takes the bomb away at the end of the frame it goes off.
  double burnt = 0;
  while (bomb && burnt < 3) {
    EXPECT_FALSE(bomb->hasDetonated);
    StepFrames(1);
    burnt += 1.0 / 60;
  }
  EXPECT_FALSE(bomb);
  EXPECT_NEAR(burnt, 2.0, 0.05);
  EXPECT_EQ(Plays("explosion"), 1u);
}

TEST_F(TimeBombTest, WalkingIntoTheBombSetsItOffExceptInChapterTwo) {
  for (const bool chapterTwo : {false, true}) {
    SCOPED_TRACE(chapterTwo ? "chapter two" : "other chapters");
    StartPlaying(0, 2, 1, 0);
    FPSPlayer& player = *handler().fpsPlayer->GetComponent<FPSPlayer>();
    const glm::vec3 at = handler().fpsPlayer->transform().position() + glm::vec3(0, 0, 6);
    const size_t bangs = Plays("explosion");
    Ref<TimeBomb> bomb = MakeTimeBomb(at, 100, false, chapterTwo);
    StepFrames(1);
    handler().fpsPlayer->transform().SetPosition(at);
    Step(0.1);
    // Set off, the bomb is gone with the kit's blast; in chapter two it is still there, armed.
    EXPECT_EQ(static_cast<bool>(bomb), chapterTwo);
    if (bomb) {
      EXPECT_FALSE(bomb->hasDetonated);
    }
    EXPECT_EQ(player.dead(), !chapterTwo);
    EXPECT_EQ(Plays("explosion") - bangs, chapterTwo ? 0u : 1u);
  }
}

TEST_F(TimeBombTest, KeepingThePlayersAimOnTheBombDefusesIt) {
  StartPlaying(0, 2, 1, 0);
  Transform& camera = FindWithTag("MainCamera")->transform();
  StepFrames(1);
  // On the ground 4 m ahead, and the view turned down onto it.
  const glm::vec3 flatForward = glm::normalize(glm::vec3(camera.forward().x, 0, camera.forward().z));
  const glm::vec3 at = glm::vec3(camera.position().x, 0, camera.position().z) + 4.0f * flatForward;
  TimeBomb& bomb = MakeTimeBomb(at, 100, false, false);
  StepFrames(1);
  // As the look leaves the view: pitch held by the look, the camera turned to match.
  const glm::vec3 d = glm::normalize(at + glm::vec3(0, 0.25f, 0) - camera.position());
  const float pitch = glm::degrees(std::asin(d.y));
  SmoothMouseLook& look = *FindObjectOfType<SmoothMouseLook>();
  look.rotationY = pitch;
  look.transform().SetRotation(Euler({-pitch, glm::degrees(std::atan2(d.x, d.z)), 0}));
  Step(0.5);
  ASSERT_TRUE(bomb.isDefusing);
  EXPECT_TRUE(bomb.defusingImage->gameObject().activeSelf());
  Step(3.2);
  EXPECT_TRUE(bomb.hasDefuse);
}

// The player holds the trigger as well as the sights on the bomb: the bullets must not set
// off what the aim is defusing.
TEST_F(TimeBombTest, ShotsAtTheBombLeaveItArmed) {
  StartPlaying(0, 2, 1, 0);
  const glm::vec3 at = handler().fpsPlayer->transform().position() + glm::vec3(0, 0, 6);
  Ref<TimeBomb> bomb = MakeTimeBomb(at, 100, false, false);
  StepFrames(1);
  WeaponBehavior* weapon = FindObjectOfType<WeaponBehavior>();
  ASSERT_NE(weapon, nullptr);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(at + glm::vec3(0, 0.3f, -3), {0, 0, 1}, hit, 5));
  ASSERT_EQ(&hit.collider->gameObject(), &bomb->gameObject());
  for (int shot = 0; shot < 50; ++shot) weapon->HitObject(hit, {0, 0, 1}, false);
  StepFrames(1);
  ASSERT_TRUE(bomb);
  EXPECT_TRUE(bomb->gameObject().activeSelf());
  EXPECT_FALSE(bomb->hasDetonated);
  EXPECT_FALSE(bomb->GetComponent<ExplosiveObject>()->detonated());
}

TEST_F(TimeBombTest, TheChapterTextTurnsPureGreen) {
  Text& text = CreateObject("Line").AddComponent<Text>();
  TimeBomb::ChangeTextColor_Chapter_Two_Three(text);
  EXPECT_EQ(text.color, glm::vec4(0, 1, 0, 1));
}

}  // namespace
}  // namespace fs::test
