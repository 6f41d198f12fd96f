/*
 * Chooses a model from a block's shape, colour and proportions, then dresses the block's object
 * with it and tints every material.
 */
#include "scenes/prefabs/SceneryModels.h"

#include <algorithm>

#include "platform/object/SceneObject.h"
#include "platform/render/ModelRenderer.h"
#include "scenes/prefabs/PropModels.h"

namespace fs {

std::string SceneryModelFor(const LevelBlock& block) {
  const glm::vec3 c = block.colour;
  const float spread = std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
  const float width = std::max(block.size.x, block.size.z);
  if (block.shape == "sphere") {
    if (c.g > c.r * 1.5f && c.g > c.b * 1.5f) return "tree_crown";
    // The spread measures greyness: {0.5, 0.52, 0.48} gives 0.04 and passes, while a wider block
    // stays a plain sphere.
    if (spread < 0.06f && width <= 6) return "rock";
  } else if (block.shape == "cylinder") {
    if (c.r > c.g && c.g > c.b && c.r - c.b > 0.1f && block.size.y >= 2 * width) return "tree_trunk";
  }
  return "";
}

void DressLevelBlock(SceneObject& object, const LevelBlock& block) {
  const std::string name = SceneryModelFor(block);
  if (name.empty()) return;
  // A model that fails to load gives nullptr: the tint is skipped and the primitive stays drawn.
  if (ModelRenderer* model = DressWithModel(object.transform(), name)) {
    for (Material& m : model->materials) m.color = glm::vec4(block.colour, 1);
  }
}

}  // namespace fs
