/*
 * Computes easing curves from a few base shapes. Most families are written as their "in" curve and
 * mirrored for the rest, while elastic and bounce are written as "out" and mirrored back. One
 * switch clamps the progress and picks the curve.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fs {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The usual overshoot of back curves: about 10 % past the end value.
constexpr float kBack = 1.70158f;

// Since n is d squared, the first hop reaches exactly 1 at t = 1 / d. The later ones dip to 0.75,
// 0.9375 and 0.984375 and return to 1, so the pieces join without a jump.
float OutBounce(float t) {
  // Four parabolic hops, each a quarter as high as the one before.
  constexpr float n = 7.5625f, d = 2.75f;
  auto hop = [](float u, float top) { return n * u * u + top; };
  if (t < 1 / d) return hop(t, 0);
  if (t < 2 / d) return hop(t - 1.5f / d, 0.75f);
  if (t < 2.5f / d) return hop(t - 2.25f / d, 0.9375f);
  return hop(t - 2.625f / d, 0.984375f);
}

float OutElastic(float t) {
  // The formula gives about 1.0005 at t = 1, so the ends are returned as they are.
  if (t <= 0 || t >= 1) return t;
  return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
}

// An "in" curve mirrored into its "out" twin, and the two joined at the half-way point.
template <class In>
float Out(In in, float t) { return 1 - in(1 - t); }
// With InQuad, 0.25 gives in(0.5) / 2 = 0.125 and 0.75 gives 1 - 0.125 = 0.875; both halves meet
// at 0.5.
template <class In>
float InOut(In in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
// Dips below zero first: at t = 0.5 it is about -0.088.
float InBack(float t) { return (kBack + 1) * t * t * t - kBack * t * t; }
float InElastic(float t) { return 1 - OutElastic(1 - t); }
float InBounce(float t) { return 1 - OutBounce(1 - t); }

}  // namespace

float ApplyEase(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return InQuad(t);
    case Ease::OutQuad: return Out(InQuad, t);
    case Ease::InOutQuad: return InOut(InQuad, t);
    case Ease::InCubic: return InCubic(t);
    case Ease::OutCubic: return Out(InCubic, t);
    case Ease::InOutCubic: return InOut(InCubic, t);
    case Ease::InSine: return InSine(t);
    case Ease::OutSine: return Out(InSine, t);
    case Ease::InOutSine: return InOut(InSine, t);
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return Out(InBack, t);
    case Ease::InOutBack: return InOut(InBack, t);
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return InOut(InElastic, t);
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(InBounce, t);
  }
  // Reached only by a value outside the enumerators, which then moves linearly.
  return t;
}

}  // namespace fs
