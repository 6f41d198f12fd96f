#include "player/kit/CameraControl.h"

#include <algorithm>

#include "core/GameSettings.h"
#include "platform/object/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "player/SmoothMouseLook.h"
#include "player/kit/FPSPlayer.h"
#include "player/kit/FPSRigidBodyWalker.h"

namespace fs {

void CameraControl::Awake() {
  look_ = GetComponent<SmoothMouseLook>();
  defaultFov = GameSettings::Get(Setting::FieldOfView);
  fieldOfView = defaultFov;
  if (!playerObj) return;
  walker_ = playerObj->GetComponent<FPSRigidBodyWalker>();
  body_ = playerObj->GetComponent<FPSPlayer>();
}

void CameraControl::LateUpdate() {
  if (!playerObj || thirdPersonActive) return;
  // 1. Eye height above the body, shifted sideways by the lean.
  const FPSRigidBodyWalker* walker = walker_.get();
  const float eye = walker ? walker->eyeHeight() : 1.7f;
  const float lean = walker ? walker->leanAmt : 0.0f;
  const glm::vec3 right = transform().right();
  const float leanDistance = walker ? walker->leanDistance : 0.0f;
  transform().SetPosition(playerObj->transform().position() + glm::vec3(0, eye, 0) + right * (lean * leanDistance));

  // 2. The look's pitch raised by the weapons' recoil, which then wears off; roll with the
  // lean. The look writes its own pitch again next frame, so the kick never accumulates. A
  // third-person look owns the rotation.
  SmoothMouseLook* look = look_.get();
  if (look) {
    const float recovery = std::min(1.0f, Time::DeltaTime() * recoilRecovery);
    look->recoilY -= look->recoilY * recovery;
    look->recoilX -= look->recoilX * recovery;
  }
  if (!look || !look->thirdPerson) {
    glm::vec3 angles = transform().localEulerAngles();
    if (look) angles.x = -(look->rotationY + look->recoilY);
    angles.z = -lean * leanRoll;
    transform().SetLocalEulerAngles(angles);
  }

  // 3. The zoom narrows the field of view; at rest it is the player's setting, taken each
  // frame so a change shows at once.
  defaultFov = GameSettings::Get(Setting::FieldOfView);
  const bool zoomed = body_ && body_->zoomed;
  const float wanted = zoomed ? zoomFov : defaultFov;
  fieldOfView += (wanted - fieldOfView) * std::min(1.0f, Time::UnscaledDeltaTime() * zoomSpeed);
  if (auto* lens = GetComponent<Camera>()) lens->fieldOfView = fieldOfView;
}

}  // namespace fs
