#pragma once
// The shared pieces of the mission screens' builders (the HUD, the mission dialogues, the
// tutorial hints): one palette, the screen anchors, and the small creation helpers, so every
// screen of a mission looks alike and a colour changes in one place.
#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "platform/object/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace fs::screen {

inline constexpr glm::vec4 kPanel{0.05f, 0.07f, 0.1f, 0.94f};
inline constexpr glm::vec4 kGold{0.98f, 0.78f, 0.2f, 1};
inline constexpr glm::vec4 kWhite{1, 1, 1, 1};

// Anchors of the screen's corners, edges and centre.
inline constexpr glm::vec2 kTopLeft{0, 1}, kTopCentre{0.5f, 1}, kTopRight{1, 1};
inline constexpr glm::vec2 kBottomLeft{0, 0}, kBottomCentre{0.5f, 0}, kBottomRight{1, 0}, kCentre{0.5f, 0.5f};

/// Builders make their screens and pop-ups hidden until play asks for them.
inline SceneObject& Hidden(SceneObject& object) {
  object.SetActive(false);
  return object;
}

/// A white text placed at `position` from `anchor`.
inline Text& PlacedText(Transform& parent, std::string name, std::string text, glm::vec2 anchor, glm::vec2 position,
                        glm::vec2 size, float fontSize, TextAnchor alignment = TextAnchor::MiddleCenter) {
  Text& label = CreateText(parent, std::move(name), std::move(text), fontSize, alignment);
  label.color = kWhite;
  label.rectTransform().Place(anchor, position, size);
  return label;
}

}  // namespace fs::screen
