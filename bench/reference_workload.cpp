// The reference simulation workload: 30 navigation agents on a baked mesh among 100 boxes, and
// 300 ray casts and one physics step a frame. Prints the bake time on stderr and one JSON line
// of frame-cost percentiles on stdout.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMeshSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Runtime.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kGrid = 100;          // cells along each axis
constexpr int kBoxes = 100;
constexpr int kAgents = 30;
constexpr int kRaysPerAgent = 10;
constexpr int kWarmUpFrames = 60;
constexpr int kTimedFrames = 600;
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kArrival = 0.6f;    // metres in x-z
// Sum over the boxes of placement number times cell index, checked in main with the first agent
// seed before anything is timed.
constexpr uint64_t kLayoutChecksum = 23326556;
constexpr uint32_t kFirstAgentSeed = 1895499785u;

/// The workload's generator: a 32-bit linear congruential stream.
struct Lcg {
  uint32_t state;
  // Unsigned overflow wraps, so the stream is modulo 2^32 and repeats exactly from the same seed.
  uint32_t Next() { return state = 1664525u * state + 1013904223u; }
  // Uses the high 16 bits, because the low bits of such a generator repeat with short periods. n
  // must be positive and at most 65536.
  int NextInt(int n) { return static_cast<int>((Next() >> 16) % static_cast<uint32_t>(n)); }
};

// Cells are 2 m wide, so indices 0 to 99 give centres from -99 to 99 and the grid exactly covers
// the 200 m ground.
glm::vec3 CellCentre(int ix, int iz) { return {2.0f * ix - 99, 0, 2.0f * iz - 99}; }

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Takes a copy, so sorting leaves the caller's samples in frame order. Ranks count from 1: 600
// samples at p 0.99 give rank 594, index 593. v must not be empty.
double NearestRank(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  const size_t rank = static_cast<size_t>(std::ceil(p * static_cast<double>(v.size())));
  return v[std::clamp<size_t>(rank, 1, v.size()) - 1];
}

// The pointers are borrowed from the scene object's components. Each walker has its own stream, so
// when one agent arrives does not change where the others go.
struct Walker {
  fs::NavAgent* agent;
  fs::Collider* body;
  Lcg stream;
  glm::vec3 target;
};

}  // namespace

