// One simulated frame of a level where every soldier is alerted and firing at the player:
// 10, 30 and 100 soldiers in rings around him. Reports the median and 99th percentile frame
// cost (the mean mixes in the frames where every soldier's routines tick at once), by the wall
// clock and by the thread's CPU time, which preemption on a shared machine leaves out.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "HeadlessBench.h"
#include "app/App.h"
#include "npc/AI.h"
#include "npc/kit/NPCAttack.h"
#include "npc/kit/NPCRegistry.h"
#include "npc/kit/PlayerLink.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavMeshSystem.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"
#include "player/kit/FPSPlayer.h"
#include "scenes/prefabs/Soldier.h"

namespace {

using fs::bench::kFrame;
using fs::bench::Percentile;

void NpcFrame(benchmark::State& state) {
  const int soldiers = int(state.range(0));
  const std::unique_ptr<fs::Runtime> owned = fs::bench::HeadlessRuntime("fs_bench_npc_" + std::to_string(soldiers));
  fs::Runtime& runtime = *owned;

  // 1. The level: a floor, the registry and the player, who never dies.
  fs::SceneObject& floor = fs::CreateObject("Floor");
  floor.transform().SetPosition({0, -0.5f, 0});
  floor.AddComponent<fs::BoxCollider>(glm::vec3(120, 1, 120));
  fs::NavMeshSystem::Current()->Bake();
  fs::CreateObject("NPC Manager").AddComponent<fs::NPCRegistry>();
  fs::SceneObject& body = fs::CreateObject("FPSPlayer");
  body.transform().SetPosition({0, 1, 0});
  auto& player = body.AddComponent<fs::FPSPlayer>();
  player.hitPoints = 1e12f;
  body.AddComponent<fs::CapsuleCollider>(0.4f, 2.0f);
  auto& link = body.AddComponent<fs::PlayerLink>();
  link.hasWeapon = true;

  // 2. Soldiers in rings of 30, 8 to 14 m out, facing the player.
  std::vector<fs::Ref<fs::AI>> ais;
  for (int i = 0; i < soldiers; ++i) {
    const float radius = 8.0f + 2.0f * float(i / 30);
    const float angle = 6.2831853f * (float(i % 30) + 0.5f * float(i / 30)) / 30.0f;
    // Stray shots hit the soldiers in front; they must live through the run.
    fs::SceneObject& s = fs::BuildSoldier({.hitPoints = 1e9f});
    s.transform().SetPositionAndRotation({radius * std::sin(angle), 0, radius * std::cos(angle)},
                                         fs::Euler({0, glm::degrees(angle) + 180, 0}));
    ais.emplace_back(s.GetComponent<fs::AI>());
  }
  // 3. He keeps firing, so every soldier has heard him; a few seconds bring them all to arms.
  auto frame = [&] {
    link.shootStartTime = fs::Time::time();
    runtime.Frame(kFrame);
  };
  for (int f = 0; f < 60 * 4; ++f) frame();

  std::vector<double> ms, cpu;
  for (auto _ : state) {
    const double c0 = fs::bench::ThreadCpuMs();
    const auto t0 = std::chrono::steady_clock::now();
    frame();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    cpu.push_back(fs::bench::ThreadCpuMs() - c0);
  }
  int alerted = 0, shots = 0;
  for (const fs::Ref<fs::AI>& ai : ais) {
    alerted += ai->heardPlayer || ai->targetVisible;
    shots += ai->NPCAttackComponent->shotsFired();
  }
  state.counters["median_ms"] = Percentile(ms, 0.5);
  state.counters["p99_ms"] = Percentile(ms, 0.99);
  state.counters["cpu_median_ms"] = Percentile(cpu, 0.5);
  state.counters["alerted"] = alerted;
  state.counters["shots"] = shots;
  fs::Log::ClearRecent();
  std::filesystem::remove_all(runtime.options().dataDirectory);
}

BENCHMARK(NpcFrame)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1200);

}  // namespace

BENCHMARK_MAIN();
