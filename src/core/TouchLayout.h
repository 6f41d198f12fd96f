#pragma once
// The player's own layout of the on-screen controls, kept per screen shape (a 16:9 desktop
// window and a 20:9 phone want different places): each control's move from where the game puts
// it and its size, the layout mirrored for left-handed play, and the controls' opacity.
//
// Stored in the preference store: `TouchLayout.<shape>` holds "Name:dx,dy,scale;..." (canvas
// units against the 1280x720 reference; entries that do not read are skipped, values out of
// range are clamped), `TouchMirrored.<shape>` 0 or 1 and `TouchOpacity.<shape>` 0.2..1, where
// <shape> is the width over the height to two decimals ("1.78").
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace fs {

struct TouchPlacement {
  /// Canvas units from where the game puts the control (before mirroring).
  glm::vec2 offset{0};
  /// Times the control's own size.
  float scale = 1;

  static constexpr float kMinScale = 0.5f, kMaxScale = 2.0f;
  static constexpr float kMaxOffset = 1280;
};

class TouchLayout {
 public:
  /// The shape key of a screen `size` pixels ("1.78" for 1280x720).
  static std::string Shape(glm::vec2 size);

  static TouchPlacement Get(std::string_view shape, std::string_view control);
  /// Stores the placement, clamped; returns what was stored.
  static TouchPlacement Set(std::string_view shape, std::string_view control, TouchPlacement placement);
  static bool Mirrored(std::string_view shape);
  static void SetMirrored(std::string_view shape, bool mirrored);
  /// 0.2..1, default 1 (fully drawn, as the game has always drawn them).
  static float Opacity(std::string_view shape);
  static void SetOpacity(std::string_view shape, float opacity);
  /// Every control back where the game puts it, not mirrored, at the default opacity.
  static void Reset(std::string_view shape);

  static constexpr float kDefaultOpacity = 1.0f, kMinOpacity = 0.2f;
};

}  // namespace fs
