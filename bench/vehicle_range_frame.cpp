// Cost of one frame of the game's vehicles as scenes build them: the player's car and bike
// under way with their models, brake lights and controls, and four enemy jeeps with three
// riding soldiers each going round a circuit, their tyres turning and held upright. Each
// frame of 0.02 s runs exactly one fixed step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "app/App.h"
#include "npc/kit/NPCRegistry.h"
#include "platform/input/Input.h"
#include "platform/pathmove/WaypointPath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"
#include "scenes/prefabs/CarPrefab.h"
#include "scenes/prefabs/JeepPrefab.h"
#include "scenes/prefabs/MotorbikePrefab.h"

namespace {

using namespace fs;

void BM_VehicleRangeFrame(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "fs_bench_vehicle_range";
  std::filesystem::create_directories(dir);
  RuntimeOptions options;
  options.dataDirectory = dir;
  options.logToFile = false;
  Runtime runtime(options);
  AppOptions app;
  app.headless = true;
  InstallFacilities(runtime, app);
  runtime.scenes().Register("Bench", [](Scene&) {
    SceneObject& ground = CreateObject("ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>(glm::vec3(1000, 1, 1000));
    CreateObject("NPC Manager").AddComponent<NPCRegistry>();
    WaypointPath& circuit = CreateObject("circuit").AddComponent<WaypointPath>();
    circuit.points = {{0, 0, 0}, {0, 0, 80}, {40, 0, 110}, {80, 0, 80}, {80, 0, 0}, {40, 0, -30}};
    circuit.curved = true;
    circuit.closed = true;
    for (int i = 0; i < 4; ++i) MakeJeep(circuit, {0, 0.6f, 15.0f * i}, glm::quat(1, 0, 0, 0), 3, 11);
    MakeCar("car", {-100, 0.6f, 0});
    MakeMotorbike("bike", {-100, 0.6f, -100});
  });
  runtime.scenes().LoadScene("Bench");
  // Both ridden vehicles take the throttle and a slow weave, through the input map.
  ScriptedInput& in = Input::Scripted();
  float t = 0;
  auto drive = [&] {
    t += Time::FixedDeltaTime();
    in.SetAxis("Throttle", 0.6f);
    in.SetAxis("Steer", std::sin(t * 0.8f) * 0.4f);
    runtime.Frame(Time::FixedDeltaTime());
  };
  for (int i = 0; i < 200; ++i) drive();
  for (auto _ : state) drive();
  state.counters["objects"] = static_cast<double>(runtime.objectCount());
}
BENCHMARK(BM_VehicleRangeFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
