/*
 * Drives an Animator through a small state machine and checks which state it is in, how far it has
 * played and what pose it writes. Each state holds the object at its own x, so a position
 * identifies the state and a value in between shows a blend. Tests set parameters and then step
 * frames, since transitions are evaluated as frames run. The parameterised part swaps in a
 * two-state controller to test one condition at a time.
 */
#include <gtest/gtest.h>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/runtime/Runtime.h"
#include "support/RuntimeTest.h"

namespace fs::test {
namespace {

constexpr float kTol = 1e-3f;

/// A clip that holds the object's x at `x` metres.
std::shared_ptr<AnimationClip> Pose(std::string name, float x, float length = 1.0f,
                                    WrapMode wrap = WrapMode::Loop) {
  auto clip = std::make_shared<AnimationClip>(std::move(name), length, wrap);
  clip->AddKey("", CurveProperty::LocalPosition, 0, {x, 0, 0});
  return clip;
}

// A zombie's machine: walks while "Walk" is set, strikes while "Attack" is set (its clip
// calls DamagePlayer half-way), and dies on the trigger "Dead" from wherever it is.
std::shared_ptr<AnimatorController> ZombieController() {
  // The clip keeps the default one-second loop, so an uninterrupted attack strikes at 0.5, 1.5,
  // 2.5 s and so on.
  auto strike = Pose("attack", 2);
  strike->AddEvent(0.5f, "DamagePlayer");
  auto c = std::make_shared<AnimatorController>();
  // Idle comes first among the states and is the one the machine starts in and restarts to, so the
  // order of the AddState calls matters. Only Walk to Attack has a duration; the tests rely on the
  // other condition-driven transitions finishing within the frame that takes them. Flinch has no
  // condition to leave by and waits for its exit time instead.
  c->AddParameter("Walk", AnimatorParameterType::Bool)
      .AddParameter("Attack", AnimatorParameterType::Bool)
      .AddParameter("Dead", AnimatorParameterType::Trigger)
      .AddParameter("Hit", AnimatorParameterType::Trigger)
      .AddState("Idle", Pose("idle", 0))
      .AddState("Walk", Pose("walk", 1))
      .AddState("Attack", strike)
      .AddState("Flinch", Pose("flinch", 3, 1.0f, WrapMode::Once))
      .AddState("Death", Pose("death", 4, 1.0f, WrapMode::Once))
      .AddTransition({.from = "Idle", .to = "Walk", .conditions = {{"Walk", ConditionMode::If}}})
      .AddTransition({.from = "Walk", .to = "Idle", .conditions = {{"Walk", ConditionMode::IfNot}}})
      .AddTransition(
          {.from = "Walk", .to = "Attack", .conditions = {{"Attack", ConditionMode::If}}, .duration = 0.4f})
      .AddTransition({.from = "Attack", .to = "Walk", .conditions = {{"Attack", ConditionMode::IfNot}}})
      .AddTransition({.from = "Walk", .to = "Flinch", .conditions = {{"Hit", ConditionMode::If}}})
      .AddTransition({.from = "Flinch", .to = "Walk", .exitTime = 1})
      .AddTransition({.from = "",
                      .to = "Death",
                      .conditions = {{"Dead", ConditionMode::If}},
                      .canTransitionToSelf = true});
  return c;
}

// Puts the zombie machine on one object and counts its DamagePlayer events in strikes. The handler
// is bound after the controller is set.
class AnimatorTest : public RuntimeTest {
 protected:
  AnimatorTest() {
    runtime().AddSystem(std::make_unique<AnimationSystem>());
    animator = &CreateObject("zombie").AddComponent<Animator>();
    animator->SetController(ZombieController());
    animator->BindEvent("DamagePlayer", [this] { ++strikes; });
  }
  float x() const { return animator->transform().localPosition().x; }

