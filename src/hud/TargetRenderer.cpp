#include "hud/TargetRenderer.h"

#include "core/Constants.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"

namespace fs {

void TargetRenderer::Awake() {
  if (MeshRenderer* own = gameObject().GetComponent<MeshRenderer>()) {
    r = own;
    normalMaterial = own->material;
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
    nothide = true;
  } else if (!Constants::transparent && nothide) {
    hide = true;
    nothide = false;
    SetColliders(true);
    if (r) r->material = normalMaterial;
  }
}

}  // namespace fs
