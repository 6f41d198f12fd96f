/*
 * Replaces the look of a prop built from primitives with a loaded model, leaving its objects and
 * colliders in place. If the model does not load, nothing is touched and the result is nullptr, so
 * the primitives remain as the fallback.
 */
#include "scenes/prefabs/PropModels.h"

#include <algorithm>
#include <vector>

#include "platform/model/Model.h"
#include "platform/object/SceneObject.h"
#include "platform/object/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelRenderer.h"

namespace fs {
namespace {

constexpr const char* kLookName = "Look";

// An inactive or kept object ends the descent, so its whole subtree keeps its look. Emissive
// shapes stay visible, but their children are still visited.
void HideShapes(Transform& t, const std::vector<const SceneObject*>& keep) {
  const SceneObject& object = t.gameObject();
  if (!object.activeSelf() || std::find(keep.begin(), keep.end(), &object) != keep.end()) return;
  if (auto* mesh = object.GetComponent<MeshRenderer>()) {
    if (mesh->material.mode != Material::Mode::Emissive) mesh->enabled = false;
  }
  for (size_t i = 0; i < t.childCount(); ++i) HideShapes(t.GetChild(i), keep);
}

// The object of `name` in root's tree outside the model's own, or nullptr.
Transform* FindMount(Transform& t, const std::string& name, const Transform& look) {
  // Depth first, first match. The model's own tree is skipped because its nodes bear the same
  // names as the mounts.
  for (size_t i = 0; i < t.childCount(); ++i) {
    Transform& child = t.GetChild(i);
    if (&child == &look) continue;
    if (child.gameObject().name() == name) return &child;
    if (Transform* found = FindMount(child, name, look)) return found;
  }
  return nullptr;
}

}  // namespace

ModelRenderer* DressWithModel(Transform& root, const std::string& name, const ModelDressing& dressing) {
  std::shared_ptr<const Model> model = GameModel(name);
  if (!model) return nullptr;
  // Done before the model is spawned under root, or the walk would go through the model's objects
  // too.
  HideShapes(root, dressing.keep);
  SceneObject& look = SpawnModel(std::move(model), &root, kLookName);
  look.transform().SetLocalPosition(dressing.offset);
  auto* renderer = look.GetComponent<ModelRenderer>();
  for (size_t n = 0; n < renderer->model->nodes.size(); ++n) {
    const ModelNode& node = renderer->model->nodes[n];
    // Only top-level nodes are moved; deeper ones follow their parents.
    if (node.parent >= 0 || std::find(dressing.mounts.begin(), dressing.mounts.end(), node.name) == dressing.mounts.end()) {
      continue;
    }
    // Passing true keeps the node's world pose while it changes parent. Without a matching mount
    // it stays where it is.
    if (Transform* mount = FindMount(root, node.name, look.transform())) renderer->nodes[n]->SetParent(mount, true);
  }
  return renderer;
}

}  // namespace fs
