#pragma once
// Switches the player between on-foot, bike and car control: which sets of scene objects are
// active, which boarding buttons show, where the vehicle stands when boarded and where the
// player stands after getting off. One per mission scene, reachable through `instance`.
//
// On foot ⇄ bike and on foot ⇄ car only: the boarding buttons show on foot, and the mount key
// (Space) mounts only from foot. The riding itself is the vehicle kit's.
//
// Units: metres.
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/routine/Routine.h"

namespace fs {

class SceneObject;
class Transform;

class ControllerSwitchingLogic final : public Behaviour {
 public:
  static inline Ref<ControllerSwitchingLogic> instance;

  /// Holder of the boardable (parked) vehicles.
  Ref<SceneObject> bikeCar_SpawnPoints;
  /// Everything of the on-foot, bike and car controllers.
  std::vector<Ref<SceneObject>> rfps_GameObjects;
  std::vector<Ref<SceneObject>> bike_GameObjects;
  std::vector<Ref<SceneObject>> car_GameObjects;
  Ref<SceneObject> switchToRFPS_Button;
  Ref<SceneObject> switchToBike_Button;
  Ref<SceneObject> switchToCar_Button;
  Ref<Transform> realBike;
  Ref<Transform> realCar;
  /// The level's fade overlay and the on-foot player body, set by the scene builder (they
  /// belong to the level controller and the mission controller above this folder).
  Ref<SceneObject> fader;
  Ref<Transform> fpsPlayer;

  /// Runtime: the parked vehicle the player stands at, and its pose when boarded.
  Ref<SceneObject> tempVehicleHolder;
  Ref<Transform> activeVehicle;
  bool isRFPS_Controller = true;
  bool isBike_Controller = false;
  bool isCar_Controller = false;
  glm::vec3 tempVehicleHolder_Position{0};
  glm::quat tempVehicleHolder_Rotation{1, 0, 0, 0};

  /// Metres above the parked vehicle the car is put (it drops onto its wheels).
  static constexpr float kCarDropHeight = 8;
  /// Metres above the vehicle the player is put on getting off.
  static constexpr float kGetOffHeight = 2;

  void Start() override;
  void Update() override;

  void SwitchToBike();
  void SwitchToCar();
  void SwitchToRFPS();
  /// Free mode: the parked vehicles appear a moment after the start.
  Routine Wait();

 private:
  enum class Controller { Foot, Bike, Car };
  void Board(Controller controller);
  void Fade();
  void SetFlags(Controller controller);
};

}  // namespace fs
