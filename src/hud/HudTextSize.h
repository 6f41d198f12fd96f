#pragma once
// The player's HUD text size: the mission screen's texts (the mission line, the counters, the
// banners) drawn at the `HudTextSize` setting's multiple of the size they were laid out at,
// taken every frame so a change shows at once, without breaking the layout:
// - a text's rectangle (and a banner's panel) grows by the multiple, but by no more than the
//   `growth` its place leaves room for, about its pivot, so a count anchored at a screen edge
//   or a control grows inward;
// - a single-line text then shrinks to fit its rectangle if it must (never below its size at
//   1), so it never runs out of it; a wrapping text (`wraps`) keeps its font in step with its
//   rectangle, so it wraps as it did;
// - a text or panel placed at an offset (in a stack, in a growing banner) moves out with the
//   growth when it `spread`s.
#include <vector>

#include <glm/glm.hpp>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class RectTransform;
class Text;

class HudTextSize : public Behaviour {
 public:
  struct Fit {
    /// Most the rectangle may grow, times its laid-out size.
    float growth = 1.5f;
    bool spread = false;
    bool wraps = false;
  };
  /// Scales `text` from what it is now (add while the screen is built).
  void Add(Text& text, Fit fit);
  /// Scales a panel's rectangle (a banner behind its text) about its pivot.
  void AddPanel(RectTransform& panel, Fit fit);
  /// The multiple applied now.
  float applied() const { return applied_; }

  void Update() override;

 private:
  struct Entry {
    Ref<RectTransform> rect;
    Ref<Text> text;  // empty for a panel
    glm::vec2 position, size;
    float fontSize, minSize, maxSize;
    bool bestFit;
    Fit fit;
  };
  void Apply(float scale);

  std::vector<Entry> entries_;
  float applied_ = 1;
};

}  // namespace fs
