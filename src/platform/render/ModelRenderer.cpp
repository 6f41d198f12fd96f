/*
 * SpawnModel turns a model's nodes into a tree of objects and fills the renderer's lists, which
 * run parallel to the model's nodes and parts. SetColor and Hide match parts by material name and
 * change those lists, leaving the shared model alone. AppendSkinPalette reads the current poses of
 * the node objects to build the matrices for skinning.
 */
#include "platform/render/ModelRenderer.h"

#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"
#include "platform/object/Transform.h"
#include "platform/runtime/Runtime.h"

namespace fs {

void ModelRenderer::SetColor(std::string_view material, glm::vec4 color) {
  if (!model) return;
  // Both sizes are checked because the lists are public and could be shorter or longer than the
  // model's parts.
  for (size_t i = 0; i < materials.size() && i < model->parts.size(); ++i) {
    if (model->parts[i].material == material) materials[i].color = color;
  }
}

void ModelRenderer::Hide(std::string_view material) {
  if (!model) return;
  for (size_t i = 0; i < shown.size() && i < model->parts.size(); ++i) {
    if (model->parts[i].material == material) shown[i] = false;
  }
}

bool ModelRenderer::AppendSkinPalette(int skin, std::vector<glm::mat4>& out) const {
  if (!model || skin < 0 || skin >= static_cast<int>(model->skins.size())) return false;
  const ModelSkin& s = model->skins[static_cast<size_t>(skin)];
  if (s.joints.size() > static_cast<size_t>(kMaxSkinJoints)) return false;
  // Remembers where this skin starts, so a joint found missing halfway can be undone without
  // touching the matrices of skins appended earlier.
  const size_t first = out.size();
  for (size_t j = 0; j < s.joints.size(); ++j) {
    const size_t node = static_cast<size_t>(s.joints[j]);
    const Transform* joint = node < nodes.size() ? nodes[node].get() : nullptr;
    if (!joint) {
      out.resize(first);
      return false;
    }
    // Right to left: the inverse bind matrix takes a vertex into the joint's space, then the
    // joint's world matrix places it in the scene.
    out.push_back(joint->localToWorldMatrix() * s.inverseBind[j]);
  }
  return true;
}

Material PartMaterial(const ModelPart& part) {
  Material m = Material::Opaque(part.color);
  m.roughness = part.roughness;
  const std::string& name = part.material;
  const auto has = [&](const char* word) { return name.find(word) != std::string::npos; };
  // The search is case-sensitive and the first match wins: a name holding both "Steel" and "Wood"
  // becomes metal.
  if (has("Steel") || has("Metal")) {
    m.surface = Material::Surface::Metal;
  } else if (has("Stock") || has("Wood")) {
    m.surface = Material::Surface::Wood;
  } else if (has("Skin")) {
    m.surface = Material::Surface::Plain;
  } else {
    m.surface = Material::Surface::Cloth;
  }
  if (part.color.a < 1) m.mode = Material::Mode::Transparent;
  return m;
}

SceneObject& SpawnModel(std::shared_ptr<const Model> model, Transform* parent, std::string name) {
  SceneObject& root = CreateObject(std::move(name), parent);
  auto& renderer = root.AddComponent<ModelRenderer>();
  if (!model) return root;
  for (const ModelNode& node : model->nodes) {
    // A parent must come before its children in the model's node list, since its object is looked
    // up among those already made. A negative parent hangs the node on the root.
    Transform* above = node.parent < 0 ? &root.transform() : renderer.nodes[static_cast<size_t>(node.parent)].get();
    SceneObject& object = CreateObject(node.name, above);
    object.transform().SetLocalPosition(node.position);
    object.transform().SetLocalRotation(node.rotation);
    object.transform().SetLocalScale(node.scale);
    renderer.nodes.emplace_back(object.transform());
  }
  for (const ModelPart& part : model->parts) renderer.materials.push_back(PartMaterial(part));
  renderer.shown.assign(model->parts.size(), true);
  for (const ModelSkin& skin : model->skins) {
    if (skin.joints.size() > static_cast<size_t>(kMaxSkinJoints)) {
      Log::Tracef("model: a skin of {} joints is drawn unbent (at most {})", skin.joints.size(), kMaxSkinJoints);
    }
  }
  // Moved last, because the loops above still read `model`.
  renderer.model = std::move(model);
  return root;
}

}  // namespace fs
