#include "scenes/FlagLogos.h"

#include <string>

#include "platform/runtime/Runtime.h"
#include "platform/ui/Widgets.h"

namespace fs {
namespace {

// Three horizontal stripes, top to bottom.
SceneObject& Flag(Transform& parent, std::string name, glm::vec4 top, glm::vec4 middle, glm::vec4 bottom) {
  Image& frame = CreateImage(parent, std::move(name), {0, 0, 0, 0});
  frame.rectTransform().Place({1, 0}, {-150, 90}, {180, 120});
  const glm::vec4 stripes[3] = {top, middle, bottom};
  for (int i = 0; i < 3; ++i) {
    CreateImage(frame.transform(), "Stripe", stripes[i]).rectTransform().Place({0.5f, 0.5f}, {0, 40.0f - 40.0f * i}, {180, 40});
  }
  return frame.gameObject();
}

}  // namespace

FlagLogos MakeFlagLogos(Transform& cover) {
  const glm::vec4 white{1, 1, 1, 1};
  FlagLogos logos{&Flag(cover, "American_Logo", {0.75f, 0.1f, 0.15f, 1}, white, {0.1f, 0.2f, 0.5f, 1}),
                  &Flag(cover, "German_Logo", {0, 0, 0, 1}, {0.85f, 0, 0, 1}, {1, 0.8f, 0, 1}),
                  &Flag(cover, "Russian_Logo", white, {0, 0.22f, 0.65f, 1}, {0.84f, 0.17f, 0.12f, 1})};
  logos.german->SetActive(false);
  logos.russian->SetActive(false);
  return logos;
}

}  // namespace fs
