/*
 * Draws three national flags from plain coloured UI images, so no picture files are needed. Each
 * flag is an invisible frame at the cover's bottom-right corner with its stripes, canton and stars
 * laid on it as child patches, later ones over earlier ones. All three share one spot, so only one
 * should be active at a time.
 */
#include "scenes/FlagLogos.h"

#include <string>

#include "platform/runtime/Runtime.h"
#include "platform/ui/Widgets.h"

namespace fs {
namespace {

constexpr glm::vec2 kFlagSize{180, 120};

// The frame is fully transparent and serves as the parent that moves, shows or hides a whole flag.
// Like the patches, it takes no raycasts, so it does not catch clicks meant for the cover.
SceneObject& FlagFrame(Transform& parent, std::string name) {
  Image& frame = CreateImage(parent, std::move(name), {0, 0, 0, 0});
  frame.raycastTarget = false;
  frame.rectTransform().Place({1, 0}, {-150, 90}, kFlagSize);
  return frame.gameObject();
}

// `at` runs from the flag's top-left corner with y downwards; the sign is turned for the UI, where
// y points up.
Image& Patch(SceneObject& flag, const char* name, glm::vec4 color, glm::vec2 at, glm::vec2 size,
             Image::Shape shape = Image::Shape::Rect) {
  Image& patch = CreateImage(flag.transform(), name, color, shape);
  patch.raycastTarget = false;
  patch.rectTransform().Place({0, 1}, {at.x, -at.y}, size);
  return patch;
}

// Three horizontal stripes, top to bottom.
SceneObject& Tricolour(Transform& parent, std::string name, glm::vec4 top, glm::vec4 middle, glm::vec4 bottom) {
  SceneObject& flag = FlagFrame(parent, std::move(name));
  const glm::vec4 stripes[3] = {top, middle, bottom};
  // Three stripes of 40 fill the flag's height of 120, starting at 0, 40 and 80.
  for (int i = 0; i < 3; ++i) Patch(flag, "Stripe", stripes[i], {0, 40.0f * i}, {kFlagSize.x, 40});
  return flag;
}

// Red and white stripes under a blue canton of stars.
SceneObject& StarsAndStripes(Transform& parent) {
  SceneObject& flag = FlagFrame(parent, "American_Logo");
  constexpr int kStripes = 13;
  const float stripe = kFlagSize.y / kStripes;
  for (int i = 0; i < kStripes; ++i) {
    // Even stripes are red, so the first and the thirteenth both are. The extra half unit laps
    // under the next stripe and hides seams, as 120 / 13 is no whole number.
    Patch(flag, "Stripe", i % 2 == 0 ? glm::vec4{0.7f, 0.1f, 0.15f, 1} : glm::vec4{1, 1, 1, 1}, {0, stripe * i},
          {kFlagSize.x, stripe + 0.5f});
  }
  const glm::vec2 canton{kFlagSize.x * 0.4f, stripe * 7};
  Patch(flag, "Canton", {0.15f, 0.2f, 0.45f, 1}, {0, 0}, canton);
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 5; ++column) {
      // Columns stand 15 apart, (72 - 12) / 4, and odd rows shift right by 4. Taking off 2.5, half
      // a star, turns the centre into a corner: row 0, column 4 gives 6 + 60 - 2.5 = 63.5.
      const float x = 6 + column * (canton.x - 12) / 4 + (row % 2 == 0 ? 0 : 4) - 2.5f;
      const float y = 6 + row * (canton.y - 12) / 3 - 2.5f;
      Patch(flag, "Star", {1, 1, 1, 1}, {x, y}, {5, 5}, Image::Shape::Circle);
    }
  }
  return flag;
}

}  // namespace

FlagLogos MakeFlagLogos(Transform& cover) {
  const glm::vec4 white{1, 1, 1, 1};
  FlagLogos logos{&StarsAndStripes(cover),
                  &Tricolour(cover, "German_Logo", {0, 0, 0, 1}, {0.85f, 0, 0, 1}, {1, 0.8f, 0, 1}),
                  &Tricolour(cover, "Russian_Logo", white, {0, 0.22f, 0.65f, 1}, {0.84f, 0.17f, 0.12f, 1})};
  logos.german->SetActive(false);
  logos.russian->SetActive(false);
  return logos;
}

}  // namespace fs
