#include "mission/props/MovingPlatform.h"

#include <algorithm>
#include <cmath>

#include "platform/object/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"

namespace fs {
namespace {

// How far below and above the deck's top a rider's feet may be and still count as on it,
// metres: a step down onto it from a jump, or the top of a jump.
constexpr float kBelowDeck = 0.6f;
constexpr float kAboveDeck = 2.5f;
// A rider already aboard keeps his place this much past the deck's edge, metres, so one who
// stands right at it is not let go and taken back frame after frame.
constexpr float kAboardMargin = 0.25f;

void SetKinematic(SceneObject& o, bool kinematic) {
  if (auto* body = o.GetComponent<Rigidbody>()) body->SetKinematic(kinematic);
}

}  // namespace

float MovingPlatform::length() const {
  float total = 0;
  for (size_t i = 1; i < path.size(); ++i) total += glm::length(path[i] - path[i - 1]);
  return total;
}

void MovingPlatform::Awake() {
  PlaceAt(0);
  for (const auto& c : cargo) {
    if (c) SetKinematic(*c, true);
  }
}

void MovingPlatform::PlaceAt(float distance) {
  if (path.size() < 2) return;
  // The segment the distance falls on; past the end the last one.
  size_t i = 1;
  float start = 0;
  for (; i + 1 < path.size(); ++i) {
    const float segment = glm::length(path[i] - path[i - 1]);
    if (distance <= start + segment) break;
    start += segment;
  }
  const glm::vec3 along = path[i] - path[i - 1];
  const float segment = glm::length(along);
  const float t = segment > 0 ? std::clamp((distance - start) / segment, 0.0f, 1.0f) : 1.0f;
  const float yaw = glm::degrees(std::atan2(along.x, along.z));
  transform().SetPositionAndRotation(path[i - 1] + along * t, Euler({0, yaw, 0}));
}

void MovingPlatform::Update() {
  // 1. On along the path, and to a stop at its end.
  if (!arrived()) {
    travelled_ = std::min(length(), travelled_ + speed * Time::DeltaTime());
    PlaceAt(travelled_);
  }
  // 2. Riders on the deck are carried, those off it let go.
  for (const auto& r : riders) {
    if (r && r->activeInHierarchy()) Ride(*r);
  }
  // 3. At the stop the cargo is free to roll off.
  if (arrived() && !cargoLetGo_) LetGoOfCargo();
}

bool MovingPlatform::OverDeck(const SceneObject& rider, float margin) const {
  if (!deck) return false;
  const glm::vec3 local = deck->InverseTransformPoint(rider.transform().position());
  return std::abs(local.x) <= deckHalfExtent.x + margin && std::abs(local.z) <= deckHalfExtent.y + margin &&
         local.y >= -kBelowDeck && local.y <= kAboveDeck;
}

bool MovingPlatform::Carries(const SceneObject& rider) const {
  return deck && rider.transform().parent() == deck.get();
}

void MovingPlatform::Ride(SceneObject& rider) {
  const bool aboard = Carries(rider);
  const bool over = OverDeck(rider, aboard ? kAboardMargin : 0.0f);
  if (over && !aboard) {
    rider.transform().SetParent(deck.get());
  } else if (!over && aboard) {
    // Off the deck: on his own feet again, falling to the ground if he is above it.
    rider.transform().SetParent(nullptr);
    SetKinematic(rider, false);
    onRiderLeft.Invoke(rider);
  }
}

void MovingPlatform::LetGoOfCargo() {
  cargoLetGo_ = true;
  for (const auto& c : cargo) {
    if (c) SetKinematic(*c, false);
  }
}

}  // namespace fs
