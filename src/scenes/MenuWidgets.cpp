/*
 * Builds the menu's buttons, labels, bars and dialogs in one style. The phrase versions create
 * their widget with empty text through MenuButton or MenuLabel and then attach the phrase key. The
 * builders return the part a caller is likely to adjust, which for a bar is the fill and for a
 * dialog the card, not the background behind it.
 */
#include "frontend/PhraseLabel.h"
#include "frontend/Phrases.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Widgets.h"
#include "scenes/MenuBuilders.h"

namespace fs {

Button& MenuButton(Transform& parent, std::string name, std::string label, glm::vec2 anchor, glm::vec2 position,
                   glm::vec2 size, glm::vec4 color, float fontSize) {
  Button& button = CreateButton(parent, std::move(name), std::move(label));
  button.rectTransform().Place(anchor, position, size);
  button.GetComponent<Image>()->color = color;
  // With the best fit capped at the normal size, a long label shrinks and a short one doesn't
  // grow.
  if (auto* text = button.GetComponentInChildren<Text>()) {
    text->fontSize = fontSize;
    text->color = menu_style::kText;
    text->bestFit = true;
    text->maxSize = fontSize;
  }
  return button;
}

Text& MenuLabel(Transform& parent, std::string name, std::string text, glm::vec2 anchor, glm::vec2 position,
                glm::vec2 size, float fontSize) {
  // Best fit stays as CreateText left it; a caller that turns it on gets the cap set below.
  Text& label = CreateText(parent, std::move(name), std::move(text), fontSize);
  label.color = menu_style::kText;
  label.maxSize = fontSize;  // a best fit only ever shrinks a label to fit its translation
  label.rectTransform().Place(anchor, position, size);
  return label;
}

// The result is used without a test, so the button must have a Text below it. An inactive one
// counts too.
Text& LabelOf(Button& button) { return *button.GetComponentInChildren<Text>(/*includeInactive=*/true); }

Button& PhraseButton(Transform& parent, std::string name, std::string key, glm::vec2 anchor, glm::vec2 position,
                     glm::vec2 size, glm::vec4 color, float fontSize) {
  // Relies on the button having its Text child even when the label is empty.
  Button& button = MenuButton(parent, std::move(name), "", anchor, position, size, color, fontSize);
  Translate(LabelOf(button), std::move(key));
  return button;
}

Text& PhraseText(Transform& parent, std::string name, std::string key, glm::vec2 anchor, glm::vec2 position,
                 glm::vec2 size, float fontSize, std::string argument) {
  Text& label = MenuLabel(parent, std::move(name), "", anchor, position, size, fontSize);
  Translate(label, std::move(key), std::move(argument));
  return label;
}

Image& MenuBar(Transform& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
               glm::vec4 fill) {
  // The name is still needed here, so it may be moved from only when the fill is created.
  Image& back = CreateImage(parent, name + "Back", menu_style::kBarBack, Image::Shape::RoundedRect);
  // Half the height gives round ends: 8 for a bar 16 high.
  back.cornerRadius = size.y / 2;
  back.raycastTarget = false;
  back.rectTransform().Place(anchor, position, size);
  Image& bar = CreateImage(back.transform(), std::move(name), fill, Image::Shape::RoundedRect);
  bar.cornerRadius = size.y / 2;
  bar.raycastTarget = false;
  bar.type = Image::Type::Filled;
  // The bar starts empty; setting fillAmount from 0 to 1 moves it.
  bar.fillAmount = 0;
  bar.rectTransform().Stretch(2);
  return bar;
}

// Returns the card so that callers can add to it. They reach the backdrop through its parent and
// must hide that to close the dialog.
Transform& MenuDialog(Transform& canvas, std::string name, glm::vec2 size, std::string titleKey) {
  Image& backdrop = CreatePanel(canvas, std::move(name), {0, 0, 0, 0.7f});
  Image& card = CreateImage(backdrop.transform(), "Card", menu_style::kPanel, Image::Shape::RoundedRect);
  card.rectTransform().Place({0.5f, 0.5f}, {0, 0}, size);
  Image& edge = CreateImage(card.transform(), "Edge", menu_style::kAction, Image::Shape::RoundedRect);
  edge.outlineWidth = 3;
  edge.raycastTarget = false;
  edge.rectTransform().Stretch();
  Text& title = PhraseText(card.transform(), "Title", std::move(titleKey), {0.5f, 1}, {0, -45}, {size.x - 40, 60}, 34);
  title.bestFit = true;
  title.maxSize = 34;
  return card.transform();
}

}  // namespace fs
