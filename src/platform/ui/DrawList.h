#pragma once
// What the UI tree asks the screen to draw this frame: a flat list of commands in window
// pixels (origin top left, y down), in back-to-front order. The UI builds it headless too; the
// renderer turns it into ImGui draw calls, so neither side knows the other's internals.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace fs {

struct UiDrawCommand {
  enum class Kind {
    Rect,         // filled rectangle [min, max]
    RectOutline,  // rectangle border of `thickness` pixels
    Circle,       // filled disc inscribed in [min, max]
    CircleOutline,
    Text,         // `text` laid out inside [min, max]
    Line,         // from min to max, `thickness` pixels
    Picture,      // `texture` stretched over [min, max], tinted by `color`
  };
  enum class Align { Left, Center, Right };
  enum class Fill { Horizontal, Vertical, Radial360 };

  Kind kind = Kind::Rect;
  glm::vec2 min{0};
  glm::vec2 max{0};
  glm::vec4 color{1};  // straight alpha, 0..1
  float thickness = 1;
  float rounding = 0;
  // Rect and Circle: the part of the shape drawn, 0..1, and how it is cut.
  float fillAmount = 1;
  Fill fill = Fill::Horizontal;
  // Picture: a texture name of the renderer's graphics library.
  uint32_t texture = 0;
  // Text.
  std::string text;
  float fontSize = 24;  // pixels
  Align align = Align::Left;
  bool verticalCenter = true;
};

struct UiDrawList {
  glm::vec2 screenSize{1280, 720};
  std::vector<UiDrawCommand> commands;
};

}  // namespace fs
