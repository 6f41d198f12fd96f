#include "player/SmoothMouseLook.h"

#include <algorithm>
#include <cmath>

#include "core/GameSettings.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"
#include "player/AimAssist.h"
#include "player/GyroLook.h"
#include "player/InputControl.h"
#include "player/PlayerPlacement.h"
#include "player/kit/CameraControl.h"
#include "player/kit/FPSPlayer.h"

namespace fs {
namespace {

float MaxAbs(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

}  // namespace

float SmoothMouseLook::ZoomNarrowing() const {
  const CameraControl* camera = cameraControl_.get();
  if (!camera || camera->defaultFov <= 0) return 1;
  return std::clamp(camera->fieldOfView / camera->defaultFov, 0.0f, 1.0f);
}

float SmoothMouseLook::DeviceSensitivity() const {
  const FPSPlayer* body = body_.get();
  const bool zoomed = body && body->zoomed;
  return GameSettings::Get(zoomed ? Setting::ZoomSensitivity : Setting::LookSensitivity) * ZoomNarrowing();
}

float SmoothMouseLook::AimAssistScale() const {
  const CameraControl* camera = cameraControl_.get();
  if (!camera) return 1;
  const Transform& view = camera->transform();
  return AimAssistTurnScale(view.position(), view.forward(), static_cast<int>(GameSettings::Get(Setting::AimAssist)),
                            Input::lastDevice());
}

glm::vec2 SmoothMouseLook::ZoomPull() {
  const FPSPlayer* body = body_.get();
  const bool zoomed = body && body->zoomed;
  if (zoomed && !wasZoomed_) zoomPullLeft_ = kZoomPullSeconds;
  wasZoomed_ = zoomed;
  const CameraControl* camera = cameraControl_.get();
  if (!zoomed || zoomPullLeft_ <= 0 || !camera) return glm::vec2(0);
  const float dt = Time::DeltaTime();
  zoomPullLeft_ -= dt;
  const int level = static_cast<int>(GameSettings::Get(Setting::AimAssist));
  const Transform& view = camera->transform();
  // A share of what is left each frame: the view eases onto the body, it does not snap.
  const float rate = level >= 2 ? 8.0f : 4.0f;
  return AimAssistPull(view.position(), view.forward(), level, Input::lastDevice()) * std::min(1.0f, rate * dt);
}

void SmoothMouseLook::Start() {
  // 1. The player and its input, through the main camera's camera control.
  if (SceneObject* camera = FindWithTag("MainCamera")) {
    if (auto* control = camera->GetComponent<CameraControl>()) {
      playerObj = control->playerObj;
      cameraControl_ = control;
    }
  }
  if (playerObj) {
    InputComponent = playerObj->GetComponent<InputControl>();
    body_ = playerObj->GetComponent<FPSPlayer>();
  }
  myTransform = transform();
  // 2. A body on the pivot must not be spun by contacts.
  if (auto* body = GetComponent<Rigidbody>()) body->SetFreezeRotation(true);
  // 3. The level puts the player at its start point.
  if (PlayerPlacement* level = PlayerPlacement::instance.get()) level->ResetPlayer();
  // 4. Where the look starts from.
  if (Transform* parent = transform().parent()) {
    const glm::vec3 angles = parent->eulerAngles();
    originalRotation = Euler({angles.x, angles.y, 0});
  }
  sensitivityAmt = sensitivity;
  m_CharacterTargetRot = transform().localRotation();
}

void SmoothMouseLook::Update() {
  const float timeScale = Time::TimeScale();
  if (timeScale <= 0 || Time::SmoothDeltaTime() <= 0) return;
  const float lookX = InputComponent ? InputComponent->lookX : 0.0f;
  const float lookY = InputComponent ? InputComponent->lookY : 0.0f;

  // 1. The old yaw.
  const float oldYaw = rotationX;
  horizontalDelta = rotationX;
  // 2. Yaw from the look input.
  if (!dzAiming) rotationX += lookX * sensitivityAmt * timeScale;
  // 3. and 4. Recoil beyond the clamp is taken into the angles at once.
  if (maximumY - lookY * sensitivityAmt * timeScale < recoilY) {
    rotationY += recoilY;
    recoilY = 0;
  }
  if (maximumX - lookX * sensitivityAmt * timeScale < recoilX) {
    rotationX += recoilX;
    recoilX = 0;
  }
  // 5. and 6. Wrap and clamp.
  rotationX = std::clamp(std::fmod(rotationX, 360.0f), minimumX, maximumX);
  rotationY = std::clamp(std::fmod(rotationY, 360.0f), minimumY - recoilY, maximumY - recoilY);
  inputY = recoilY + rotationY;
  // 7. The look as rotations.
  xQuaternion = glm::angleAxis(glm::radians(rotationX + recoilX), glm::vec3(0, 1, 0));
  yQuaternion = glm::angleAxis(glm::radians(rotationY + recoilY), glm::vec3(-1, 0, 0));
  // 8. This frame's turn, in (-180, 180].
  float delta = std::fmod(rotationX - oldYaw, 360.0f);
  if (delta < 0) delta += 360;
  horizontalDelta = delta > 180 ? delta - 360 : delta;
  // 9. The look pad turns the camera; the mouse and the pad's right stick, bound to the same
  // names, turn it too (whichever turns more this frame wins, so a mouse drag on the pad does
  // not turn twice).
  if (thirdPerson) return;
  const float assist = AimAssistScale();
  const float devices = DeviceSensitivity() * assist;
  const float turnX = MaxAbs(Input::GetAxis("Mouse X", InputLayer::Touch) * XSensitivity * assist,
                             Input::GetAxis("Mouse X", InputLayer::Devices) * devices);
  const float invert = GameSettings::On(Setting::InvertLook) ? -1.0f : 1.0f;
  const float turnY = invert * MaxAbs(Input::GetAxis("Mouse Y", InputLayer::Touch) * YSensitivity * assist,
                                      Input::GetAxis("Mouse Y", InputLayer::Devices) * devices);
  float yaw = transform().localEulerAngles().y;
  if (yaw > 180) yaw -= 360;
  const glm::vec2 pull = ZoomPull();
  // The hands' turn is real time: a slowed game (a kill's slow motion) still follows them.
  const glm::vec2 gyro = GyroTurn(Input::gyroRate(), Time::UnscaledDeltaTime(), StoredGyroLookSettings());
  rotationX = yaw + turnX + pull.x + gyro.x;
  rotationY += turnY + pull.y + gyro.y;
  transform().SetLocalRotation(Euler({-rotationY, rotationX, 0}));
}

}  // namespace fs
