#pragma once
// Game tests on the vehicle range: the real scene with its physics, the player on foot
// between the parked bike and car, driven through the input map's named inputs as a player's
// keys, pad or fingers would.
#include <gtest/gtest.h>

#include <functional>

#include "core/Constants.h"
#include "platform/input/Input.h"
#include "platform/kits/vehicle/CarController.h"
#include "platform/kits/vehicle/MotorbikeController.h"
#include "platform/object/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "scenes/VehicleRange.h"
#include "support/GameTest.h"
#include "vehicles/ControllerSwitchingLogic.h"
#include "vehicles/SwitchControllerDetection.h"

namespace fs::test {

class VehicleRangeTest : public GameTest {
 protected:
  /// Loads the range as the mode `mode` (the preference "ChapterSelected") would find it.
  void Open(int mode = 0) {
    Constants::ResetSession();
    Prefs::SetInt("ChapterSelected", mode);
    Load("VehicleRange");
    StepFrames(2);
  }
  ControllerSwitchingLogic& switcher() { return *ControllerSwitchingLogic::instance; }
  SceneObject& body() { return switcher().fpsPlayer->gameObject(); }
  SceneObject& parked(bool bike) {
    Transform* t = switcher().bikeCar_SpawnPoints->transform().Find(bike ? "ParkedBike" : "ParkedCar");
    EXPECT_TRUE(t);
    return t->gameObject();
  }
  /// The boarding and get-off buttons, and the driving controls (which may be inactive).
  SceneObject& button(const char* name) {
    ControllerSwitchingLogic& s = switcher();
    for (const Ref<SceneObject>& b : {s.switchToBike_Button, s.switchToCar_Button, s.switchToRFPS_Button}) {
      if (b->name() == name) return *b;
    }
    ADD_FAILURE() << name;
    return *s.switchToRFPS_Button;
  }
  SceneObject& drivingControls() { return *switcher().bike_GameObjects.back(); }
  CarController& car() { return *switcher().realCar->gameObject().GetComponent<CarController>(); }
  MotorbikeController& bike() { return *switcher().realBike->gameObject().GetComponent<MotorbikeController>(); }
  /// Puts the on-foot player at `feet` and lets the triggers see him.
  void WalkTo(glm::vec3 feet) {
    body().transform().SetPosition(feet + glm::vec3(0, 0.05f, 0));
    StepFrames(3);
  }
  /// A press of a named input for one frame (a key, a pad button or a finger on its button).
  void Tap(const char* input) {
    Input::Scripted().HoldButton(input);
    StepFrames(1);
    Input::Scripted().ReleaseButton(input);
    StepFrames(1);
  }
  /// Runs frames for up to `seconds`, stopping early when `more` returns false.
  void Drive(double seconds, const std::function<bool()>& more) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5);
    for (int i = 0; i < frames && more(); ++i) StepFrames(1);
  }
  /// Opens the range and boards the parked bike or car from foot, then lets it settle for
  /// `settle` seconds (the car drops onto its wheels). Check `switcher()` for the outcome.
  void OpenAndBoard(bool bike, double settle) {
    Open();
    WalkTo(bike ? kRangeParkedBike + glm::vec3(1, 0, 0) : kRangeParkedCar + glm::vec3(1.5f, 0, 0));
    Tap("Board");
    Step(settle);
  }
  /// Exactly one controller is active.
  void ExpectOneController() {
    EXPECT_EQ(int(switcher().isRFPS_Controller) + int(switcher().isBike_Controller) + int(switcher().isCar_Controller), 1);
  }
};

}  // namespace fs::test
