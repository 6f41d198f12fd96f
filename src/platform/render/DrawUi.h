#pragma once
// Draws the UI's draw list through Dear ImGui, over the 3D scene.
//
// Commands are in the list's `screenSize` pixels and are scaled to the display ImGui draws
// on. Partial fills: horizontal grows from the left, vertical from the bottom, radial
// clockwise from the top. Text is shaped for its script (see platform/text), wraps at its
// rectangle's width, is aligned line by line and drawn as textured quads from the glyph atlas;
// ImGui's own font is not used.
#include <functional>

#include <glm/glm.hpp>

#include "platform/ui/DrawList.h"

struct ImDrawList;

namespace fs {

class TextShaper;

/// How text reaches the screen: the shaper that lays it out, and the ImGui texture id under
/// which each of its atlas pages is drawn.
struct UiTextPath {
  TextShaper& shaper;
  std::function<void*(int page)> pageTexture;
};

/// Draws into the background draw list of the current ImGui frame.
void DrawUi(const UiDrawList& list, const UiTextPath& text);
/// Draws into `target`, scaling the list to a display of `displaySize` pixels.
void DrawUi(const UiDrawList& list, ImDrawList& target, const UiTextPath& text, glm::vec2 displaySize);

}  // namespace fs
