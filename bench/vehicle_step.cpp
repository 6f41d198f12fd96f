// Cost of one fixed step of driving: the player's car and a bike (both under way, steering),
// and four AI-driven cars going round a circuit, on a ground with a few dozen static props.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/kits/vehicle/AiDriver.h"
#include "platform/kits/vehicle/CarController.h"
#include "platform/kits/vehicle/MotorbikeController.h"
#include "platform/kits/vehicle/VehicleRigs.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Runtime.h"

namespace {

using namespace fs;

/// Plays the player: throttle to hold a speed and a slow weave of the steering.
struct Weaver : Behaviour {
  Ref<CarController> vehicle;
  float speed = 12;
  float t = 0;
  void FixedUpdate() override {
    t += Time::FixedDeltaTime();
    vehicle->input.throttle = std::clamp((speed - vehicle->forwardSpeed()) * 0.6f, 0.0f, 1.0f);
    vehicle->input.steer = std::sin(t * 0.8f) * 0.4f;
  }
};

void BM_VehicleStep(benchmark::State& state) {
  RuntimeOptions options;
  options.logToFile = false;
  Runtime runtime(options);
  runtime.AddSystem(std::make_unique<PhysicsWorld>());
  runtime.scenes().Register("Bench", [](Scene&) {
    SceneObject& ground = CreateObject("ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>(glm::vec3(1000, 1, 1000));
    for (int i = 0; i < 40; ++i) {
      SceneObject& prop = CreateObject("prop");
      prop.transform().SetPosition({-150.0f + 7.5f * i, 1, 150});
      prop.AddComponent<BoxCollider>(glm::vec3(2));
    }
    WaypointPath& circuit = CreateObject("circuit").AddComponent<WaypointPath>();
    circuit.points = {{0, 0, 0}, {0, 0, 80}, {40, 0, 110}, {80, 0, 80}, {80, 0, 0}, {40, 0, -30}};
    circuit.curved = true;
    circuit.closed = true;
    for (int i = 0; i < 4; ++i) {
      CarController& jeep = CreateCarRig("jeep", {0, 0.45f, 15.0f * i});
      AiDriver& driver = jeep.gameObject().AddComponent<AiDriver>();
      driver.path = circuit;
      driver.speed = 11;
    }
    CarController& car = CreateCarRig("car", {-100, 0.45f, 0});
    CreateObject("player").AddComponent<Weaver>().vehicle = car;
    MotorbikeController& bike = CreateMotorbikeRig("bike", {-100, 0.45f, -100});
    Weaver& rider = CreateObject("rider").AddComponent<Weaver>();
    rider.vehicle = Ref<CarController>(bike);
    rider.speed = 10;
  });
  runtime.scenes().LoadScene("Bench");
  // Under way first: every vehicle rolling, none asleep.
  for (int i = 0; i < 200; ++i) runtime.Frame(Time::FixedDeltaTime());
  // Each frame of 0.02 s runs exactly one fixed step.
  for (auto _ : state) runtime.Frame(Time::FixedDeltaTime());
  state.counters["objects"] = static_cast<double>(runtime.objectCount());
}
BENCHMARK(BM_VehicleStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
