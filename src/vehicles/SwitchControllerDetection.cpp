/*
 * Trigger contacts set the state and Update acts on it: a bay raises `isParking`, the fill then
 * grows frame by frame, and a full image leads to Park, which latches `isParked`. Contact with the
 * player goes instead to the shared ControllerSwitchingLogic instance, which gets its button shown
 * and `tempVehicleHolder` set on entry. Both handlers test for a bay first and return, so a bay
 * never reaches the boarding part.
 */
#include "vehicles/SwitchControllerDetection.h"

#include "platform/kits/minimap/Minimap.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "vehicles/ControllerSwitchingLogic.h"

namespace fs {

bool SwitchControllerDetection::IsRiddenBike() const {
  return controllerType == ControllerType::Bike && gameObject().CompareTag("Bike");
}

bool SwitchControllerDetection::Parks() const { return parksInBays || IsRiddenBike(); }

void SwitchControllerDetection::OnEnable() {
  if (IsRiddenBike() && bl_MiniMap_Script) bl_MiniMap_Script->SetTarget(&transform());
}

// Compares the target first, so a map that already follows something else is left alone.
void SwitchControllerDetection::OnDisable() {
  // Put away (the rider got off): the map follows the player on foot, not a hidden bike.
  if (IsRiddenBike() && bl_MiniMap_Script && bl_MiniMap_Script->target() == &transform()) {
    bl_MiniMap_Script->SetTarget(fpsPlayer.get());
  }
}

void SwitchControllerDetection::OnTriggerEnter(Collider& other) {
  SceneObject& o = other.gameObject();
  if (Parks() && o.CompareTag("RFPSTRIGGER")) {
    isParking = true;
    if (!parkingTrigger) parkingTrigger = o;
    return;
  }
  ControllerSwitchingLogic* s = ControllerSwitchingLogic::instance.get();
  if (!s || !o.CompareTag("Player")) return;
  if (controllerType == ControllerType::Bike && s->isRFPS_Controller && !s->isBike_Controller) {
    if (s->switchToBike_Button) s->switchToBike_Button->SetActive(true);
    s->tempVehicleHolder = gameObject();
  }
  if (controllerType == ControllerType::Car && s->isRFPS_Controller && !s->isCar_Controller) {
    if (s->switchToCar_Button) s->switchToCar_Button->SetActive(true);
    s->tempVehicleHolder = gameObject();
  }
}

void SwitchControllerDetection::OnTriggerExit(Collider& other) {
  SceneObject& o = other.gameObject();
  if (Parks() && o.CompareTag("RFPSTRIGGER")) {
    isParking = false;
    // Empties the image, so a broken-off stay counts for nothing and the next starts from zero.
    if (parkingImage) parkingImage->fillAmount = 0;
    return;
  }
  ControllerSwitchingLogic* s = ControllerSwitchingLogic::instance.get();
  if (!s || !o.CompareTag("Player")) return;
  for (const Ref<SceneObject>* button : {&s->switchToBike_Button, &s->switchToCar_Button}) {
    if (*button && (*button)->activeSelf()) {
      (*button)->SetActive(false);
      s->tempVehicleHolder = nullptr;
    }
  }
}

void SwitchControllerDetection::Update() {
  if (!isParking || isParked || !parkingImage) return;
  // At the default 0.35 per second an empty image fills in about 2.9 seconds (1 / 0.35).
  parkingImage->fillAmount += parkingImageFillSpeed * Time::DeltaTime();
  if (parkingImage->fillAmount >= 1) Park();
}

// Relies on Update having checked `parkingImage`. `isParked` is set before `onParked` runs, which
// keeps Update from parking again.
void SwitchControllerDetection::Park() {
  isParked = true;
  parkingImage->gameObject().SetActive(false);
  if (parkingTrigger) parkingTrigger->SetActive(false);
  onParked.Invoke();
  if (bl_MiniMap_Script) bl_MiniMap_Script->SetTarget(fpsPlayer.get());
}

}  // namespace fs
