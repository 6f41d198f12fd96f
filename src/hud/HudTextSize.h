#pragma once
// The player's HUD text size: the mission screen's texts (the mission line, the counters, the
// kill and head-shot banners) drawn at the `HudTextSize` setting's multiple of the size they
// were laid out at, taken every frame so a change shows at once. Each text's rectangle grows
// with its font, so a line wraps as it did and a count keeps its digits on one line; it grows
// about the point its alignment holds (a right-aligned count grows leftward, a centred label
// evenly), so what lines up with a screen edge or a neighbour still does. A text or panel that
// sits at an offset inside a growing panel can be moved out with it (`spread`).
#include <vector>

#include <glm/glm.hpp>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class RectTransform;
class Text;

class HudTextSize : public Behaviour {
 public:
  /// Scales `text`'s font and rectangle from what they are now (before any scaling: add
  /// while the screen is built).
  void Add(Text& text, bool spread = false);
  /// Scales a panel's rectangle (a banner behind its text) about its centre.
  void AddPanel(RectTransform& panel, bool spread = false);
  /// The multiple applied now.
  float applied() const { return applied_; }

  void Update() override;

 private:
  struct Entry {
    Ref<RectTransform> rect;
    Ref<Text> text;  // empty for a panel
    glm::vec2 position, size;
    /// The point of the rectangle that stays put, 0..1 of its size from its lower left.
    glm::vec2 fixed;
    float fontSize, minSize, maxSize;
    bool spread;
  };
  void Apply(float scale);

  std::vector<Entry> entries_;
  float applied_ = 1;
};

}  // namespace fs
