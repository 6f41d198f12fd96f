#include "scenes/prefabs/MovingPlatformPrefab.h"

#include <cmath>

#include <fmt/format.h>

#include "mission/props/MovingPlatform.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Runtime.h"
#include "scenes/prefabs/PropParts.h"

namespace fs {
namespace {

using Kind = LevelMovingStart::Kind;

// The deck: metres across and along, and its top above the ground.
constexpr float kDeckWidth = 2.8f;
constexpr float kDeckLength = 9.0f;
constexpr float kDeckThickness = 0.3f;
constexpr float kTrainDeckTop = 1.25f;
constexpr float kTruckDeckTop = 1.2f;
// The track: rail gauge and sleeper spacing, metres.
constexpr float kGauge = 1.5f;
constexpr float kSleeperSpacing = 1.4f;
// How far the wagon's loading ramp reaches ahead of the deck, metres.
constexpr float kRampLength = 5.0f;

Material Paint(float r, float g, float b) { return Material::Opaque({r, g, b, 1}); }

void Wheel(Transform& body, int n, glm::vec3 at, float diameter) {
  MakePart(body, fmt::format("Wheel {}", n), PrimitiveKind::Cylinder, at, {diameter, 0.3f, diameter},
           Paint(0.12f, 0.12f, 0.12f), false, {0, 0, 90});
}

// The flatbed's deck with its low stake rails, at `top` metres up; returned is the deck's top
// centre, where riders stand.
Transform& Deck(Transform& body, float top, glm::vec3 wood) {
  MakePart(body, "Deck", PrimitiveKind::Box, {0, top - kDeckThickness / 2, 0},
                               {kDeckWidth, kDeckThickness, kDeckLength}, Material::Opaque(glm::vec4(wood, 1)), true);
  // Stakes along the sides: they show the deck's edge without walling it in.
  for (int side : {-1, 1}) {
    for (int i = 0; i < 4; ++i) {
      const float z = -kDeckLength / 2 + 0.4f + i * (kDeckLength - 0.8f) / 3;
      MakePart(body, fmt::format("Stake {} {}", side, i), PrimitiveKind::Box, {side * (kDeckWidth / 2 - 0.06f), top + 0.35f, z},
               {0.1f, 0.7f, 0.1f}, Paint(0.3f, 0.2f, 0.12f));
    }
  }
  Transform& surface = CreateObject("DeckTop", &body).transform();
  surface.SetLocalPosition({0, top, 0});
  return surface;
}

Transform& BuildTrain(Transform& body) {
  const float top = kTrainDeckTop;
  // Frame and bogies under the wagon.
  MakePart(body, "Frame", PrimitiveKind::Box, {0, top - kDeckThickness - 0.15f, 0}, {kDeckWidth - 0.4f, 0.3f, kDeckLength - 0.4f},
           Paint(0.2f, 0.2f, 0.22f));
  int wheel = 0;
  for (float z : {-kDeckLength / 2 + 1.2f, kDeckLength / 2 - 1.2f}) {
    for (float dz : {-0.55f, 0.55f}) {
      for (int side : {-1, 1}) Wheel(body, ++wheel, {side * kGauge / 2, 0.4f, z + dz}, 0.8f);
    }
  }
  Transform& surface = Deck(body, top, {0.45f, 0.32f, 0.2f});
  // The locomotive behind the wagon, pushing it: the deck leads, so where the train stops the
  // way ahead of the player is open.
  const float loco = -(kDeckLength / 2 + 3.4f);
  MakePart(body, "Locomotive", PrimitiveKind::Box, {0, 1.9f, loco}, {2.6f, 2.6f, 6.0f}, Paint(0.55f, 0.12f, 0.1f), true);
  MakePart(body, "Locomotive Roof", PrimitiveKind::Box, {0, 3.3f, loco + 1.4f}, {2.8f, 0.2f, 3.0f}, Paint(0.2f, 0.2f, 0.2f));
  MakePart(body, "Locomotive Window", PrimitiveKind::Box, {0, 2.5f, loco + 3.02f}, {2.0f, 0.8f, 0.05f}, Paint(0.6f, 0.75f, 0.85f));
  MakePart(body, "Chimney", PrimitiveKind::Cylinder, {0, 3.6f, loco - 1.8f}, {0.5f, 0.8f, 0.5f}, Paint(0.15f, 0.15f, 0.15f));
  MakePart(body, "Coupling", PrimitiveKind::Box, {0, 0.8f, -kDeckLength / 2 - 0.2f}, {0.3f, 0.2f, 0.6f}, Paint(0.15f, 0.15f, 0.15f));
  for (float dz : {-2.0f, 0.0f, 2.0f}) {
    for (int side : {-1, 1}) Wheel(body, ++wheel, {side * kGauge / 2, 0.5f, loco + dz}, 1.0f);
  }
  // The loading ramp at the front, down to the rails: a bike or car loaded on the wagon rolls
  // off it where the line ends.
  const float slope = std::atan2(top, kRampLength);
  const float run = std::hypot(top, kRampLength);
  MakePart(body, "Ramp", PrimitiveKind::Box, {0, top / 2 - 0.1f, kDeckLength / 2 + kRampLength / 2}, {kDeckWidth - 0.2f, 0.15f, run},
           Paint(0.35f, 0.33f, 0.3f), true, {glm::degrees(slope), 0, 0});
  return surface;
}

Transform& BuildTruck(Transform& body) {
  const float top = kTruckDeckTop;
  MakePart(body, "Chassis", PrimitiveKind::Box, {0, 0.75f, 1.2f}, {2.0f, 0.4f, kDeckLength + 2.0f}, Paint(0.15f, 0.15f, 0.16f));
  Transform& surface = Deck(body, top, {0.42f, 0.36f, 0.26f});
  // The cab ahead of the bed, with its windscreen and lamps.
  const float cab = kDeckLength / 2 + 1.5f;
  MakePart(body, "Cab", PrimitiveKind::Box, {0, 1.9f, cab}, {2.6f, 2.2f, 2.4f}, Paint(0.25f, 0.38f, 0.22f), true);
  MakePart(body, "Windscreen", PrimitiveKind::Box, {0, 2.3f, cab + 1.22f}, {2.2f, 0.9f, 0.05f}, Paint(0.6f, 0.75f, 0.85f));
  MakePart(body, "Bonnet", PrimitiveKind::Box, {0, 1.3f, cab + 1.9f}, {2.4f, 1.0f, 1.4f}, Paint(0.25f, 0.38f, 0.22f), true);
  for (int side : {-1, 1}) {
    MakePart(body, fmt::format("Lamp {}", side), PrimitiveKind::Box, {side * 0.9f, 1.3f, cab + 2.62f}, {0.35f, 0.25f, 0.05f},
             Material::Emissive({1.0f, 0.95f, 0.7f, 1}));
  }
  int wheel = 0;
  for (float z : {-kDeckLength / 2 + 1.0f, -kDeckLength / 2 + 2.3f, cab + 1.6f}) {
    for (int side : {-1, 1}) Wheel(body, ++wheel, {side * 1.15f, 0.5f, z}, 1.0f);
  }
  return surface;
}

// Rails and sleepers along each segment of the path, or a strip of road.
void BuildTrack(const LevelMovingStart& moving) {
  Transform& track = CreateObject(moving.kind == Kind::Train ? "Rails" : "Road").transform();
  for (size_t i = 1; i < moving.path.size(); ++i) {
    const glm::vec3 a = moving.path[i - 1];
    const glm::vec3 b = moving.path[i];
    const glm::vec3 along = b - a;
    const float length = glm::length(along);
    const float yaw = glm::degrees(std::atan2(along.x, along.z));
    Transform& segment = CreateObject(fmt::format("Segment {}", i), &track).transform();
    segment.SetPositionAndRotation((a + b) * 0.5f, Euler({0, yaw, 0}));
    if (moving.kind == Kind::Truck) {
      MakePart(segment, "Tarmac", PrimitiveKind::Box, {0, 0.02f, 0}, {5.0f, 0.03f, length + 5.0f}, Paint(0.22f, 0.22f, 0.23f));
      for (float z = -length / 2; z < length / 2; z += 6) {
        MakePart(segment, fmt::format("Line {}", z), PrimitiveKind::Box, {0, 0.04f, z + 1.5f}, {0.15f, 0.01f, 3.0f}, Paint(0.85f, 0.82f, 0.6f));
      }
      continue;
    }
    MakePart(segment, "Ballast", PrimitiveKind::Box, {0, 0.05f, 0}, {3.2f, 0.1f, length + 2.0f}, Paint(0.42f, 0.4f, 0.37f));
    for (int side : {-1, 1}) {
      MakePart(segment, fmt::format("Rail {}", side), PrimitiveKind::Box, {side * kGauge / 2, 0.2f, 0}, {0.08f, 0.12f, length + 2.0f},
               Paint(0.55f, 0.55f, 0.58f));
    }
    int n = 0;
    for (float z = -length / 2; z <= length / 2; z += kSleeperSpacing) {
      MakePart(segment, fmt::format("Sleeper {}", ++n), PrimitiveKind::Box, {0, 0.12f, z}, {2.4f, 0.08f, 0.25f}, Paint(0.3f, 0.22f, 0.15f));
    }
  }
}

}  // namespace

MovingPlatform& MakeMovingPlatform(const LevelMovingStart& moving, Transform& start) {
  BuildTrack(moving);
  SceneObject& root = CreateObject(moving.kind == Kind::Train ? "Flatbed Wagon" : "Flatbed Truck");
  // Kinematic: it follows its path, pushes what is in its way and is pushed by nothing.
  root.AddComponent<Rigidbody>(5000.0f).SetKinematic(true);
  Transform& deck = moving.kind == Kind::Train ? BuildTrain(root.transform()) : BuildTruck(root.transform());
  auto& platform = root.AddComponent<MovingPlatform>();
  platform.path = moving.path;
  platform.speed = moving.speed;
  platform.deckHalfExtent = {kDeckWidth / 2, kDeckLength / 2};
  // Where it stands before anything wakes, so whatever places the player at the start point
  // puts him on the deck.
  const glm::vec3 along = moving.path[1] - moving.path[0];
  root.transform().SetPositionAndRotation(moving.path[0], Euler({0, glm::degrees(std::atan2(along.x, along.z)), 0}));
  const glm::quat heading = start.rotation();
  start.SetParent(&deck);
  start.SetLocalPosition({0, 0, 0});
  start.SetRotation(heading);
  platform.deck = start;
  return platform;
}

}  // namespace fs
