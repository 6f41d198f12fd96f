#include "scenes/VehicleRigSet.h"

#include <string>

#include "platform/kits/minimap/Minimap.h"
#include "platform/kits/vehicle/MotorbikeController.h"
#include "platform/kits/vehicle/VehicleCamera.h"
#include "platform/object/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Runtime.h"
#include "platform/touch/ShownForTouch.h"
#include "platform/touch/TouchButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonKey.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Widgets.h"
#include "player/PointerCapture.h"
#include "scenes/RiderHarmLinks.h"
#include "scenes/ScreenKit.h"
#include "scenes/prefabs/PlayerPrefab.h"
#include "vehicles/ControllerSwitchingLogic.h"
#include "vehicles/SwitchControllerDetection.h"
#include "vehicles/VehicleControls.h"

namespace fs {
namespace {

using namespace screen;

VehicleCamera& ChaseCamera(const char* name, Transform& vehicle) {
  SceneObject& o = CreateObject(name);
  // The vehicle's camera is the main one while its vehicle is ridden (the on-foot view is put
  // away then).
  o.SetTag("MainCamera");
  o.AddComponent<Camera>().fieldOfView = 65;
  auto& chase = o.AddComponent<VehicleCamera>();
  chase.target = vehicle;
  return chase;
}

// A touch control that holds `input` while a finger is on it, and steps aside for the keys
// and the pad.
Button& Pedal(Transform& hud, const char* name, const char* input, const char* label, glm::vec2 anchor, glm::vec2 at,
              float size, glm::vec4 colour) {
  Button& b = TouchButton::Create(hud, name, input, label, anchor, at, size);
  b.gameObject().AddComponent<ShownForTouch>();
  if (auto* image = b.GetComponent<Image>()) image->color = colour;
  return b;
}

// The layout a phone player expects: steering arrows under the left thumb, the pedals under
// the right, handbrake and fire above them, the view switch at the top.
SceneObject& TouchControls(SceneObject*& fire) {
  Canvas& canvas = CreateCanvas("VehicleControlsUi", 3);
  Transform& hud = canvas.transform();
  const glm::vec4 steer{0.25f, 0.3f, 0.38f, 0.75f}, go{0.2f, 0.55f, 0.25f, 0.8f}, stop{0.6f, 0.2f, 0.18f, 0.8f};
  Pedal(hud, "SteerLeft", "Steer Left", "<", kBottomLeft, {40, 40}, 150, steer);
  Pedal(hud, "SteerRight", "Steer Right", ">", kBottomLeft, {210, 40}, 150, steer);
  Pedal(hud, "Throttle", "Throttle", "GO", kBottomRight, {-40, 40}, 160, go);
  Pedal(hud, "Brake", "Brake", "BRAKE", kBottomRight, {-220, 30}, 130, stop);
  Pedal(hud, "Handbrake", "Handbrake", "HAND", kBottomRight, {-230, 180}, 100, {0.55f, 0.45f, 0.15f, 0.8f});
  fire = &Pedal(hud, "VehicleFire", "Vehicle Fire", "FIRE", kBottomRight, {-60, 220}, 120, {0.75f, 0.35f, 0.1f, 0.85f})
              .gameObject();
  Pedal(hud, "VehicleCamera", "Vehicle Camera", "VIEW", kTopCentre, {0, -20}, 80, steer);
  return canvas.gameObject();
}

Button& SwitchButton(Transform& hud, const char* name, const char* label, glm::vec2 at, const char* key) {
  Button& b = CreateButton(hud, name, label);
  b.rectTransform().Place(kTopRight, at, {200, 70});
  if (key) b.gameObject().AddComponent<ButtonKey>().inputName = key;
  b.gameObject().SetActive(false);
  return b;
}

}  // namespace

VehicleRigSet MakeVehicleRigSet(const PlayerRig& player, Minimap* minimap, glm::vec3 bikeAt, glm::vec3 carAt) {
  VehicleRigSet set;
  set.bikeRig = MakeMotorbike("Bike", bikeAt);
  set.carRig = MakeCar("Car", carAt);
  SceneObject& bike = set.bikeRig.bike->gameObject();
  SceneObject& car = set.carRig.car->gameObject();
  set.bikeCamera = &ChaseCamera("BikeCamera", bike.transform());
  set.bikeCamera->distance = 4.5f;
  set.bikeCamera->height = 1.8f;
  set.carCamera = &ChaseCamera("CarCamera", car.transform());
  set.bikeRig.controls->vehicleCamera = *set.bikeCamera;
  set.carRig.controls->vehicleCamera = *set.carCamera;
  // Riding is play as walking is: the pointer is held (the mouse fires the car's guns, never
  // a screen button it drifted onto) and given back for the same screens as on foot.
  for (SceneObject* vehicle : {&bike, &car}) {
    auto& capture = vehicle->AddComponent<PointerCapture>();
    capture.screenWantsPointer = [onFoot = Ref<PointerCapture>(player.pointer)] {
      return onFoot && onFoot->screenWantsPointer && onFoot->screenWantsPointer();
    };
  }
  set.controls = &TouchControls(set.fireButton);
  // The fire button belongs to the car: it comes and goes with the car.
  Canvas& carHud = CreateCanvas("CarControlsUi", 3);
  carHud.transform().SetParent(&car.transform(), false);
  set.fireButton->transform().SetParent(&carHud.transform(), false);

  // The switch buttons and the parking fill, on a canvas of their own that is always there:
  // above the mission HUD (8), whose look pad spans the right half where the buttons sit, and
  // below the mission's outcome and dialogue canvases (10 and up).
  Canvas& canvas = CreateCanvas("VehicleSwitchUi", 9);
  Transform& hud = canvas.transform();
  auto& switcher = CreateObject("ControllerSwitchingLogic").AddComponent<ControllerSwitchingLogic>();
  set.switcher = &switcher;
  switcher.switchToBike_Button = SwitchButton(hud, "SwitchToBike", "RIDE BIKE", {-20, -120}, "Board").gameObject();
  switcher.switchToCar_Button = SwitchButton(hud, "SwitchToCar", "DRIVE CAR", {-20, -120}, "Board").gameObject();
  switcher.switchToRFPS_Button = SwitchButton(hud, "SwitchToRFPS", "GET OFF", {-20, -120}, nullptr).gameObject();
  const Ref<ControllerSwitchingLogic> s(&switcher);
  switcher.switchToBike_Button->GetComponent<Button>()->onClick.AddListener([s] {
    if (s) s->SwitchToBike();
  });
  switcher.switchToCar_Button->GetComponent<Button>()->onClick.AddListener([s] {
    if (s) s->SwitchToCar();
  });
  switcher.switchToRFPS_Button->GetComponent<Button>()->onClick.AddListener([s] {
    if (s) s->SwitchToRFPS();
  });
  Image& parking = CreateImage(hud, "ParkingImage", {0.25f, 0.85f, 0.35f, 0.9f}, Image::Shape::Circle);
  parking.type = Image::Type::Filled;
  parking.fillMethod = Image::FillMethod::Radial360;
  parking.fillAmount = 0;
  parking.raycastTarget = false;
  parking.rectTransform().Place(kCentre, {0, 90}, {120, 120});
  set.parkingImage = &parking.gameObject();

  SwitchControllerDetection& parkingDetector = *set.bikeRig.parking;
  parkingDetector.parkingImage = parking;
  parkingDetector.bl_MiniMap_Script = minimap;
  parkingDetector.fpsPlayer = player.body->transform();

  switcher.rfps_GameObjects = {player.root, player.body};
  switcher.bike_GameObjects = {bike, set.bikeCamera->gameObject(), *set.controls};
  switcher.car_GameObjects = {car, set.carCamera->gameObject(), *set.controls};
  switcher.realBike = bike.transform();
  switcher.realCar = car.transform();
  switcher.fpsPlayer = player.body->transform();
  LinkRiderHarm(player, bike);
  LinkRiderHarm(player, car);
  for (const Ref<SceneObject>& o : switcher.bike_GameObjects) o->SetActive(false);
  for (const Ref<SceneObject>& o : switcher.car_GameObjects) o->SetActive(false);
  return set;
}

}  // namespace fs
