#pragma once
// The rider's controls of the vehicle on its object, read from the input map each frame, the
// same from every input kind: keys and the pad's stick and triggers, and the on-screen
// buttons, which hold the same named inputs while a finger is on them.
//
//   "Throttle" (0..1)  W, up arrow, the pad's right trigger, the on-screen pedal
//   "Brake" (0..1)     S, down arrow, the left trigger; brakes, and at a stand reverses
//   "Steer" (-1..1)    the pad's left stick; "Steer Left" / "Steer Right": A/D, the arrows,
//                      the on-screen arrows
//   "Handbrake"        Space, pad A
//   "Vehicle Fire"     the left mouse button, left Ctrl, pad X: the mounted guns, if any
//   "Vehicle Camera"   C, pad B: chase or cockpit view
//   "Get Off"          F, pad Y: back on foot (where the switcher is at work: not in the
//                      bike and car modes, whose ride ends in the parking bay)
#include <cstdint>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class RCC_CustomeBrakeLights;
class VehicleCamera;
class WheeledVehicle;

class VehicleControls final : public Behaviour {
 public:
  /// The vehicle driven; its own object's when unset.
  Ref<WheeledVehicle> vehicle;
  /// The car's guns (none on the bike) and the camera that follows the vehicle.
  Ref<RCC_CustomeBrakeLights> guns;
  Ref<VehicleCamera> vehicleCamera;

  void Start() override;
  void OnEnable() override;
  void Update() override;
  /// Lets go of every pedal and the guns (the rider got off).
  void OnDisable() override;

 private:
  /// The frame the rider got on: the key press that boarded is not also a get-off.
  int64_t boardedFrame_ = -1;
};

}  // namespace fs
