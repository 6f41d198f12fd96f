/*
 * Connects the touch layout page to the TouchLayout store, which keeps its values per screen
 * shape. Each handler asks for the shape at the moment of the change, so the value goes to the
 * shape the screen has then.
 */
#include "frontend/TouchLayoutRows.h"

#include "core/TouchLayout.h"
#include "frontend/PhraseLabel.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiSystem.h"

namespace fs {

std::string TouchLayoutRows::Shape() {
  const UiSystem* ui = Runtime::Get().GetSystem<UiSystem>();
  // Without a UI system the shape is worked out from a 1280 by 720 screen.
  return TouchLayout::Shape(ui ? ui->screenSize() : glm::vec2(1280, 720));
}

void TouchLayoutRows::Bind(Button& mirror, PhraseLabel& mirrorLabel, Slider& opacity, Button& reset) {
  mirrorLabel_ = mirrorLabel;
  opacity_ = opacity;
  const Ref<TouchLayoutRows> self(this);
  mirror.onClick.AddListener([self] {
    if (!self) return;
    TouchLayout::SetMirrored(Shape(), !TouchLayout::Mirrored(Shape()));
    self->Show();
  });
  opacity.onValueChanged.AddListener([](float value) { TouchLayout::SetOpacity(Shape(), value); });
  reset.onClick.AddListener([self] {
    if (!self) return;
    TouchLayout::Reset(Shape());
    // The reset changes the store only, so the switch and slider are read from it again.
    self->Show();
  });
  Show();
}

void TouchLayoutRows::OnEnable() { Show(); }

void TouchLayoutRows::Show() const {
  if (PhraseLabel* label = mirrorLabel_.get()) {
    label->key = TouchLayout::Mirrored(Shape()) ? "On" : "Off";
    label->Refresh();
  }
  // Set without notifying, or showing the value would run the listener that stores it.
  if (Slider* slider = opacity_.get()) slider->SetValueWithoutNotify(TouchLayout::Opacity(Shape()));
}

}  // namespace fs
