/*
 * Swaps a hidden bridge for its ruins.
 */
#include "mission/props/BridgeRuins.h"

#include "platform/object/SceneObject.h"
#include "platform/scene/Scene.h"

namespace fs {

void BridgeRuins::OnDisable() {
  // activeSelf stays true when only a parent is hidden, and then no ruins appear.
  if (!gameObject().scene().isLoaded() || gameObject().activeSelf()) return;
  if (ruins) ruins->SetActive(true);
}

}  // namespace fs
