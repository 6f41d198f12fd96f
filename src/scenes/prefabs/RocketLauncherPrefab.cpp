/*
 * Builds the player's launcher under the rig's camera, hands it to the rig's input as the weapon,
 * then adds a touch button on its own canvas. The rig's camera, body, input and root must all
 * exist before the call, since each is used here.
 */
#include "scenes/prefabs/RocketLauncherPrefab.h"

#include "platform/kits/rocket/WeaponLauncher.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Runtime.h"
#include "platform/touch/ShownForTouch.h"
#include "platform/touch/TouchButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"
#include "player/InputControl.h"
#include "player/kit/PlayerRocketLauncher.h"
#include "scenes/prefabs/PlayerPrefab.h"

namespace fs {

PlayerRocketLauncher& MakeRocketLauncher(const PlayerRig& rig) {
  // Over the right shoulder, a little below the eye: the rocket is seen leaving.
  SceneObject& o = CreateObject("WeaponLauncher", &rig.camera->transform());
  o.transform().SetLocalPosition({0.3f, -0.2f, 0.4f});
  auto& launcher = o.AddComponent<WeaponLauncher>();
  launcher.owner.body = Ref<Rigidbody>(rig.body->GetComponent<Rigidbody>());
  launcher.owner.collider = Ref<Collider>(rig.body->GetComponent<CapsuleCollider>());
  auto& rocket = o.AddComponent<PlayerRocketLauncher>();
  rig.input->weapon = Ref<RocketLauncher>(&rocket);

  Canvas& canvas = CreateCanvas("RocketControls", 2);
  // Under the rig's root, so the controls belong to the rig's tree and not to the scene at large.
  canvas.transform().SetParent(&rig.root->transform(), false);
  // Anchored to the bottom-right corner, shifted 40 left and 140 up.
  Button& button = TouchButton::Create(canvas.transform(), "RocketFire", "Rocket", "ROCKET", {1, 0}, {-40, 140}, 110);
  button.gameObject().AddComponent<ShownForTouch>();
  return rocket;
}

}  // namespace fs