int main() {
  fs::RuntimeOptions options;
  options.logToFile = false;
  fs::Runtime runtime(options);
  auto& world = runtime.AddSystem(std::make_unique<fs::PhysicsWorld>());
  auto& nav = runtime.AddSystem(std::make_unique<fs::NavMeshSystem>());

  // 1. The level: the ground and 100 boxes placed by the layout generator.
  fs::SceneObject& ground = fs::CreateObject("ground");
  ground.transform().SetPosition({0, -0.5f, 0});
  ground.AddComponent<fs::BoxCollider>(glm::vec3(200, 1, 200));
  Lcg layout{42};
  std::vector<bool> occupied(kGrid * kGrid, false);
  uint64_t checksum = 0;
  // k advances only when a box is placed; a rejected cell still uses up two numbers of the stream.
  for (int k = 0; k < kBoxes;) {
    const int ix = layout.NextInt(kGrid);
    const int iz = layout.NextInt(kGrid);
    if (occupied[iz * kGrid + ix]) continue;
    const int x0 = 2 * ix - 100, z0 = 2 * iz - 100;
    // The point of the cell nearest the origin; cells closer than 5 m are refused to leave room
    // for the agents. Cell (52, 51) has its nearest point at (4, 2), and 16 + 4 is under 25, so it
    // is skipped.
    const int nx = std::clamp(0, x0, x0 + 2), nz = std::clamp(0, z0, z0 + 2);
    if (nx * nx + nz * nz < 25) continue;
    occupied[iz * kGrid + ix] = true;
    // Weighting by k + 1 makes the sum depend on the order of placement as well as on the cells.
    checksum += static_cast<uint64_t>(k + 1) * static_cast<uint64_t>(iz * 100 + ix);
    fs::SceneObject& box = fs::CreateObject("box");
    box.transform().SetPosition(CellCentre(ix, iz) + glm::vec3(0, 1.5f, 0));
    box.AddComponent<fs::BoxCollider>(glm::vec3(2, 3, 2));
    ++k;
  }
  std::vector<uint32_t> agentSeed(kAgents);
  // Drawn from the stream after the boxes, so the seeds also depend on how many cells were
  // rejected.
  for (uint32_t& s : agentSeed) s = layout.Next();
  if (checksum != kLayoutChecksum || agentSeed[0] != kFirstAgentSeed) {
    std::fprintf(stderr, "layout mismatch: checksum %llu (want %llu), agent_seed[0] %u (want %u)\n",
                 static_cast<unsigned long long>(checksum), static_cast<unsigned long long>(kLayoutChecksum),
                 agentSeed[0], kFirstAgentSeed);
    return 1;
  }
  runtime.WakePending();

  // 2. The navigation mesh, timed on its own.
  if (!nav.Bake()) {
    std::fprintf(stderr, "the navigation mesh did not bake\n");
    return 1;
  }
  std::fprintf(stderr, "bake_ms %.3f\n", nav.lastBakeMilliseconds());

  // 3. The agents: capsules standing on the ground, each with its own destination stream.
  std::vector<Walker> walkers;
  for (int i = 0; i < kAgents; ++i) {
    fs::SceneObject& o = fs::CreateObject("agent");
    // Six columns and five rows 1.2 m apart, from (-3, -2.4) to (3, 2.4), inside the clearing kept
    // free of boxes.
    o.transform().SetPosition({-3.0f + 1.2f * (i % 6), 0, -2.4f + 1.2f * (i / 6)});
    auto& capsule = o.AddComponent<fs::CapsuleCollider>(0.4f, 1.8f, fs::CapsuleCollider::Axis::Y,
                                                        glm::vec3(0, 0.9f, 0));
    auto& agent = o.AddComponent<fs::NavAgent>();
    agent.speed = 3.5f;
    walkers.push_back({&agent, &capsule, Lcg{agentSeed[i]}, {}});
  }
  runtime.WakePending();
  // Redraws until the cell holds no box; this ends because only 100 of the 10,000 cells are
  // occupied. The target is kept for the arrival test in the frame loop.
  auto pickDestination = [&](Walker& w) {
    int ix, iz;
    do {
      ix = w.stream.NextInt(kGrid);
      iz = w.stream.NextInt(kGrid);
    } while (occupied[iz * kGrid + ix]);
    w.target = CellCentre(ix, iz);
    w.agent->SetDestination(w.target);
  };
  for (Walker& w : walkers) {
    if (!w.agent->isOnNavMesh()) {
      std::fprintf(stderr, "an agent did not land on the mesh\n");
      return 1;
    }
    pickDestination(w);
  }

  // 4. The frames: agents move, then 300 rays, then one physics step.
  std::vector<fs::RayQuery> rays(kAgents * kRaysPerAgent);
  std::vector<fs::RaycastHit> hits(rays.size());
  // A plain bool array, since std::vector<bool> packs its bits and cannot back a std::span<bool>.
  auto found = std::make_unique<bool[]>(rays.size());
  std::vector<double> agentMs, rayMs, stepMs, frameMs;
  long hitCount = 0, rayCount = 0, arrivals = 0;
  for (int f = 0; f < kWarmUpFrames + kTimedFrames; ++f) {
    const auto t0 = Clock::now();
    nav.PreUpdate(kFrameSeconds);
    for (Walker& w : walkers) {
      const glm::vec3 p = w.agent->transform().position();
      // Height is left out of the distance. New destinations are requested before t1, so their
      // cost counts as agent time.
      if (std::hypot(p.x - w.target.x, p.z - w.target.z) < kArrival) {
        pickDestination(w);
        ++arrivals;
      }
    }
    const auto t1 = Clock::now();
    for (int i = 0; i < kAgents; ++i) {
      const glm::vec3 eye = walkers[i].agent->transform().position() + glm::vec3(0, 0.9f + 0.7f, 0);
      for (int j = 0; j < kRaysPerAgent; ++j) {
        // Agents are offset by 12 degrees and an agent's rays by 36, and the whole fan turns 0.05
        // rad a frame. In frame 0, agent 1's ray 2 points at 12 + 72 = 84 degrees.
        const float yaw = 0.05f * f + (2 * glm::pi<float>() / 30) * i + (2 * glm::pi<float>() / 10) * j;
        // Odd rays tilt down: from an eye 1.6 m above the ground they meet it after about 32 m,
        // within the 60 m range.
        const float pitch = (j % 2 == 0) ? 0.0f : -0.05f;
        const glm::vec3 dir(std::cos(pitch) * std::cos(yaw), std::sin(pitch), std::cos(pitch) * std::sin(yaw));
        rays[i * kRaysPerAgent + j] = {eye, dir, 60.0f, fs::Physics::kAllLayers, fs::QueryTriggers::Ignore,
                                       walkers[i].body};
      }
    }
    fs::Physics::RaycastBatch(rays, hits, std::span<bool>(found.get(), rays.size()));
    const auto t2 = Clock::now();
    world.FixedStep(kFrameSeconds);
    const auto t3 = Clock::now();
    // Warm-up frames run the full simulation but leave no samples; arrivals, counted above,
    // includes them.
    if (f < kWarmUpFrames) continue;
    agentMs.push_back(Ms(t1 - t0));
    rayMs.push_back(Ms(t2 - t1));
    stepMs.push_back(Ms(t3 - t2));
    frameMs.push_back(Ms(t3 - t0));
    // Counted after t3, so the tally stays out of the timings.
    for (size_t r = 0; r < rays.size(); ++r) hitCount += found[r];
    rayCount += static_cast<long>(rays.size());
  }
  std::fprintf(stderr, "hit_fraction %.3f arrivals %ld\n", static_cast<double>(hitCount) / rayCount, arrivals);
  // Each series is sorted on its own, so the stage medians need not add up to the frame median.
  std::printf(
      "{\"frames\":%d,\"agent_ms_p50\":%.3f,\"ray_ms_p50\":%.3f,\"step_ms_p50\":%.3f,\"frame_ms_p50\":%.3f,"
      "\"frame_ms_p99\":%.3f}\n",
      kTimedFrames, NearestRank(agentMs, 0.5), NearestRank(rayMs, 0.5), NearestRank(stepMs, 0.5),
      NearestRank(frameMs, 0.5), NearestRank(frameMs, 0.99));
  return 0;
}
