/*
 * Plays small keyframed clips through the Animation component and reads the animated objects back
 * to check playback, wrapping, events, fades, layers, custom properties and clip joining. The
 * fixture builds a three-level rig whose hand position serves as the readout, either of the
 * playhead or of the blend weights. A test adds clips, tunes the returned states where needed,
 * starts them with Play or CrossFade and then steps the runtime, because poses and events come out
 * of the frames that run.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animation.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/runtime/Runtime.h"
#include "support/RuntimeTest.h"

namespace fs::test {
namespace {

// One 60 Hz frame moves a 10 m, one-second slide by about 0.167 m, so this tolerance still exposes
// a playhead that is off by a single frame.
constexpr float kTol = 1e-3f;

/// A clip that slides "Arm/Hand" along x from `from` to `to` metres over `length` seconds, so
/// the hand's position shows where the playhead is.
std::shared_ptr<AnimationClip> Slide(std::string name, float length, WrapMode wrap, float from = 0,
                                     float to = 10) {
  auto clip = std::make_shared<AnimationClip>(std::move(name), length, wrap);
  clip->AddKey("Arm/Hand", CurveProperty::LocalPosition, 0, {from, 0, 0});
  clip->AddKey("Arm/Hand", CurveProperty::LocalPosition, length, {to, 0, 0});
  return clip;
}

class AnimationTest : public RuntimeTest {
 protected:
  AnimationTest() {
    runtime().AddSystem(std::make_unique<AnimationSystem>());
    // The object names matter: clips address "Arm/Hand" as a path below the object that holds the
    // Animation, so renaming or reparenting either child would leave the curves without a target.
    SceneObject& body = CreateObject("Soldier");
    SceneObject& arm = CreateObject("Arm", &body.transform());
    hand = &CreateObject("Hand", &arm.transform()).transform();
    anim = &body.AddComponent<Animation>();
  }
  float handX() const { return hand->localPosition().x; }

  Transform* hand;
  Animation* anim;
};

TEST_F(AnimationTest, ClipAtSpeedMinusOnePlaysFromItsEndToItsStart) {
  AnimationState& s = anim->AddClip(Slide("DialogueAnim", 1.0f, WrapMode::Once));
  s.speed = -1;
  // Reverse playback from time 0 would already be at its finish, so the playhead is put at the end
  // first, and Play has to leave it there.
  s.SetNormalizedTime(1);
  anim->Play("DialogueAnim");
  StepFrames(1);
  EXPECT_NEAR(handX(), 10 - 10.0f / 60, kTol);
  Step(0.5);
  EXPECT_TRUE(anim->IsPlaying("DialogueAnim"));
  EXPECT_NEAR(s.normalizedTime(), 0.5f - 1.0f / 60, kTol);
  Step(0.6);
  EXPECT_FALSE(anim->IsPlaying("DialogueAnim"));
  EXPECT_NEAR(handX(), 0, kTol);
  // The last step would carry the playhead from 0.483 to about -0.117; it has to stop at exactly 0
  // instead of keeping the overshoot.
  EXPECT_EQ(s.time(), 0);
}

TEST_F(AnimationTest, OnceClipStopsRewoundSoItReplaysFromTheStart) {
  anim->AddClip(Slide("open", 0.5f, WrapMode::Once));
  anim->Play("open");
  Step(1.0);
  EXPECT_FALSE(anim->IsPlaying("open"));
  EXPECT_NEAR(handX(), 10, kTol) << "the end pose stays";
  // Stopping rewinds the time without rewriting the pose. A replay that went on from the old end
  // would still show 10 here, while one from the start is half-way through the 0.5 s clip and
  // shows 5.
  anim->Play("open");
  Step(0.25);
  EXPECT_NEAR(handX(), 5, kTol);
}

// One row of the event table. Each row sets either seconds or oneFrame and leaves the other at 0;
// fired and playing are the expected results.
struct EventCase {
  const char* name;
  WrapMode wrap;
  float eventTime;      // in a 1 s clip
  float speed;
  float startNormalized;
  double seconds;       // of 60 Hz frames, or
  double oneFrame;      // the length of a single long frame (capped by the runtime at 1/3 s)
  int fired;
  bool playing;
};

class ClipEventTest : public AnimationTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(ClipEventTest, FiresOncePerPass) {
  const EventCase& c = GetParam();
  auto clip = Slide("attack", 1.0f, c.wrap);
  clip->AddEvent(c.eventTime, "DamagePlayer");
  AnimationState& s = anim->AddClip(clip);
  s.speed = c.speed;
  s.SetNormalizedTime(c.startNormalized);
  int fired = 0;
  anim->BindEvent("DamagePlayer", [&] { ++fired; });
  anim->Play("attack");
  // A single long frame checks that events are found by the span the playhead crossed, not by
  // where it lands. At speed 10, a 0.3 s frame covers 3 s of clip time.
  if (c.oneFrame > 0) {
    runtime().Frame(c.oneFrame);
  } else {
    Step(c.seconds);
  }
  EXPECT_EQ(fired, c.fired);
  EXPECT_EQ(anim->IsPlaying("attack"), c.playing);
}

// The counts follow from the crossings. Looping for 3.25 s passes 0.5 at 0.5, 1.5 and 2.5 s;
// ping-pong for 2.75 s passes it at the same times, the second on the way back. An event at 0
// fires on the first frame and at each wrap, so 2.5 s gives three. The 0.3 s frames stay below the
// runtime's cap, which would otherwise shorten the jump.
INSTANTIATE_TEST_SUITE_P(
    Events, ClipEventTest,
    ::testing::Values(
        EventCase{"once", WrapMode::Once, 0.5f, 1, 0, 2.0, 0, 1, false},
        EventCase{"once_per_loop", WrapMode::Loop, 0.5f, 1, 0, 3.25, 0, 3, true},
        EventCase{"ping_pong_both_ways", WrapMode::PingPong, 0.5f, 1, 0, 2.75, 0, 3, true},
        EventCase{"clamp_forever_once", WrapMode::ClampForever, 0.5f, 1, 0, 3.0, 0, 1, true},
        EventCase{"at_the_start_each_lap", WrapMode::Loop, 0, 1, 0, 2.5, 0, 3, true},
        EventCase{"at_the_end", WrapMode::Once, 1, 1, 0, 1.5, 0, 1, false},
        EventCase{"backwards", WrapMode::Once, 0.25f, -1, 1, 1.5, 0, 1, false},
        EventCase{"frame_jumps_past_it", WrapMode::Once, 0.5f, 10, 0, 0, 0.3, 1, false},
        EventCase{"frame_jumps_past_three_laps", WrapMode::Loop, 0.5f, 10, 0, 0, 0.3, 3, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct Striker : Behaviour {
  int strikes = 0;
};

TEST_F(AnimationTest, HandlerOfADestroyedOwnerIsSkipped) {
  auto clip = Slide("attack", 0.5f, WrapMode::Loop);
  clip->AddEvent(0.25f, "DamagePlayer");
  anim->AddClip(clip);
  SceneObject& zombie = CreateObject("zombie");
  Striker& striker = zombie.AddComponent<Striker>();
  // The handler captures the striker by reference, so the striker is also passed as owner; that is
  // what lets the binding be skipped once it is gone.
  anim->BindEvent("DamagePlayer", striker, [&striker] { ++striker.strikes; });
  anim->Play("attack");
  Step(0.3);
  EXPECT_EQ(striker.strikes, 1);
  // Only the owner goes away. The clip keeps looping on the soldier and passes the event twice
  // more in the next second, at 0.75 and 1.25 s.
  Destroy(striker);
  Step(1.0);  // would touch freed memory if called
}

TEST_F(AnimationTest, CrossFadeShiftsWeightOverTheFade) {
  // Both clips hold a constant x, so the hand's position depends on the weights alone and not on
  // the playheads.
  AnimationState& walk = anim->AddClip(Slide("walk", 1.0f, WrapMode::Loop, 10, 10));
  AnimationState& run = anim->AddClip(Slide("run", 1.0f, WrapMode::Loop, 20, 20));
  anim->Play("walk");
  Step(0.1);
  EXPECT_NEAR(handX(), 10, kTol);
  anim->CrossFade("run", 0.4f);
  Step(0.2);
  EXPECT_NEAR(walk.weight(), 0.5f, kTol);
  EXPECT_NEAR(run.weight(), 0.5f, kTol);
  // Half-way through the 0.4 s fade the blend is 0.5 × 10 + 0.5 × 20 = 15.
  EXPECT_NEAR(handX(), 15, 0.01f);
  Step(0.3);
  EXPECT_FALSE(anim->IsPlaying("walk"));
  EXPECT_TRUE(anim->IsPlaying("run"));
  EXPECT_NEAR(run.weight(), 1, kTol);
  EXPECT_NEAR(handX(), 20, kTol);
}

TEST_F(AnimationTest, HigherLayersTakeTheirWeightFirst) {
  auto legs = std::make_shared<AnimationClip>("walk", 1.0f, WrapMode::Loop);
  legs->AddKey("Arm/Hand", CurveProperty::LocalPosition, 0, {1, 0, 0});
  legs->AddKey("Arm", CurveProperty::LocalScale, 0, {2, 2, 2});
  anim->AddClip(legs);
  AnimationState& aim = anim->AddClip(Slide("aim", 1.0f, WrapMode::Loop, 5, 5));
  aim.layer = 1;
  anim->Play("walk");
  anim->Play("aim");  // another layer: walk keeps playing
  StepFrames(1);
  EXPECT_TRUE(anim->IsPlaying("walk"));
  EXPECT_NEAR(handX(), 5, kTol) << "aim owns the hand";
  EXPECT_NEAR(hand->parent()->localScale().x, 2, kTol) << "walk still moves what aim leaves alone";
  aim.SetWeight(0.25f);
  StepFrames(1);
  // The upper layer takes 0.25 and leaves 0.75 to the layer below: 0.25 × 5 + 0.75 × 1 = 2.
  EXPECT_NEAR(handX(), 0.25f * 5 + 0.75f * 1, kTol);
  // Half a weight in all: the rest of the way is the hand's rest pose (x = 0).
  anim->Stop("aim");
  anim->GetState("walk")->SetWeight(0.5f);
  StepFrames(1);
  EXPECT_NEAR(handX(), 0.5f, kTol);
}

TEST_F(AnimationTest, CustomPropertiesReachTheirHandler) {
  // A panel fading in: the clip keys an "alpha" the UI applies itself.
  auto fade = std::make_shared<AnimationClip>("fade", 1.0f, WrapMode::Once);
  fade->AddCustomKey("Arm", "alpha", 0, {0, 0, 0}).AddCustomKey("Arm", "alpha", 1, {1, 0, 0});
  anim->AddClip(fade);
  std::string target;
  // Starts outside the 0 to 1 range of the curve, so a handler that never ran cannot pass for a
  // faded value.
  float alpha = -1;
  anim->SetPropertyHandler("alpha", [&](Transform& t, glm::vec3 v) {
    target = t.name();
    alpha = v.x;
  });
  anim->Play("fade");
  Step(0.5);
  EXPECT_EQ(target, "Arm");
  EXPECT_NEAR(alpha, 0.5f, kTol);
}

TEST_F(AnimationTest, UnscaledComponentsAnimateWhileTheGameIsPaused) {
  anim->AddClip(Slide("menu", 1.0f, WrapMode::Once));
  anim->updateMode = AnimationUpdateMode::Unscaled;
  anim->Play("menu");
  SceneObject& other = CreateObject("Prop");
  // The same child names under a second root let the same clip path resolve separately for each
  // component.
  SceneObject& arm = CreateObject("Arm", &other.transform());
  Transform& otherHand = CreateObject("Hand", &arm.transform()).transform();
  Animation& scaled = other.AddComponent<Animation>();
  scaled.AddClip(Slide("menu", 1.0f, WrapMode::Once));
  scaled.Play("menu");
  Time::SetTimeScale(0);
  Step(0.5);
  EXPECT_NEAR(handX(), 5, kTol);
  EXPECT_NEAR(otherHand.localPosition().x, 0, kTol);
}

}  // namespace
}  // namespace fs::test

namespace fs::test {
namespace {

TEST_F(AnimationTest, AClipJoinedUnderAChildPlaysBothSetsOfCurvesInOneState) {
  auto own = Slide("walk", 1.0f, WrapMode::Loop);
  AnimationClip model("walk", 1.0f);
  model.AddKey("Hand", CurveProperty::LocalScale, 0, {1, 1, 1}).AddKey("Hand", CurveProperty::LocalScale, 1, {3, 3, 3});
  model.AddKey("", CurveProperty::LocalPosition, 0, {0, 0, 0}).AddKey("", CurveProperty::LocalPosition, 1, {0, 4, 0});
  model.AddEvent(0.5f, "Step");
  // The prefix puts the joined paths below "Arm", so the model's "Hand" curve lands on the same
  // object as the clip's own "Arm/Hand" slide, with scale and position side by side.
  own->AddCurves(model, "Arm");
  EXPECT_TRUE(own->events().empty()) << "the joined clip's events stay its own";
  anim->AddClip(own);
  anim->Play("walk");
  Step(0.5);
  // At half time the slide gives 5, the scale 1 + 0.5 × 2 = 2 and the arm's y 0.5 × 4 = 2. One
  // frame changes them by about 0.167, 0.033 and 0.067, so each tolerance admits a playhead one
  // frame away.
  EXPECT_NEAR(handX(), 5, 0.2f);
  EXPECT_NEAR(hand->localScale().x, 2, 0.05f);
  EXPECT_NEAR(hand->parent()->localPosition().y, 2, 0.1f);
}

}  // namespace
}  // namespace fs::test
