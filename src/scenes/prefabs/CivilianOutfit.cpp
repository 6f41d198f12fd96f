/*
 * Spawns the shared civilian model and tells one townsperson from another by recolouring its named
 * materials and hiding the parts the outfit lacks. A null result leaves the caller to draw a body
 * itself.
 */
#include "scenes/prefabs/CivilianOutfit.h"

#include "platform/object/SceneObject.h"
#include "platform/render/ModelRenderer.h"
#include "scenes/prefabs/CharacterModel.h"

namespace fs {

SceneObject* SpawnCivilianFigure(Transform& parent, const CivilianOutfit& outfit) {
  SceneObject* figure = SpawnCharacterModel("civilian", parent);
  if (!figure) return nullptr;
  auto* renderer = figure->GetComponent<ModelRenderer>();
  const auto rgb = [](glm::vec3 c) { return glm::vec4(c, 1); };
  renderer->SetColor("Skin", rgb(outfit.skin));
  renderer->SetColor("Top", rgb(outfit.top));
  // Under a skirt the legs are bare.
  renderer->SetColor("Trousers", rgb(outfit.skirt ? outfit.skin : outfit.bottom));
  renderer->SetColor("Skirt", rgb(outfit.bottom));
  renderer->SetColor("Hair", rgb(outfit.hair));
  renderer->SetColor("LongHair", rgb(outfit.hair));
  // The cap is a darker shade of the top: an orange of 0.9, 0.5, 0.1 becomes 0.54, 0.3, 0.06.
  renderer->SetColor("Cap", rgb(outfit.top * 0.6f));
  // Long hair goes with the skirt, so an outfit without one loses both.
  if (!outfit.skirt) {
    renderer->Hide("Skirt");
    renderer->Hide("LongHair");
  }
  if (!outfit.hat) renderer->Hide("Cap");
  return figure;
}

}  // namespace fs
