#pragma once
// Ready-made object trees for scene builders: a canvas, panels, images, texts, and controls
// laid out the usual way (a button with its label, a slider with fill and handle, a toggle with
// its box, check mark and label). Each returns its main component; place it through its
// RectTransform (`Place`, `Stretch` or the fields).
#include <string>

#include <glm/glm.hpp>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace fs {

class Transform;

/// A root canvas object (scaled against 1280x720).
Canvas& CreateCanvas(std::string name, int sortOrder = 0);
/// An image filling its parent.
Image& CreatePanel(Transform& parent, std::string name, glm::vec4 color);
Image& CreateImage(Transform& parent, std::string name, glm::vec4 color, Image::Shape shape = Image::Shape::Rect);
Text& CreateText(Transform& parent, std::string name, std::string text, float fontSize = 24,
                 TextAnchor alignment = TextAnchor::MiddleCenter);
/// A rounded button with a child "Text" label filling it.
Button& CreateButton(Transform& parent, std::string name, std::string label);
/// A horizontal slider: a "Background" bar, a "Fill Area" with its "Fill", and a "Handle
/// Slide Area" with a round "Handle".
Slider& CreateSlider(Transform& parent, std::string name, float minValue, float maxValue, float value);
/// A toggle: a "Background" box with a "Checkmark", and a "Label" to its right.
Toggle& CreateToggle(Transform& parent, std::string name, std::string label, bool isOn);

}  // namespace fs
