#include "platform/navigation/NavMeshSystem.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <chrono>
#include <cstring>
#include <limits>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "platform/log/Log.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Runtime.h"

namespace fs {
namespace {

// How far from the mesh an agent may stand and still be placed on it (half extents, metres).
constexpr float kPlacementReach[3] = {1.0f, 2.0f, 1.0f};
// How far from the mesh a destination or a path end may lie.
constexpr float kTargetReach[3] = {2.0f, 4.0f, 2.0f};
// An agent this close to the end of its path (metres) has arrived even without a stopping
// distance; DetourCrowd's own braking only ever approaches the end.
constexpr float kArrivalSlack = 0.05f;
constexpr int kMaxPathPolys = 256;
constexpr int kQueryNodes = 2048;

const dtQueryFilter& WalkableFilter() {
  static const dtQueryFilter filter;  // every polygon flag, every area at cost 1
  return filter;
}

float HorizontalDistance(const float* a, const float* b) { return std::hypot(a[0] - b[0], a[2] - b[2]); }

/// Horizontal distance to the end of the path through the agent's next corners; infinity while
/// the end is not among them.
float CornersLeft(const dtCrowdAgent& ag) {
  if (ag.targetState != DT_CROWDAGENT_TARGET_VALID || ag.ncorners == 0 ||
      !(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END)) {
    return std::numeric_limits<float>::infinity();
  }
  float left = 0;
  const float* from = ag.npos;
  for (int i = 0; i < ag.ncorners; ++i) {
    left += HorizontalDistance(from, &ag.cornerVerts[3 * i]);
    from = &ag.cornerVerts[3 * i];
  }
  return left;
}

// How far an agent looks for other agents to steer around and keep apart from, and how it
// steers. One that holds still (no speed, a target) steers nowhere: the crowd clamps what its
// separation and avoidance would add to its speed of nothing, and of its neighbours only those
// it overlaps push it, so it looks no farther than its own radius and the widest other agent's
// and skips both. Others still see it and steer around it as before. In a dense crowd this
// spares most agents' neighbour search and velocity sampling, which grow with the density.
constexpr unsigned char kSteering = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
constexpr unsigned char kHoldingSteering = kSteering & ~(DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION);
float QueryRange(float radius) { return radius * 8; }
float HoldingRange(float radius, float widestRadius) { return radius + widestRadius; }

bool Pending(const dtCrowdAgent& ag) {
  return ag.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
         ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

NavMeshSystem::NavMeshSystem(NavMeshSettings settings)
    : settings_(settings), query_(nullptr, dtFreeNavMeshQuery), crowd_(nullptr, dtFreeCrowd) {}

NavMeshSystem::~NavMeshSystem() {
  while (!agents_.empty()) Remove(*agents_.back());
}

NavMeshSystem* NavMeshSystem::Current() {
  return Runtime::Exists() ? Runtime::Get().GetSystem<NavMeshSystem>() : nullptr;
}

// ---- baking --------------------------------------------------------------------------------

template <class F>
NavGeometry NavMeshSystem::CollectGeometry(F&& include) const {
  NavGeometry g;
  for (const auto& object : Runtime::Get().objects()) {
    if (object->isDestroying() || !object->activeInHierarchy() || !object->scene().isLoaded() || !include(*object)) {
      continue;
    }
    // Anything on a rigid body moves, and is no part of the level's floor.
    if (object->GetComponentInParent<Rigidbody>()) continue;
    const glm::mat4& world = object->transform().localToWorldMatrix();
    for (BoxCollider* box : object->GetComponents<BoxCollider>()) {
      if (!box->enabled() || box->isTrigger()) continue;
      glm::vec3 corners[8];
      for (int i = 0; i < 8; ++i) {
        const glm::vec3 sign((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        corners[i] = glm::vec3(world * glm::vec4(box->center() + sign * box->size(), 1));
      }
      g.AddBox(corners);
    }
    for (MeshCollider* mesh : object->GetComponents<MeshCollider>()) {
      if (!mesh->enabled() || mesh->isTrigger()) continue;
      const int base = static_cast<int>(g.vertices.size());
      for (glm::vec3 v : mesh->vertices()) g.vertices.push_back(glm::vec3(world * glm::vec4(v + mesh->center(), 1)));
      for (uint32_t i : mesh->indices()) g.indices.push_back(base + static_cast<int>(i));
    }
  }
  return g;
}

void NavMeshSystem::OnSceneBuilt(Scene&) {
  // The scene's objects are not live yet, and a single load is about to unload the scene before
  // it: bake once it is active, from whatever is loaded then.
  const size_t scenes = Runtime::Get().scenes().history().size();
  owedAfterScenes_ = bakeOwed_ ? std::min(owedAfterScenes_, scenes) : scenes;
  bakeOwed_ = true;
}

void NavMeshSystem::OnSceneUnloading(Scene&) { unloadOwed_ = true; }

bool NavMeshSystem::BakeDue() const {
  return unloadOwed_ || (bakeOwed_ && Runtime::Get().scenes().history().size() > owedAfterScenes_);
}

bool NavMeshSystem::Bake() {
  // A scene still waiting to be activated is owed its own bake later.
  if (bakeOwed_ && Runtime::Get().scenes().history().size() > owedAfterScenes_) bakeOwed_ = false;
  unloadOwed_ = false;
  return Bake(CollectGeometry([](const SceneObject&) { return true; }));
}

bool NavMeshSystem::Bake(const NavGeometry& geometry) {
  const auto start = std::chrono::steady_clock::now();
  for (NavAgent* a : agents_) {
    if (a->crowdIndex_ >= 0) crowd_->removeAgent(a->crowdIndex_);
    a->crowdIndex_ = -1;
  }
  crowd_.reset();
  query_.reset();
  mesh_ = BakeNavMesh(geometry, settings_.bake);
  if (mesh_) {
    query_.reset(dtAllocNavMeshQuery());
    crowd_.reset(dtAllocCrowd());
    if (dtStatusFailed(query_->init(mesh_.get(), kQueryNodes)) ||
        !crowd_->init(settings_.maxAgents, std::max(1.0f, settings_.bake.agentRadius * 2), mesh_.get())) {
      Log::Trace("navmesh: Detour could not set up its queries");
      crowd_.reset();
      query_.reset();
      mesh_.reset();
    }
  }
  if (crowd_) {
    // Quick avoidance: few samples, as crowds here are small and spread out.
    dtObstacleAvoidanceParams avoid = *crowd_->getObstacleAvoidanceParams(0);
    avoid.velBias = 0.5f;
    avoid.adaptiveDivs = 5;
    avoid.adaptiveRings = 2;
    avoid.adaptiveDepth = 1;
    crowd_->setObstacleAvoidanceParams(0, &avoid);
  }
  lastBakeMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  Log::Tracef("navmesh: baked {} in {:.1f} ms", mesh_ ? "a mesh" : "nothing", lastBakeMs_);
  // Agents stand on the new mesh (or are off it) and walk on toward where they were going.
  for (NavAgent* a : agents_) {
    const bool wasGoing = a->hasPath_ && !a->arrived_;
    a->hasPath_ = false;
    if (Place(*a, a->transform().position() - glm::vec3(0, a->baseOffset, 0)) && wasGoing) {
      SetDestination(*a, a->destination_);
    }
  }
  return mesh_ != nullptr;
}

// ---- queries -------------------------------------------------------------------------------

bool NavMeshSystem::SamplePosition(glm::vec3 position, NavMeshHit& hit, float maxDistance) const {
  hit = NavMeshHit{};
  if (!query_ || !(maxDistance >= 0)) return false;
  const float reach[3] = {maxDistance, maxDistance, maxDistance};
  dtPolyRef ref = 0;
  glm::vec3 nearest;
  query_->findNearestPoly(&position.x, reach, &WalkableFilter(), &ref, &nearest.x);
  if (!ref) return false;
  const float d = glm::distance(nearest, position);
  if (d > maxDistance) return false;
  hit = {nearest, d, true};
  return true;
}

bool NavMeshSystem::CalculatePath(glm::vec3 from, glm::vec3 to, NavMeshPath& path) const {
  path = NavMeshPath{};
  if (!query_) return false;
  dtPolyRef startRef = 0, endRef = 0;
  glm::vec3 start, end;
  query_->findNearestPoly(&from.x, kTargetReach, &WalkableFilter(), &startRef, &start.x);
  query_->findNearestPoly(&to.x, kTargetReach, &WalkableFilter(), &endRef, &end.x);
  if (!startRef || !endRef) return false;
  dtPolyRef polys[kMaxPathPolys];
  int count = 0;
  const dtStatus status =
      query_->findPath(startRef, endRef, &start.x, &end.x, &WalkableFilter(), polys, &count, kMaxPathPolys);
  if (dtStatusFailed(status) || count == 0) return false;
  // A partial path ends at the reachable point nearest the target.
  const bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[count - 1] != endRef;
  if (partial) query_->closestPointOnPoly(polys[count - 1], &to.x, &end.x, nullptr);
  glm::vec3 corners[kMaxPathPolys];
  int cornerCount = 0;
  query_->findStraightPath(&start.x, &end.x, polys, count, &corners[0].x, nullptr, nullptr, &cornerCount,
                           kMaxPathPolys);
  path.corners.assign(corners, corners + cornerCount);
  path.status = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
  return true;
}

// ---- agents --------------------------------------------------------------------------------

void NavMeshSystem::Add(NavAgent& agent) {
  if (agent.system_) return;
  agent.system_ = this;
  agents_.push_back(&agent);
  // An agent of a scene that is just waking waits for the bake its scene owes.
  if (!BakeDue()) Place(agent, agent.transform().position() - glm::vec3(0, agent.baseOffset, 0));
}

void NavMeshSystem::Remove(NavAgent& agent) {
  if (agent.system_ != this) return;
  if (agent.crowdIndex_ >= 0) crowd_->removeAgent(agent.crowdIndex_);
  agent.crowdIndex_ = -1;
  agent.hasPath_ = false;
  agent.system_ = nullptr;
  std::erase(agents_, &agent);
}

bool NavMeshSystem::Place(NavAgent& agent, glm::vec3 feet) {
  if (agent.crowdIndex_ >= 0) crowd_->removeAgent(agent.crowdIndex_);
  agent.crowdIndex_ = -1;
  if (!crowd_) {
    Log::Tracef("NavAgent {}: there is no navigation mesh to stand on", agent.name());
    return false;
  }
  dtPolyRef ref = 0;
  glm::vec3 nearest;
  query_->findNearestPoly(&feet.x, kPlacementReach, &WalkableFilter(), &ref, &nearest.x);
  if (!ref) {
    Log::Tracef("NavAgent {}: no navigation mesh near ({:.2f}, {:.2f}, {:.2f})", agent.name(), feet.x, feet.y,
                feet.z);
    return false;
  }
  dtCrowdAgentParams p;
  std::memset(&p, 0, sizeof(p));
  p.radius = agent.radius;
  p.height = agent.height;
  p.maxAcceleration = agent.acceleration;
  p.maxSpeed = agent.stopped_ ? 0 : agent.speed;
  p.collisionQueryRange = QueryRange(agent.radius);
  p.pathOptimizationRange = agent.radius * 30;
  p.updateFlags = kSteering;
  p.obstacleAvoidanceType = 0;
  p.separationWeight = 2;
  p.userData = &agent;
  const int index = crowd_->addAgent(&nearest.x, &p);
  if (index < 0) {
    Log::Tracef("NavAgent {}: the crowd is full ({} agents)", agent.name(), settings_.maxAgents);
    return false;
  }
  agent.crowdIndex_ = index;
  agent.pushedSpeed_ = p.maxSpeed;
  agent.pushedAcceleration_ = p.maxAcceleration;
  agent.pushedRadius_ = p.radius;
  agent.pushedHeight_ = p.height;
  agent.pushedRange_ = p.collisionQueryRange;
  agent.holding_ = false;
  agent.writtenPosition_ = agent.transform().position();
  return true;
}

bool NavMeshSystem::SetDestination(NavAgent& agent, glm::vec3 target) {
  if (agent.crowdIndex_ < 0) {
    Log::Tracef("NavAgent {}: not on a navigation mesh; the destination is ignored", agent.name());
    return false;
  }
  dtPolyRef ref = 0;
  glm::vec3 nearest;
  query_->findNearestPoly(&target.x, kTargetReach, &WalkableFilter(), &ref, &nearest.x);
  if (!ref || !crowd_->requestMoveTarget(agent.crowdIndex_, ref, &nearest.x)) {
    Log::Tracef("NavAgent {}: no navigation mesh near the destination ({:.2f}, {:.2f}, {:.2f})", agent.name(),
                target.x, target.y, target.z);
    return false;
  }
  agent.targetRef_ = ref;
  agent.destination_ = nearest;
  agent.hasPath_ = true;
  agent.arrived_ = false;
  return true;
}

void NavMeshSystem::ResetPath(NavAgent& agent) {
  if (agent.crowdIndex_ >= 0) crowd_->resetMoveTarget(agent.crowdIndex_);
  agent.hasPath_ = false;
  agent.arrived_ = false;
}

bool NavMeshSystem::Warp(NavAgent& agent, glm::vec3 position) {
  agent.hasPath_ = false;
  agent.arrived_ = false;
  if (!Place(agent, position)) return false;
  const dtCrowdAgent* ag = crowd_->getAgent(agent.crowdIndex_);
  if (agent.updatePosition) {
    agent.transform().SetPosition(glm::vec3(ag->npos[0], ag->npos[1] + agent.baseOffset, ag->npos[2]));
  }
  agent.writtenPosition_ = agent.transform().position();
  return true;
}

bool NavMeshSystem::PathPending(const NavAgent& agent) const {
  return agent.crowdIndex_ >= 0 && agent.hasPath_ && !agent.arrived_ && Pending(*crowd_->getAgent(agent.crowdIndex_));
}

NavMeshPathStatus NavMeshSystem::PathStatus(const NavAgent& agent) const {
  if (agent.crowdIndex_ < 0 || !agent.hasPath_ || PathPending(agent)) return NavMeshPathStatus::Invalid;
  if (agent.arrived_) return agent.arrivedStatus_;
  const dtCrowdAgent* ag = crowd_->getAgent(agent.crowdIndex_);
  if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return NavMeshPathStatus::Invalid;
  // The crowd cuts an unreachable target back to the end of the partial path it found.
  return ag->corridor.getLastPoly() == agent.targetRef_ ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
}

float NavMeshSystem::RemainingDistance(const NavAgent& agent) const {
  constexpr float kUnknown = std::numeric_limits<float>::infinity();
  if (agent.crowdIndex_ < 0 || !agent.hasPath_ || PathPending(agent)) return kUnknown;
  const dtCrowdAgent* ag = crowd_->getAgent(agent.crowdIndex_);
  if (agent.arrived_) return HorizontalDistance(ag->npos, &agent.destination_.x);
  if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return kUnknown;
  float corners[kMaxPathPolys * 3];
  int count = 0;
  query_->findStraightPath(ag->npos, ag->corridor.getTarget(), ag->corridor.getPath(), ag->corridor.getPathCount(),
                           corners, nullptr, nullptr, &count, kMaxPathPolys);
  float length = 0;
  const float* from = ag->npos;
  for (int i = 0; i < count; ++i) {
    length += dtVdist(from, &corners[3 * i]);
    from = &corners[3 * i];
  }
  return length;
}

glm::vec3 NavMeshSystem::Velocity(const NavAgent& agent) const {
  if (agent.crowdIndex_ < 0) return glm::vec3(0);
  const float* v = crowd_->getAgent(agent.crowdIndex_)->vel;
  return {v[0], v[1], v[2]};
}

// ---- the frame -----------------------------------------------------------------------------

void NavMeshSystem::PushParameters(NavAgent& agent, float widestRadius) {
  dtCrowdAgent& ag = *crowd_->getEditableAgent(agent.crowdIndex_);
  float speed = agent.stopped_ ? 0 : agent.speed;
  if (agent.stoppingDistance > 0 && agent.hasPath_ && !agent.arrived_) {
    // Brake so as to halt at the stopping distance: v^2 = 2 a d over the distance left.
    const float left = CornersLeft(ag) - agent.stoppingDistance;
    speed = std::min(speed, std::sqrt(2 * agent.acceleration * std::max(left, 0.0f)));
  }
  // Without a target the crowd keeps the agent's last speed for its avoidance, so only an agent
  // with one holds still.
  const bool holding = speed == 0 && ag.targetState != DT_CROWDAGENT_TARGET_NONE;
  const float range = holding ? HoldingRange(agent.radius, widestRadius) : QueryRange(agent.radius);
  if (speed == agent.pushedSpeed_ && agent.acceleration == agent.pushedAcceleration_ &&
      agent.radius == agent.pushedRadius_ && agent.height == agent.pushedHeight_ && range == agent.pushedRange_ &&
      holding == agent.holding_) {
    return;
  }
  if (holding && !agent.holding_) {
    agent.heldBoundaryCenter_ = glm::make_vec3(ag.boundary.getCenter());
  } else if (!holding && agent.holding_ && glm::make_vec3(ag.boundary.getCenter()) != agent.heldBoundaryCenter_) {
    // The walls around it were gathered again while it held still, over its short range: the
    // crowd gathers them over the full one at its next step.
    ag.boundary.reset();
  }
  agent.holding_ = holding;
  dtCrowdAgentParams p = ag.params;
  p.maxSpeed = agent.pushedSpeed_ = speed;
  p.maxAcceleration = agent.pushedAcceleration_ = agent.acceleration;
  p.radius = agent.pushedRadius_ = agent.radius;
  p.height = agent.pushedHeight_ = agent.height;
  p.collisionQueryRange = agent.pushedRange_ = range;
  p.updateFlags = holding ? kHoldingSteering : kSteering;
  p.pathOptimizationRange = agent.radius * 30;
  crowd_->updateAgentParameters(agent.crowdIndex_, &p);
}

void NavMeshSystem::WriteTransform(NavAgent& agent, float dt) {
  const dtCrowdAgent* ag = crowd_->getAgent(agent.crowdIndex_);
  Transform& t = agent.transform();
  if (agent.updatePosition) {
    const glm::vec3 p(ag->npos[0], ag->npos[1] + agent.baseOffset, ag->npos[2]);
    if (p != agent.writtenPosition_) {
      t.SetPosition(p);
      agent.writtenPosition_ = p;
    }
  }
  const float vx = ag->vel[0], vz = ag->vel[2];
  if (agent.updateRotation && vx * vx + vz * vz > 0.01f && dt > 0) {
    // Turn the yaw toward the motion at the agent's angular speed; pitch and roll stay level.
    const glm::vec3 f = t.forward();
    const float current = std::atan2(f.x, f.z);
    const float wanted = std::atan2(vx, vz);
    const float delta = std::remainder(wanted - current, 2 * glm::pi<float>());
    const float step = glm::radians(agent.angularSpeed) * dt;
    t.SetRotation(glm::angleAxis(current + std::clamp(delta, -step, step), glm::vec3(0, 1, 0)));
  }
}

void NavMeshSystem::PreUpdate(float dt) {
  if (BakeDue()) Bake();
  if (!crowd_ || agents_.empty()) return;
  // 1. Agents whose transform was set by hand continue from there; tuning changes go in.
  float widestRadius = 0;
  for (const NavAgent* a : agents_) widestRadius = std::max(widestRadius, a->radius);
  for (NavAgent* a : agents_) {
    if (a->crowdIndex_ < 0) continue;
    if (a->updatePosition && glm::distance(a->transform().position(), a->writtenPosition_) > 1e-3f) {
      const bool wasGoing = a->hasPath_ && !a->arrived_;
      const glm::vec3 target = a->destination_;
      Place(*a, a->transform().position() - glm::vec3(0, a->baseOffset, 0));
      a->hasPath_ = false;
      if (wasGoing && a->crowdIndex_ >= 0) SetDestination(*a, target);
      if (a->crowdIndex_ < 0) continue;
    }
    PushParameters(*a, widestRadius);
  }
  // 2. The crowd plans, steers and moves.
  if (dt > 0) crowd_->update(dt, nullptr);
  // 3. Arrivals, then the transforms.
  for (NavAgent* a : agents_) {
    if (a->crowdIndex_ < 0) continue;
    const dtCrowdAgent* ag = crowd_->getAgent(a->crowdIndex_);
    if (a->hasPath_ && !a->arrived_ && CornersLeft(*ag) <= std::max(a->stoppingDistance, kArrivalSlack)) {
      a->arrivedStatus_ = PathStatus(*a);
      a->destination_ = glm::vec3(ag->targetPos[0], ag->targetPos[1], ag->targetPos[2]);
      a->arrived_ = true;
      crowd_->resetMoveTarget(a->crowdIndex_);
    }
    WriteTransform(*a, dt);
  }
}

}  // namespace fs
