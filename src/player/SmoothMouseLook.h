#pragma once
// Turns the look pad into the camera's yaw and pitch. Sits on the camera pivot; the weapons
// add their recoil to `recoilX`/`recoilY` and the camera control shows and recovers it.
//
// Angles are in degrees. The camera turns by the look pad ("Mouse X", "Mouse Y" of the touch
// controls) scaled by `XSensitivity`/`YSensitivity`, and by the mouse and the pad's right stick
// scaled by the player's look sensitivity (the zoomed one while zoomed); the invert setting
// flips the vertical turn of both. A pad or touch player's turn slows while the view rests on an
// enemy, as the aim assistance setting says (AimAssist.h). With gyro aiming on, turning a pad
// with a gyroscope, or the phone, turns the view too (GyroLook.h). The pitch is clamped to ±85 degrees (less the recoil) before
// each frame's look-pad step is added.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class CameraControl;
class FPSPlayer;
class InputControl;
class SceneObject;
class Transform;

class SmoothMouseLook : public Behaviour {
 public:
  Ref<InputControl> InputComponent;
  /// The player object, taken from the main camera's camera control.
  Ref<SceneObject> playerObj;
  float sensitivity = 4;
  float sensitivityAmt = 4;
  float minimumX = -360, maximumX = 360;
  float minimumY = -85, maximumY = 85;
  /// Yaw and pitch.
  float rotationX = 0, rotationY = 0;
  /// Yaw about world up and pitch about world left; computed, not applied here.
  glm::quat xQuaternion{1, 0, 0, 0}, yQuaternion{1, 0, 0, 0};
  /// Pitch including recoil.
  float inputY = 0;
  /// Yaw change of this frame, in (-180, 180].
  float horizontalDelta = 0;
  glm::quat originalRotation{1, 0, 0, 0};
  Ref<Transform> myTransform;
  float recoilX = 0, recoilY = 0;
  /// Dead-zone aiming: the yaw from `lookX` is not applied.
  bool dzAiming = false;
  /// The camera rotation is left alone while set.
  bool thirdPerson = false;
  /// Look-pad multipliers (the mission screen's sensitivity slider sets them, and the scope's
  /// fine value while zoomed).
  float XSensitivity = 2, YSensitivity = 2;
  glm::quat m_CharacterTargetRot{1, 0, 0, 0};

  void Start() override;
  void Update() override;

 private:
  /// Field of view now over the unzoomed one: 1 unless the sights narrow the view.
  float ZoomNarrowing() const;
  /// Multiplier of the mouse and the pad's right stick: the look sensitivity setting, or the
  /// zoomed one while the player zooms. The scope's touch value is a thumb's fine steps; a
  /// mouse at it would barely turn, so through the sights the devices turn in proportion to
  /// the field of view instead, keeping the aim's feel.
  float DeviceSensitivity() const;
  /// The aim assistance's share of the turn kept this frame (1 for the mouse; AimAssist.h).
  float AimAssistScale() const;
  /// This frame's pull toward the nearest enemy in sight near the centre, degrees of yaw and
  /// pitch, for a moment after the player zooms in (AimAssist.h).
  glm::vec2 ZoomPull();
  static constexpr float kZoomPullSeconds = 0.3f;
  float zoomPullLeft_ = 0;
  bool wasZoomed_ = false;

  Ref<CameraControl> cameraControl_;
  Ref<FPSPlayer> body_;
};

}  // namespace fs
