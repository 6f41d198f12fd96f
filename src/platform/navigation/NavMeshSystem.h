#pragma once
// The navigation facility: bakes a navigation mesh with Recast from a scene's static level
// geometry and moves the scene's agents (NavAgent) over it with DetourCrowd.
//
// The mesh covers every loaded scene: it is baked from every enabled, solid box and mesh
// collider of their active objects that has no rigid body on itself or above. A scene whose
// builder returns owes a bake, made at the start of the first frame it is active (before its
// behaviours start); unloading a scene owes one too. It can also be baked on demand. Each frame,
// before Update (frame step 3), the crowd advances by the scaled frame time and every agent's
// transform is written. Game code uses `NavAgent` and the `NavMesh` queries.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/runtime/System.h"

class dtCrowd;
class dtNavMeshQuery;

namespace fs {

class NavAgent;

struct NavMeshSettings {
  NavBakeSettings bake;
  /// Agents the crowd holds at once; more are left off the mesh with a log line.
  int maxAgents = 128;
};

class NavMeshSystem final : public System {
 public:
  explicit NavMeshSystem(NavMeshSettings settings = {});
  ~NavMeshSystem() override;

  /// The system of the current runtime, or nullptr when it has none.
  static NavMeshSystem* Current();

  void OnSceneBuilt(Scene& scene) override;
  void OnSceneUnloading(Scene& scene) override;
  void PreUpdate(float dt) override;

  /// Bakes now from every static collider of the loaded scenes; false when nothing walkable
  /// came out (the old mesh is dropped either way). Agents are placed on the new mesh again.
  bool Bake();
  /// Bakes from the given triangles.
  bool Bake(const NavGeometry& geometry);
  bool hasNavMesh() const { return mesh_ != nullptr; }
  /// Wall time of the last bake, milliseconds.
  double lastBakeMilliseconds() const { return lastBakeMs_; }
  const NavMeshSettings& settings() const { return settings_; }

  bool SamplePosition(glm::vec3 position, NavMeshHit& hit, float maxDistance) const;
  bool CalculatePath(glm::vec3 from, glm::vec3 to, NavMeshPath& path) const;

  // Called by the agents.
  void Add(NavAgent& agent);
  void Remove(NavAgent& agent);
  bool SetDestination(NavAgent& agent, glm::vec3 target);
  void ResetPath(NavAgent& agent);
  bool Warp(NavAgent& agent, glm::vec3 position);
  bool PathPending(const NavAgent& agent) const;
  NavMeshPathStatus PathStatus(const NavAgent& agent) const;
  float RemainingDistance(const NavAgent& agent) const;
  glm::vec3 Velocity(const NavAgent& agent) const;

 private:
  /// Collects the static level geometry of the objects `include` accepts.
  template <class F>
  NavGeometry CollectGeometry(F&& include) const;
  /// Puts an enabled agent into the crowd at its transform; false when off the mesh.
  bool Place(NavAgent& agent, glm::vec3 feet);
  /// Gives the crowd the agent's tuning when it changed, braking for its stopping distance.
  void PushParameters(NavAgent& agent, float widestRadius);
  void WriteTransform(NavAgent& agent, float dt);

  NavMeshSettings settings_;
  NavMeshPtr mesh_;
  std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
  std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd_;
  std::vector<NavAgent*> agents_;  // enabled agents, in the order they were enabled
  double lastBakeMs_ = 0;
  // A bake owed by a built scene waits until the scene list has grown past this (the scene is
  // active); one owed by an unload is made at the next frame.
  bool bakeOwed_ = false;
  size_t owedAfterScenes_ = 0;
  bool unloadOwed_ = false;
  /// True when an owed bake may be made now.
  bool BakeDue() const;
};

}  // namespace fs
