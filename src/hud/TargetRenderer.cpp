/*
 * Swaps a target between its normal and outlined look as Constants::transparent changes. Awake
 * saves the materials that Update later puts back, and the two flags make a swap run once per
 * change, not every frame.
 */
#include "hud/TargetRenderer.h"

#include "core/Constants.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelRenderer.h"

namespace fs {

void TargetRenderer::Awake() {
  if (MeshRenderer* own = gameObject().GetComponent<MeshRenderer>()) {
    r = own;
    normalMaterial = own->material;
  }
  if (ModelRenderer* own = gameObject().GetComponent<ModelRenderer>()) {
    model = own;
    normalModelMaterials = own->materials;
  }
}

void TargetRenderer::SetColliders(bool on) {
  if (auto* box = gameObject().GetComponent<BoxCollider>()) box->SetEnabled(on);
  if (auto* mesh = gameObject().GetComponent<MeshCollider>()) mesh->SetEnabled(on);
}

void TargetRenderer::Update() {
  if (Constants::transparent && hide) {
    hide = false;
    SetColliders(false);
    if (r) r->material = outlineMaterial;
    if (model) {
      // Changes the model's own list in place; normalModelMaterials is a separate copy, so the way
      // back stays intact.
      for (Material& part : model->materials) part = part.Outlined(outlineMaterial.outlineColor, outlineMaterial.outlineWidth);
    }
    nothide = true;
  } else if (!Constants::transparent && nothide) {
    // Both flags start true, so with see-through off the first Update already runs this branch
    // once.
    hide = true;
    nothide = false;
    SetColliders(true);
    if (r) r->material = normalMaterial;
    if (model) model->materials = normalModelMaterials;
  }
}

}  // namespace fs
