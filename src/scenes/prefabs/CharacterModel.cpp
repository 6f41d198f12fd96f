/*
 * Looks figures up by name through GameModel and treats a null result as a normal case: the spawn
 * returns null and the clip comes back as it was, which lets a prefab fall back to its primitive
 * body.
 */
#include "scenes/prefabs/CharacterModel.h"

#include "platform/animation/AnimationClip.h"
#include "platform/model/Model.h"
#include "platform/object/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/ModelRenderer.h"
#include "platform/runtime/Runtime.h"

namespace fs {

bool HasCharacterModel(const std::string& name) { return GameModel(name) != nullptr; }

SceneObject* SpawnCharacterModel(const std::string& name, Transform& parent) {
  std::shared_ptr<const Model> model = GameModel(name);
  if (!model) return nullptr;
  return &SpawnModel(std::move(model), &parent, kCharacterModelObject);
}

// Clips are matched by the name stored in `clip`, which must not be null. The curves go into a
// copy, so the shared original stays unchanged for its other holders.
std::shared_ptr<const AnimationClip> WithModelClip(const std::shared_ptr<const AnimationClip>& clip, const std::string& name) {
  const std::shared_ptr<const Model> model = GameModel(name);
  const std::shared_ptr<const AnimationClip> drawn = model ? model->Clip(clip->name()) : nullptr;
  if (!drawn) return clip;
  auto joined = std::make_shared<AnimationClip>(*clip);
  joined->AddCurves(*drawn, kCharacterModelObject);
  return joined;
}

void MakeGlow(SceneObject& figure, const std::string& material, glm::vec4 colour) {
  auto* renderer = figure.GetComponent<ModelRenderer>();
  if (!renderer || !renderer->model) return;
  // Materials and parts are paired by index, and the loop ends with the shorter list.
  for (size_t i = 0; i < renderer->materials.size() && i < renderer->model->parts.size(); ++i) {
    if (renderer->model->parts[i].material == material) renderer->materials[i] = Material::Emissive(colour);
  }
}

}  // namespace fs
