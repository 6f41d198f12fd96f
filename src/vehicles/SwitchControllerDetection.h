#pragma once
// Sits on a vehicle the player can board, in one of two roles:
//   - on a parked vehicle, with a trigger the on-foot player (tag "Player") walks into: the
//     vehicle's boarding button shows while he stands in it, and the switcher learns which
//     parked vehicle to take the place of;
//   - on the ridden bike (tag "Bike"): the minimap follows the bike while it is ridden (and the
//     on-foot player again when it is put away), and held inside a parking
//     bay (a trigger tagged "RFPSTRIGGER") the radial `parkingImage` fills; full, the bay
//     closes and `onParked` hands the player back to foot (the scene builder connects it to
//     the level controller, or to the switcher where there is none), and the minimap follows
//     the on-foot player again.
//
// Units: seconds (game time); fill is 0..1.
#include "platform/event/Event.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Image;
class Minimap;
class SceneObject;
class Transform;

enum class ControllerType { Bike = 0, Car = 1 };

class SwitchControllerDetection final : public Behaviour {
 public:
  Ref<Minimap> bl_MiniMap_Script;
  Ref<Image> parkingImage;
  /// Fill per second.
  float parkingImageFillSpeed = 0.35f;
  ControllerType controllerType = ControllerType::Bike;
  /// The on-foot player the minimap follows again after parking.
  Ref<Transform> fpsPlayer;
  /// A ridden car that ends its ride in a bay as the bike does (the car mode's levels that
  /// are finished on foot).
  bool parksInBays = false;
  /// Raised once when parking completes.
  Event<> onParked;

  /// Runtime.
  bool isParking = false;
  bool isParked = false;
  Ref<SceneObject> parkingTrigger;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  bool IsRiddenBike() const;
  bool Parks() const;
  void Park();
};

}  // namespace fs
