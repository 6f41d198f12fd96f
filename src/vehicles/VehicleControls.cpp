/*
 * Turns named inputs into the vehicle's `input`, gun calls, view changes and the request to get
 * off, polled once per frame. What is held must be released in OnDisable, because Update no longer
 * runs then to overwrite it.
 */
#include "vehicles/VehicleControls.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/kits/vehicle/VehicleCamera.h"
#include "platform/kits/vehicle/WheeledVehicle.h"
#include "platform/object/SceneObject.h"
#include "platform/time/Time.h"
#include "vehicles/ControllerSwitchingLogic.h"
#include "vehicles/RCC_CustomeBrakeLights.h"

namespace fs {

void VehicleControls::Start() {
  if (!vehicle) vehicle = GetComponent<WheeledVehicle>();
}

void VehicleControls::OnEnable() { boardedFrame_ = Time::FrameCount(); }

void VehicleControls::Update() {
  if (vehicle) {
    VehicleInput& in = vehicle->input;
    in.throttle = std::clamp(Input::GetAxisRaw("Throttle"), 0.0f, 1.0f);
    in.brake = std::clamp(Input::GetAxisRaw("Brake"), 0.0f, 1.0f);
    const float buttons = (Input::GetButton("Steer Right") ? 1.0f : 0.0f) - (Input::GetButton("Steer Left") ? 1.0f : 0.0f);
    // Stick and buttons add up before the clamp: 0.6 with "Steer Right" gives 1.6, cut to 1, while
    // both buttons together cancel out.
    in.steer = std::clamp(Input::GetAxisRaw("Steer") + buttons, -1.0f, 1.0f);
    in.handbrake = Input::GetButton("Handbrake") ? 1.0f : 0.0f;
  }
  if (guns) {
    // The guns hear only of the press and the release, not of the frames between.
    if (Input::GetButtonDown("Vehicle Fire")) guns->Shoot(true);
    if (Input::GetButtonUp("Vehicle Fire")) guns->Shoot(false);
  }
  if (vehicleCamera && Input::GetButtonDown("Vehicle Camera")) vehicleCamera->ToggleView();
  // In the bike and car modes the switcher has put itself away: the ride ends by parking only.
  ControllerSwitchingLogic* switcher = ControllerSwitchingLogic::instance.get();
  if (switcher && switcher->isActiveAndEnabled() && Time::FrameCount() != boardedFrame_ &&
      Input::GetButtonDown("Get Off")) {
    switcher->SwitchToRFPS();
  }
}

void VehicleControls::OnDisable() {
  // Without this the last throttle and steering written would stay in `input`.
  if (vehicle) vehicle->input = VehicleInput{};
  if (guns) guns->Shoot(false);
}

}  // namespace fs
