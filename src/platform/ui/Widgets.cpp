/*
 * Builds small object trees for UI controls and hands back the component a caller works with. Each
 * function creates a scene object, under the given parent except for the canvas, adds its
 * components and sets their fields. The composite controls build on CreateImage and CreateText for
 * their parts, then wire those parts into the Slider or Toggle. Starting values go in last through
 * the calls without notification, so building a control reports no change.
 */
#include "platform/ui/Widgets.h"

#include "platform/runtime/Runtime.h"

namespace fs {
namespace {

// Shared by the slider's bar and the toggle's box; kFill likewise colours both the slider's fill
// and the check mark, so a change here shows in both controls.
const glm::vec4 kBar{0.2f, 0.2f, 0.2f, 0.8f};
const glm::vec4 kFill{0.95f, 0.7f, 0.15f, 1};
const glm::vec4 kLabel{1, 1, 1, 1};

}  // namespace

Canvas& CreateCanvas(std::string name, int sortOrder) {
  Canvas& c = CreateObject(std::move(name)).AddComponent<Canvas>();
  c.sortOrder = sortOrder;
  return c;
}

Image& CreatePanel(Transform& parent, std::string name, glm::vec4 color) {
  Image& image = CreateImage(parent, std::move(name), color);
  image.rectTransform().Stretch();
  return image;
}

Image& CreateImage(Transform& parent, std::string name, glm::vec4 color, Image::Shape shape) {
  Image& image = CreateObject(std::move(name), &parent).AddComponent<Image>();
  image.color = color;
  image.shape = shape;
  return image;
}

Text& CreateText(Transform& parent, std::string name, std::string text, float fontSize, TextAnchor alignment) {
  Text& t = CreateObject(std::move(name), &parent).AddComponent<Text>();
  t.text = std::move(text);
  t.fontSize = fontSize;
  t.alignment = alignment;
  return t;
}

Button& CreateButton(Transform& parent, std::string name, std::string label) {
  SceneObject& o = CreateObject(std::move(name), &parent);
  Image& face = o.AddComponent<Image>();
  face.shape = Image::Shape::RoundedRect;
  face.color = glm::vec4(0.15f, 0.45f, 0.85f, 1);
  Button& button = o.AddComponent<Button>();
  button.rectTransform().sizeDelta = {200, 64};
  Text& text = CreateText(o.transform(), "Text", std::move(label));
  text.color = kLabel;
  text.rectTransform().Stretch();
  return button;
}

Slider& CreateSlider(Transform& parent, std::string name, float minValue, float maxValue, float value) {
  SceneObject& o = CreateObject(std::move(name), &parent);
  Slider& slider = o.AddComponent<Slider>();
  slider.rectTransform().sizeDelta = {320, 32};

  Image& background = CreateImage(o.transform(), "Background", kBar, Image::Shape::RoundedRect);
  background.rectTransform().Stretch();
  // Set after Stretch() so that this is the last write to the size. On a stretched rect the
  // negative height is an inset: a slider 32 high leaves a bar 16 high.
  background.rectTransform().sizeDelta = {0, -16};

  SceneObject& fillArea = CreateObject("Fill Area", &o.transform());
  RectTransform::Of(fillArea).Stretch();
  RectTransform::Of(fillArea).sizeDelta = {-20, -16};
  Image& fill = CreateImage(fillArea.transform(), "Fill", kFill, Image::Shape::RoundedRect);
  fill.rectTransform().Stretch();

  SceneObject& handleArea = CreateObject("Handle Slide Area", &o.transform());
  RectTransform::Of(handleArea).Stretch();
  RectTransform::Of(handleArea).sizeDelta = {-20, 0};
  Image& handle = CreateImage(handleArea.transform(), "Handle", kLabel, Image::Shape::Circle);
  // Both anchors sit at x = 0 and span the full height, so the 32 below is the handle's own width
  // while its height follows the slide area.
  handle.rectTransform().anchorMin = {0, 0};
  handle.rectTransform().anchorMax = {0, 1};
  handle.rectTransform().sizeDelta = {32, 0};

  slider.targetGraphic = &handle;
  slider.SetFillRect(&fill.rectTransform());
  slider.SetHandleRect(&handle.rectTransform());
  slider.SetMinValue(minValue);
  slider.SetMaxValue(maxValue);
  // The value comes after both rects and the range, so the slider has everything it needs to
  // position the fill and handle.
  slider.SetValueWithoutNotify(value);
  return slider;
}

Toggle& CreateToggle(Transform& parent, std::string name, std::string label, bool isOn) {
  SceneObject& o = CreateObject(std::move(name), &parent);
  Toggle& toggle = o.AddComponent<Toggle>();
  toggle.rectTransform().sizeDelta = {240, 48};

  Image& box = CreateImage(o.transform(), "Background", kBar, Image::Shape::RoundedRect);
  box.rectTransform().Place({0, 0.5f}, {0, 0}, {48, 48});
  Image& mark = CreateImage(box.transform(), "Checkmark", kFill, Image::Shape::RoundedRect);
  mark.rectTransform().Stretch(8);
  // The mark covers most of the box, so it lets pointer hits through to the box beneath.
  mark.raycastTarget = false;

  Text& text = CreateText(o.transform(), "Label", std::move(label), 24, TextAnchor::MiddleLeft);
  text.color = kLabel;
  text.raycastTarget = true;  // the label flips the toggle too: a bigger target for a thumb
  text.rectTransform().Stretch();
  // Shifts the label right by 32 and narrows it by 64. With a centred pivot and the 240 width
  // above, it runs from 64 to 240, clear of the 48 wide box.
  text.rectTransform().anchoredPosition = {32, 0};
  text.rectTransform().sizeDelta = {-64, 0};

  toggle.targetGraphic = &box;
  toggle.SetGraphic(&mark);
  toggle.SetIsOnWithoutNotify(isOn);
  return toggle;
}

}  // namespace fs
