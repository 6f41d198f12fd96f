#pragma once
// A value between `minValue` and `maxValue` that the player sets by pressing or dragging along
// the slider. The fill rectangle (anchored to grow with the value) and the handle (anchored at
// the value) are positioned whenever the value changes; a press or drag sets the value from
// where the pointer is along the handle's parent rectangle (else the fill's parent, else the
// slider's own rectangle).
#include "platform/event/Event.h"
#include "platform/ui/Selectable.h"

namespace fs {

class Slider final : public Selectable {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Direction direction = Direction::LeftToRight;
  /// Fired with the new value whenever it changes (by the player or by `SetValue`).
  Event<float> onValueChanged;

  float value() const { return value_; }
  /// Clamps (and rounds, with whole numbers) the value; fires onValueChanged when it changed.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  /// Changing the range keeps the value inside it (firing onValueChanged when that moves it).
  void SetMinValue(float min);
  void SetMaxValue(float max);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);
  /// The value as 0..1 of the range.
  float normalizedValue() const;
  void SetNormalizedValue(float normalized);

  void SetFillRect(RectTransform* fill);
  void SetHandleRect(RectTransform* handle);
  RectTransform* fillRect() const { return fill_.get(); }
  RectTransform* handleRect() const { return handle_.get(); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;

 private:
  void Set(float value, bool notify);
  void SetFromPointer(glm::vec2 pixel);
  void UpdateVisuals();

  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
  bool wholeNumbers_ = false;
  Ref<RectTransform> fill_;
  Ref<RectTransform> handle_;
};

}  // namespace fs
