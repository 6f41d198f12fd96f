#pragma once
// Draws a model (see platform/model/Model.h): each part with its own material, rigid parts
// with their node's world matrix, skinned parts bent by their joints' poses (GPU skinning).
// The nodes are objects under the renderer's own object, made by `SpawnModel`, so clips move
// them like any other tree and the renderer reads their world matrices each frame.
//
//   SceneObject& look = SpawnModel(GameModel("soldier"), &root.transform());
//   look.GetComponent<ModelRenderer>()->SetColor("Uniform", {0.35f, 0.42f, 0.2f, 1});
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/model/Model.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/Material.h"

namespace fs {

class SceneObject;
class Transform;

/// Joints a skin may have: the shader's palette.
inline constexpr int kMaxSkinJoints = 32;

class ModelRenderer final : public Component {
 public:
  std::shared_ptr<const Model> model;
  /// One per part of the model, from its glTF material; a material's name picks its detail
  /// texture ("Steel"/"Metal" metal, "Stock"/"Wood" wood, "Skin" plain, the rest cloth).
  std::vector<Material> materials;
  /// One per part: false leaves the part undrawn.
  std::vector<bool> shown;
  /// The model's nodes as objects, by node index.
  std::vector<Ref<Transform>> nodes;
  bool enabled = true;

  /// Sets the colour of every part whose glTF material is `material`.
  void SetColor(std::string_view material, glm::vec4 color);
  /// Leaves every part whose glTF material is `material` undrawn.
  void Hide(std::string_view material);
  /// Appends the world-space matrices of skin `skin` (each joint's world matrix times its
  /// inverse bind matrix) to `out`; false, adding nothing, for a skin the palette cannot hold
  /// or whose joints are gone.
  bool AppendSkinPalette(int skin, std::vector<glm::mat4>& out) const;
};

/// Makes the objects of `model`'s nodes under a new object `name` (its child "Rig/Hips" is the
/// node of that path, so the model's clips play on the new object) and puts a ModelRenderer on
/// it. A skin of more joints than the palette holds is drawn unbent, with one log line.
SceneObject& SpawnModel(std::shared_ptr<const Model> model, Transform* parent = nullptr, std::string name = "Model");

/// The material a part draws with before any change.
Material PartMaterial(const ModelPart& part);

}  // namespace fs
