/*
 * Checks the easing curves as plain functions, then runs tweens through a runtime to see what they
 * write and when they end. The fixture adds a TweenSystem, a test creates tweens, and stepping the
 * clock makes them write through a callback or into a transform. Callbacks capture the test's
 * locals by reference, so a tween must not be stepped once those locals are gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/object/SceneObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tween.h"
#include "support/RuntimeTest.h"

namespace fs::test {
namespace {

constexpr float kTol = 1e-4f;

struct EaseCase {
  Ease ease;
  float half;  // value at t = 0.5
};

// The shape of each curve, pinned by its value half-way; every curve runs from 0 to 1.
const EaseCase kEases[] = {
    {Ease::Linear, 0.5f},
    {Ease::InQuad, 0.25f},        {Ease::OutQuad, 0.75f},       {Ease::InOutQuad, 0.5f},
    {Ease::InCubic, 0.125f},      {Ease::OutCubic, 0.875f},     {Ease::InOutCubic, 0.5f},
    {Ease::InSine, 1 - std::cos(std::numbers::pi_v<float> / 4)},
    {Ease::OutSine, std::sin(std::numbers::pi_v<float> / 4)},
    {Ease::InOutSine, 0.5f},
    {Ease::InBack, -0.0876975f},  {Ease::OutBack, 1.0876975f},  {Ease::InOutBack, 0.5f},
    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f}, {Ease::InOutElastic, 0.5f},
    {Ease::InBounce, 0.234375f},  {Ease::OutBounce, 0.765625f}, {Ease::InOutBounce, 0.5f},
};

TEST(EaseTest, EveryCurveRunsFromZeroToOneThroughItsHalfWayValue) {
  for (const EaseCase& c : kEases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(ApplyEase(c.ease, 0), 0, 1e-6f);
    EXPECT_NEAR(ApplyEase(c.ease, 1), 1, 1e-6f);
    // InQuad gives 0.5 * 0.5 = 0.25 and OutQuad mirrors it as 1 - 0.25 = 0.75. The InBack and
    // OutElastic values lie outside 0 to 1: progress is clamped, the result is not.
    EXPECT_NEAR(ApplyEase(c.ease, 0.5f), c.half, kTol);
    // Progress outside [0, 1] is held at the ends.
    EXPECT_NEAR(ApplyEase(c.ease, -1), 0, 1e-6f);
    EXPECT_NEAR(ApplyEase(c.ease, 2), 1, 1e-6f);
  }
}

class TweenTest : public RuntimeTest {
 protected:
  TweenTest() { runtime().AddSystem(std::make_unique<TweenSystem>()); }
};

TEST_F(TweenTest, ValueFollowsItsCurveAndCompletesOnce) {
  float value = -1;
  int completions = 0;
  Tween::Float(0, 10, 1.0f, [&](float v) { value = v; })
      .SetEase(Ease::InQuad)
      .OnComplete([&] { ++completions; });
  EXPECT_EQ(value, -1) << "nothing is written before the first step";
  Step(0.5);
  // Half the duration under InQuad: 10 * 0.5 * 0.5 = 2.5.
  EXPECT_NEAR(value, 2.5f, kTol);
  EXPECT_EQ(completions, 0);
  Step(0.5);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_EQ(completions, 1);
  Step(1.0);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsPaused) {
  Time::SetTimeScale(0);
  float scaled = 0, unscaled = 0;
  Tween::Float(0, 1, 1.0f, [&](float v) { scaled = v; });
  Tween::Float(0, 1, 1.0f, [&](float v) { unscaled = v; }).SetUnscaled();
  Step(0.5);
  EXPECT_EQ(scaled, 0);
  EXPECT_NEAR(unscaled, 0.5f, kTol);
}

TEST_F(TweenTest, DelayAndLoops) {
  struct Case {
    const char* name;
    TweenLoop type;
    double at;     // seconds after creation (the delay is 0.5 s, each pass 1 s, two passes)
    float value;
    bool active;
  };
  // Take the delay off first: at 2.0 s the tween has run 1.5 s, half-way through its second pass,
  // so Restart is at 0.5. At 2.25 s Yoyo is 0.75 into the way back, 1 - 0.75 = 0.25. Both are over
  // at 0.5 + 2 = 2.5 s.
  const Case cases[] = {
      {"restart_first_pass", TweenLoop::Restart, 1.0, 0.5f, true},
      {"restart_second_pass_starts_over", TweenLoop::Restart, 2.0, 0.5f, true},
      {"restart_ends_at_the_end", TweenLoop::Restart, 3.1, 1.0f, false},
      {"yoyo_first_pass", TweenLoop::Yoyo, 1.0, 0.5f, true},
      {"yoyo_comes_back", TweenLoop::Yoyo, 2.25, 0.25f, true},
      {"yoyo_ends_at_the_start", TweenLoop::Yoyo, 3.1, 0.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    float value = -1;
    TweenHandle h = Tween::Float(0, 1, 1.0f, [&](float v) { value = v; }).SetDelay(0.5f).SetLoops(2, c.type);
    Step(0.25);
    EXPECT_EQ(value, -1) << "still in its delay";
    Step(c.at - 0.25);
    EXPECT_NEAR(value, c.value, kTol);
    EXPECT_EQ(h.IsActive(), c.active);
    // In the rows that are still active the tween would go on writing to `value`, which ends with
    // this iteration.
    h.Kill();
  }
}

TEST_F(TweenTest, TransformTweensStartFromWhereTheTransformIs) {
  SceneObject& o = CreateObject("gun");
  o.transform().SetPosition({2, 0, 0});
  Tween::Move(o.transform(), {12, 0, 0}, 1.0f);
  Tween::Scale(o.transform(), {3, 3, 3}, 1.0f);
  Step(0.5);
  // Half-way from the current 2 to 12 is 7, and from a scale of 1 to 3 is 2.
  EXPECT_NEAR(o.transform().position().x, 7, kTol);
  EXPECT_NEAR(o.transform().localScale().y, 2, kTol);

  // Snapped: whole units only.
  Tween::Kill(o.transform());
  // The Move above has to be gone first, or two tweens would write the same position. After 0.3 s
  // y is at 3, and x has gone from about 7 to 4.9, which snaps to 5.
  Tween::LocalMove(o.transform(), {0, 10, 0}, 1.0f).SetSnapping();
  Step(0.3);
  const glm::vec3 p = o.transform().localPosition();
  EXPECT_EQ(p, glm::round(p));
  EXPECT_EQ(p.y, 3);
}

TEST_F(TweenTest, KillByIdOrTarget) {
  SceneObject& o = CreateObject("panel");
  float value = 0;
  int completions = 0;
  TweenHandle a = Tween::Float(0, 1, 1.0f, [&](float v) { value = v; }).OnComplete([&] { ++completions; });
  TweenHandle b = Tween::Move(o.transform(), {10, 0, 0}, 1.0f);
  TweenHandle c = Tween::Scale(o.transform(), {5, 5, 5}, 1.0f);
  Step(0.25);

  // Kill by target returns how many tweens it ended; `a` has no target and keeps running.
  EXPECT_EQ(Tween::Kill(o.transform()), 2);
  EXPECT_FALSE(b.IsActive());
  EXPECT_FALSE(c.IsActive());
  const glm::vec3 held = o.transform().position();
  Step(0.25);
  EXPECT_EQ(o.transform().position(), held);

  // Killed with `complete`: the end value and the completion, once.
  EXPECT_TRUE(Tween::Kill(a.id(), true));
  // `a` was only about half-way, so the 1 comes from the completing kill. A second kill finds
  // nothing to end.
  EXPECT_EQ(value, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(Tween::Kill(a.id(), true));
  EXPECT_EQ(completions, 1);
}

struct Label : Behaviour {
  float alpha = 0;
};

TEST_F(TweenTest, TweenOfADestroyedTargetEndsQuietly) {
  SceneObject& coin = CreateObject("coin");
  SceneObject& label = CreateObject("label");
  Label& text = label.AddComponent<Label>();
  int completions = 0;
  TweenHandle move = Tween::Move(coin.transform(), {0, 5, 0}, 1.0f).OnComplete([&] { ++completions; });
  const Ref<Label> ref(text);
  int writes = 0;
  TweenHandle fade = Tween::Float(0, 1, 1.0f, [ref, &writes](float v) {
                       ref->alpha = v;  // would fail loudly on a dead target
                       ++writes;
                     }).SetTarget(text);
  Step(0.25);
  Destroy(coin);
  Destroy(label);
  StepFrames(1);  // they go at the end of this frame
  // Counted after the frame in which the objects go, since that frame may still write. The next
  // full second is longer than what was left of either tween, so a survivor would finish and be
  // noticed.
  const int writesBefore = writes;
  Step(1.0);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(writes, writesBefore);
}

}  // namespace
}  // namespace fs::test
