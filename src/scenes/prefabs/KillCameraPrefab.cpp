/*
 * Builds the kill camera and gives it the slow bullet's builder and the list of player controls to
 * hold.
 */
#include "scenes/prefabs/KillCameraPrefab.h"

#include "npc/KillCamera.h"
#include "platform/object/SceneObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Canvas.h"
#include "player/SmoothMouseLook.h"
#include "player/kit/FPSRigidBodyWalker.h"
#include "scenes/prefabs/PlayerPrefab.h"
#include "scenes/prefabs/SlowBullet.h"

namespace fs {

KillCamera& MakeKillCamera(const PlayerRig& rig, bool lastEnemyOfAnyKind) {
  auto& finish = CreateObject("KillCamera").AddComponent<KillCamera>();
  finish.bullet = BuildSlowBullet;
  finish.lastEnemyOfAnyKind = lastEnemyOfAnyKind;
  finish.heldControls = {Ref<Behaviour>(rig.look), Ref<Behaviour>(rig.walker)};
  // The bullet's view is clear of the crosshair and readouts.
  if (Transform* hud = rig.root->transform().Find("PlayerHud")) {
    // The canvas joins the held list only if the rig has a "PlayerHud" child carrying one;
    // otherwise just the look and the walker are held.
    if (auto* canvas = hud->gameObject().GetComponent<Canvas>()) finish.heldControls.emplace_back(canvas);
  }
  return finish;
}

}  // namespace fs