  Animator* animator;
  int strikes = 0;
};

TEST_F(AnimatorTest, BoolsMoveBetweenStates) {
  StepFrames(1);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  animator->SetBool("Walk", true);
  // One frame both takes the transition and writes the new state's pose, which is why x is already
  // 1 below.
  StepFrames(1);
  EXPECT_EQ(animator->currentStateName(), "Walk");
  EXPECT_NEAR(x(), 1, kTol);
  animator->SetBool("Walk", false);
  StepFrames(1);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_NEAR(x(), 0, kTol);
}

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionThatUsesIt) {
  // "Death" may restart itself from any state; a trigger left set would restart it every frame.
  animator->SetTrigger("Dead");
  Step(0.5);
  EXPECT_EQ(animator->currentStateName(), "Death");
  // Thirty frames after the trigger the clip is half-way. A trigger that stayed set would restart
  // it on each frame and hold this value near 0.
  EXPECT_NEAR(animator->normalizedTime(), 0.5f, 0.02f);
  animator->SetTrigger("Dead");
  StepFrames(1);
  // The restart and the first advance share a frame, so the clip reads one frame in, not 0.
  EXPECT_NEAR(animator->normalizedTime(), 1.0f / 60, kTol) << "set again, it restarts once";
}

TEST_F(AnimatorTest, TriggerWaitsForATransitionThatTestsIt) {
  animator->SetTrigger("Hit");  // Idle has no transition on it
  Step(0.5);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  animator->SetBool("Walk", true);
  StepFrames(2);  // Idle -> Walk, then Walk -> Flinch on the waiting trigger
  EXPECT_EQ(animator->currentStateName(), "Flinch");
  // Flinch leaves by its exit time, after one pass of its clip.
  Step(0.5);
  EXPECT_EQ(animator->currentStateName(), "Flinch");
  // Flinch has now run for about 1.1 s of its one-second clip, past the exit time. Walk is still
  // set and Hit was used up, so the machine stays in Walk instead of going on to Idle or flinching
  // again.
  Step(0.6);
  EXPECT_EQ(animator->currentStateName(), "Walk");
}

TEST_F(AnimatorTest, TransitionBlendsOverItsDuration) {
  animator->SetBool("Walk", true);
  StepFrames(1);
  animator->SetBool("Attack", true);
  Step(0.2);
  EXPECT_TRUE(animator->isInTransition());
  EXPECT_EQ(animator->nextStateName(), "Attack");
  // 0.2 s into the 0.4 s blend the pose is 0.5 × 1 + 0.5 × 2 = 1.5.
  EXPECT_NEAR(x(), 1.5f, 0.01f);
  Step(0.3);
  EXPECT_FALSE(animator->isInTransition());
  EXPECT_EQ(animator->currentStateName(), "Attack");
  EXPECT_NEAR(x(), 2, kTol);
}

TEST_F(AnimatorTest, ClipEventsFireFromTheAnimatorOncePerLoop) {
  // The bool has to be set although Play jumps straight to the state: with it clear, the
  // transition from Attack back to Walk would be taken before the clip reached its event.
  animator->SetBool("Attack", true);
  animator->Play("Attack");
  Step(2.75);
  EXPECT_EQ(strikes, 3);
  // Not while disabled.
  animator->SetEnabled(false);
  // Had the animator kept running, these two seconds would have crossed the event twice more, at
  // 3.5 and 4.5 s.
  Step(2.0);
  EXPECT_EQ(strikes, 3);
}

TEST_F(AnimatorTest, RestartGoesBackToTheDefaultState) {
  animator->SetBool("Walk", true);
  StepFrames(1);
  // Takes effect without a frame being stepped. It also resets the parameters; a Walk left set
  // would lead out of Idle again on the next frame.
  animator->Restart();
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_FALSE(animator->GetBool("Walk"));
}

// One condition and the parameter value to test it against. The value is a float for every type
// and is converted in the test; the bool rows leave threshold at 0, since If and IfNot only look
// at whether the parameter is set.
struct ConditionCase {
  const char* name;
  AnimatorParameterType type;
  ConditionMode mode;
  float threshold;
  float value;
  bool taken;
};

class AnimatorConditionTest : public AnimatorTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(AnimatorConditionTest, TransitionTakenWhenItsConditionHolds) {
  const ConditionCase& c = GetParam();
  auto controller = std::make_shared<AnimatorController>();
  controller->AddParameter("p", c.type)
      .AddState("From", Pose("from", 0))
      .AddState("To", Pose("to", 1))
      .AddTransition({.from = "From", .to = "To", .conditions = {{"p", c.mode, c.threshold}}});
  // The controller goes in before the parameter is written, because "p" is declared only by this
  // one and writes to unknown parameters are ignored.
  animator->SetController(controller);
  switch (c.type) {
    case AnimatorParameterType::Bool: animator->SetBool("p", c.value != 0); break;
    case AnimatorParameterType::Int: animator->SetInteger("p", static_cast<int>(c.value)); break;
    case AnimatorParameterType::Float: animator->SetFloat("p", c.value); break;
    case AnimatorParameterType::Trigger: break;
  }
  StepFrames(1);
  // The transition has no duration, so a condition that holds brings the machine into "To" within
  // the single frame.
  EXPECT_EQ(animator->IsInState("To"), c.taken);
}

// The rows at equality pin down that Greater is strict: 0.1 against a threshold of 0.1 is not
// taken. Both sides use the same float literal, so the comparison is exact.
INSTANTIATE_TEST_SUITE_P(
    Conditions, AnimatorConditionTest,
    ::testing::Values(
        ConditionCase{
            "bool_if_set", AnimatorParameterType::Bool, ConditionMode::If, 0, 1, true},
        ConditionCase{
            "bool_if_clear", AnimatorParameterType::Bool, ConditionMode::If, 0, 0, false},
        ConditionCase{
            "bool_if_not_clear", AnimatorParameterType::Bool, ConditionMode::IfNot, 0, 0, true},
        ConditionCase{
            "float_greater", AnimatorParameterType::Float, ConditionMode::Greater, 0.1f, 0.2f, true},
        ConditionCase{
            "float_not_greater_at", AnimatorParameterType::Float, ConditionMode::Greater, 0.1f, 0.1f, false},
        ConditionCase{
            "float_less", AnimatorParameterType::Float, ConditionMode::Less, 0.1f, 0.05f, true},
        ConditionCase{
            "int_equals", AnimatorParameterType::Int, ConditionMode::Equals, 3, 3, true},
        ConditionCase{
            "int_not_equal_to_same", AnimatorParameterType::Int, ConditionMode::NotEqual, 3, 3, false},
        ConditionCase{
            "int_not_equal", AnimatorParameterType::Int, ConditionMode::NotEqual, 3, 2, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, UnknownParametersAndStatesAreIgnored) {
  animator->SetBool("Run", true);
  animator->SetBool("Dead", true);  // a trigger, not a bool
  animator->Play("Swim");
  StepFrames(1);
  // Had SetBool set the trigger, the transition to Death would have fired; had Play accepted the
  // unknown name, the state would have changed too.
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_FALSE(animator->GetBool("Run"));
}

}  // namespace
}  // namespace fs::test
