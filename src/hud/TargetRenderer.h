#pragma once
// A target that the special glasses reveal: while see-through rendering is on it is drawn
// with its outline through walls and its box and mesh colliders are off; when it goes off
// the normal look and the colliders come back.
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/render/Material.h"

namespace fs {

class MeshRenderer;
class ModelRenderer;

class TargetRenderer : public Behaviour {
 public:
  /// The renderer on this object.
  Ref<MeshRenderer> r;
  Material outlineMaterial = Material::Opaque({1, 0.3f, 0.2f, 1}).Outlined();
  Material normalMaterial;
  /// Or the model on this object: each of its parts takes the outline's rim while the glasses
  /// are on, and its own material back after.
  Ref<ModelRenderer> model;
  std::vector<Material> normalModelMaterials;
  /// The next switch on is still due (`hide`) / the next switch off is due (`nothide`).
  bool hide = true;
  bool nothide = true;

  void Awake() override;
  void Update() override;

 private:
  void SetColliders(bool on);
};

}  // namespace fs
