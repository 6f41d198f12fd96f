// One simulated frame of the zombie mode: the handler keeps its zombies alive at spawn points in
// a ring 30 to 40 m round the player, and they walk to him over the navigation mesh and strike.
// 3 zombies (the mode's own number) and a horde of 100. Reports the median and 99th percentile
// frame cost over the zombies' approach and their attack.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <vector>

#include "HeadlessBench.h"
#include "app/App.h"
#include "modes/ModeLinks.h"
#include "modes/ZombieController.h"
#include "modes/ZombieModeHandler.h"
#include "modes/ZombieSpawnPointDetector.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavMeshSystem.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/Runtime.h"
#include "scenes/prefabs/ZombiePrefab.h"

namespace {

using fs::bench::kFrame;
using fs::bench::Percentile;

void ZombieFrame(benchmark::State& state) {
  const int zombies = int(state.range(0));
  const std::unique_ptr<fs::Runtime> owned = fs::bench::HeadlessRuntime("fs_bench_zombie_" + std::to_string(zombies));
  fs::Runtime& runtime = *owned;

  // 1. The place and the player, whom no strike kills.
  fs::SceneObject& floor = fs::CreateObject("Floor");
  floor.transform().SetPosition({0, -0.5f, 0});
  floor.AddComponent<fs::BoxCollider>(glm::vec3(120, 1, 120));
  fs::NavMeshSystem::Current()->Bake();
  fs::SceneObject& body = fs::CreateObject("Player");
  body.SetTag("Player");
  body.AddComponent<fs::CapsuleCollider>(0.4f, 2.0f, fs::CapsuleCollider::Axis::Y, glm::vec3(0, 1, 0));
  auto& links = fs::CreateObject("ModeLinks").AddComponent<fs::ModeLinks>();
  links.player = body.transform();
  int strikes = 0;
  links.damagePlayer = [&strikes](const fs::Hit&) { ++strikes; };

  // 2. A spawn point for every zombie on the ring, all within the detector's reach.
  for (int i = 0; i < zombies; ++i) {
    const float angle = 6.2831853f * float(i) / float(zombies);
    const float radius = 30.0f + 10.0f * float(i % 3) / 2.0f;
    fs::SceneObject& point = fs::CreateObject("ZombieSpawnPoint");
    point.SetTag(fs::ZombieSpawnPointDetector::kSpawnPointTag);
    point.transform().SetPosition({radius * std::sin(angle), 0, radius * std::cos(angle)});
    point.AddComponent<fs::SphereCollider>(0.5f).SetTrigger(true);
  }
  fs::SceneObject& detectorObject = fs::CreateObject("ZombieSpawnPointDetector");
  detectorObject.AddComponent<fs::BoxCollider>(glm::vec3(100, 20, 100)).SetTrigger(true);
  detectorObject.AddComponent<fs::ZombieSpawnPointDetector>().totalSpawnPoints = zombies - 1;
  auto& handler = fs::CreateObject("ZombieModeHandler").AddComponent<fs::ZombieModeHandler>();
  handler.zombies = fs::ZombieTemplates();
  handler.totalZombiesToSpawn = zombies;
  handler.reInstantiate_Time = 0;

  // 3. Until every zombie is out.
  for (int f = 0; f < 60 * 10 && handler.alive() < zombies; ++f) runtime.Frame(kFrame);

  std::vector<double> ms;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    runtime.Frame(kFrame);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  int attacking = 0;
  for (const fs::ZombieController* z : fs::FindObjectsOfType<fs::ZombieController>()) attacking += z->isAttacking;
  state.counters["median_ms"] = Percentile(ms, 0.5);
  state.counters["p99_ms"] = Percentile(ms, 0.99);
  state.counters["alive"] = handler.alive();
  state.counters["attacking"] = attacking;
  state.counters["strikes"] = strikes;
  fs::Log::ClearRecent();
  std::filesystem::remove_all(runtime.options().dataDirectory);
}

BENCHMARK(ZombieFrame)->Arg(3)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1500);

}  // namespace

BENCHMARK_MAIN();
