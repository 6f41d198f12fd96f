// Cost of one frame of the player firing an automatic rifle without pause at 20 targets on the
// combat floor: the rig's per-frame work (input, look, body mover, weapon rig, the weapon's
// trigger, rounds with their hit dispatch and impact marks, and its late aim ray), the physics
// step and the rest of the headless facilities.
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/App.h"
#include "core/Constants.h"
#include "platform/pathmove/PathMover.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/Runtime.h"
#include "player/InputControl.h"
#include "player/PlayerWeapons.h"
#include "player/SmoothMouseLook.h"
#include "player/kit/WeaponBehavior.h"
#include "scenes/prefabs/PlayerPrefab.h"
#include "scenes/prefabs/RangeTargets.h"

namespace {

using namespace fs;

// Keeps the trigger held on an endless clip and sweeps the view across the row of targets.
struct Gunner : Behaviour {
  Ref<PlayerWeapons> weapons;
  Ref<InputControl> input;
  Ref<Transform> camera;
  float t = 0;
  void Update() override {
    t += Time::DeltaTime();
    input->Fire(true);
    if (WeaponBehavior* w = weapons->CurrentWeaponBehaviorComponent.get()) w->bulletsLeft = w->ammo = 1000;
    camera->SetLocalRotation(Euler({-2, 25 * std::sin(t), 0}));
  }
};

void BM_PlayerFireFrame(benchmark::State& state) {
  RuntimeOptions options;
  options.logToFile = false;
  Runtime runtime(options);
  AppOptions app;
  app.headless = true;
  InstallFacilities(runtime, app);
  Constants::gunSelected = 2;  // the automatic carbine
  Constants::levelSelected = 1;
  // The last enemy a level still needs only stops; these all die of every hit.
  Constants::totalEnemies = 100;
  runtime.scenes().Register("Bench", [](Scene&) {
    SceneObject& floor = CreateObject("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>(glm::vec3(100, 1, 100));
    const PlayerRig rig = MakePlayerRig();
    for (int i = 0; i < 20; ++i) {
      // Practice dummies: the rounds' dispatch without the soldiers' own thinking.
      SceneObject& dummy = CreateObject("Dummy");
      dummy.SetLayer(13);
      dummy.SetTag("Flesh");
      const float angle = glm::radians(-25.0f + 2.5f * float(i));
      dummy.transform().SetPosition({15 * std::sin(angle), 1, 15 * std::cos(angle)});
      dummy.AddComponent<CapsuleCollider>(0.35f, 1.6f);
      dummy.AddComponent<PathMover>().playOnStart = false;
      dummy.AddComponent<RangePathEnemy>();
      SceneObject& head = CreateObject("Head", &dummy.transform());
      head.SetLayer(13);
      head.SetTag("Head");
      head.transform().SetLocalPosition({0, 1, 0});
      head.AddComponent<SphereCollider>(0.15f);
    }
    auto& gunner = CreateObject("Gunner").AddComponent<Gunner>();
    gunner.weapons = rig.weapons;
    gunner.input = rig.input;
    gunner.camera = rig.camera->transform();
  });
  runtime.scenes().LoadScene("Bench");
  // Past the start-up scroll: the carbine is in hand and firing.
  for (int i = 0; i < 240; ++i) runtime.Frame(1.0 / 60.0);
  int frames = 0;
  for (auto _ : state) {
    runtime.Frame(1.0 / 60.0);
    ++frames;
  }
  int hits = 0;
  for (RangePathEnemy* dummy : FindObjectsOfType<RangePathEnemy>()) hits += dummy->deaths;
  // Rounds that landed per frame: the carbine fires every 0.11 s, so about 0.15.
  state.counters["hitsPerFrame"] = double(hits) / double(frames + 240);
  state.counters["objects"] = static_cast<double>(runtime.objectCount());
}
BENCHMARK(BM_PlayerFireFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
