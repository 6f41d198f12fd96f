/*
 * Keeps a value within a range and shows it by moving the anchors of a fill and a handle. The
 * value and range setters all end in Set, which clamps, rounds, updates the visuals and then
 * notifies. A pointer takes the same route once its pixel has become a fraction of an area.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/object/SceneObject.h"

namespace fs {

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::SetMinValue(float min) {
  min_ = min;
  Set(value_, true);
}

void Slider::SetMaxValue(float max) {
  max_ = max;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero, so it reads as 0.
  if (max_ == min_) return 0;
  return std::clamp((value_ - min_) / (max_ - min_), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(min_ + (max_ - min_) * std::clamp(normalized, 0.f, 1.f));
}

void Slider::SetFillRect(RectTransform* fill) {
  fill_ = fill;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
  handle_ = handle;
  UpdateVisuals();
}

void Slider::Set(float value, bool notify) {
  // The limits are sorted because the range is set one end at a time and min may pass max for a
  // while: min 5 with max still 1 clamps to 1..5.
  const float lo = std::min(min_, max_), hi = std::max(min_, max_);
  float v = std::clamp(value, lo, hi);
  if (wholeNumbers_) v = std::round(v);
  const bool changed = v != value_;
  value_ = v;
  UpdateVisuals();
  // Notifying comes last, so listeners find the new value stored and the visuals updated.
  if (changed && notify) onValueChanged.Invoke(v);
}

void Slider::UpdateVisuals() {
  const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  const int axis = horizontal ? 0 : 1;
  const float n = normalizedValue();
  if (RectTransform* f = fill_.get()) {
    // Only the anchors along the slider's axis change. At a fraction of 0.3 a reversed fill spans
    // 0.7 to 1, and the handle sits at 0.7.
    f->anchorMin[axis] = reversed ? 1 - n : 0;
    f->anchorMax[axis] = reversed ? 1 : n;
  }
  if (RectTransform* h = handle_.get()) h->anchorMin[axis] = h->anchorMax[axis] = reversed ? 1 - n : n;
}

void Slider::SetFromPointer(glm::vec2 pixel) {
  const RectTransform* area = &rectTransform();
  // The parent is what gets measured, because the anchors are fractions of it; the handle's own
  // rectangle moves with the value.
  const RectTransform* inner = handle_ ? handle_.get() : fill_.get();
  if (inner) {
    if (const Transform* parent = inner->transform().parent()) {
      if (auto* r = parent->gameObject().GetComponent<RectTransform>()) area = r;
    }
  }
  const UiRect& r = area->screenRect();
  const glm::vec2 size = r.size();
  float n = 0;
  switch (direction) {
    case Direction::LeftToRight: n = size.x > 0 ? (pixel.x - r.min.x) / size.x : 0; break;
    case Direction::RightToLeft: n = size.x > 0 ? (r.max.x - pixel.x) / size.x : 0; break;
    case Direction::BottomToTop: n = size.y > 0 ? (r.max.y - pixel.y) / size.y : 0; break;  // window y is down
    case Direction::TopToBottom: n = size.y > 0 ? (pixel.y - r.min.y) / size.y : 0; break;
  }
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  SetFromPointer(event.position);
}

void Slider::OnPointerDrag(const PointerEvent& event) { SetFromPointer(event.position); }

}  // namespace fs
