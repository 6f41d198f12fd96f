#include "vehicles/ControllerSwitchingLogic.h"

#include "platform/input/Input.h"
#include "platform/kits/minimap/MinimapItem.h"
#include "platform/object/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace fs {
namespace {

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
  for (const auto& o : objects) {
    if (o) o->SetActive(active);
  }
}

void Show(const Ref<SceneObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

void ControllerSwitchingLogic::Start() {
  instance = this;
  SetFlags(Controller::Foot);
  switch (Prefs::GetInt("ChapterSelected")) {
    case 5:
    case 6:
      // The bike and car modes ride from the start; the level controller runs the ride.
      Show(bikeCar_SpawnPoints, false);
      if (switchToBike_Button) {
        if (auto* image = switchToBike_Button->GetComponent<Image>()) image->SetEnabled(false);
        if (auto* button = switchToBike_Button->GetComponent<Button>()) button->SetEnabled(false);
      }
      gameObject().SetActive(false);
      return;
    case 3:
      StartRoutine("Wait", Wait());
      SetAllActive(rfps_GameObjects, true);
      SetAllActive(bike_GameObjects, false);
      return;
    case 4:
      Show(bikeCar_SpawnPoints, false);
      SetAllActive(rfps_GameObjects, true);
      SetAllActive(bike_GameObjects, false);
      return;
    default:
      return;  // the story chapters keep the scene as built
  }
}

void ControllerSwitchingLogic::Update() {
  // The mount key works from foot only: in a vehicle Space is the handbrake.
  if (isRFPS_Controller && Input::GetKeyDown(KeyCode::Space)) SwitchToBike();
}

Routine ControllerSwitchingLogic::Wait() {
  co_await Seconds(1.5);
  Show(bikeCar_SpawnPoints, true);
}

void ControllerSwitchingLogic::Fade() {
  if (!fader) return;
  // Showing it again restarts its fade.
  fader->SetActive(false);
  fader->SetActive(true);
}

void ControllerSwitchingLogic::SetFlags(Controller controller) {
  isRFPS_Controller = controller == Controller::Foot;
  isBike_Controller = controller == Controller::Bike;
  isCar_Controller = controller == Controller::Car;
}

void ControllerSwitchingLogic::SwitchToBike() { Board(Controller::Bike); }
void ControllerSwitchingLogic::SwitchToCar() { Board(Controller::Car); }

void ControllerSwitchingLogic::Board(Controller controller) {
  const bool bike = controller == Controller::Bike;
  // 1. Fade, 2. flags and buttons.
  Fade();
  SetFlags(controller);
  Show(switchToRFPS_Button, true);
  Show(switchToBike_Button, false);
  Show(switchToCar_Button, false);
  const Ref<Transform>& vehicle = bike ? realBike : realCar;
  // 3. The vehicle takes the parked one's place (the car drops onto it from above).
  if (tempVehicleHolder) {
    Transform& parked = tempVehicleHolder->transform();
    tempVehicleHolder->SetActive(false);
    tempVehicleHolder_Position = parked.position();
    tempVehicleHolder_Rotation = parked.rotation();
    if (vehicle) {
      const glm::vec3 lift = bike ? glm::vec3(0) : glm::vec3(0, kCarDropHeight, 0);
      vehicle->SetPositionAndRotation(tempVehicleHolder_Position + lift, tempVehicleHolder_Rotation);
    }
  }
  // 4. The controller sets, 5. the vehicle in use.
  SetAllActive(rfps_GameObjects, false);
  SetAllActive(bike ? bike_GameObjects : car_GameObjects, true);
  activeVehicle = vehicle;
}

void ControllerSwitchingLogic::SwitchToRFPS() {
  // 1. Fade, flags, buttons.
  Fade();
  SetFlags(Controller::Foot);
  Show(switchToRFPS_Button, false);
  Show(switchToBike_Button, false);
  Show(switchToCar_Button, false);
  // 2. The player stands up beside (above) the vehicle where it was left.
  if (activeVehicle && fpsPlayer) {
    const Transform& v = *activeVehicle;
    fpsPlayer->SetPositionAndRotation(v.position() + glm::vec3(0, kGetOffHeight, 0), v.rotation());
  }
  // 3. The parked vehicle comes back where it stood.
  if (tempVehicleHolder) {
    tempVehicleHolder->transform().SetPositionAndRotation(tempVehicleHolder_Position, tempVehicleHolder_Rotation);
    tempVehicleHolder->SetActive(true);
    if (auto* item = tempVehicleHolder->GetComponent<MinimapItem>()) item->Show();
  }
  // 4. The controller sets.
  SetAllActive(bike_GameObjects, false);
  SetAllActive(car_GameObjects, false);
  SetAllActive(rfps_GameObjects, true);
}

}  // namespace fs
