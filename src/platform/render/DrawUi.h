#pragma once
// Draws the UI's draw list through Dear ImGui, over the 3D scene.
//
// Commands are in the list's `screenSize` pixels and are scaled to the display ImGui draws
// on. Partial fills: horizontal grows from the left, vertical from the bottom, radial
// clockwise from the top. Text wraps at its rectangle's width and is aligned line by line;
// it uses ImGui's default font scaled to `fontSize`.
#include <glm/glm.hpp>

#include "platform/ui/DrawList.h"

struct ImDrawList;
struct ImFont;

namespace fs {

/// Pixel height the UI font is rasterised at: text near this size looks sharpest.
inline constexpr float kUiFontPixels = 26;

/// Adds the UI font to the current ImGui context's font atlas; returns it.
ImFont* AddUiFont();
/// Draws into the background draw list of the current ImGui frame.
void DrawUi(const UiDrawList& list);
/// Draws into `target`, scaling the list to a display of `displaySize` pixels.
void DrawUi(const UiDrawList& list, ImDrawList& target, ImFont& font, glm::vec2 displaySize);

}  // namespace fs
