#pragma once
// Easing curves: how a tween's progress maps to the share of the way it has moved.
namespace fs {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InSine, OutSine, InOutSine,
  InBack, OutBack, InOutBack,          // overshoot before or after, by about 10 %
  InElastic, OutElastic, InOutElastic, // a damped spring
  InBounce, OutBounce, InOutBounce,    // a ball settling on the end value
};

/// The eased share for progress `t` in [0, 1] (clamped). Every curve gives 0 at 0 and 1 at 1;
/// back and elastic curves leave [0, 1] in between.
float ApplyEase(Ease ease, float t);

}  // namespace fs
