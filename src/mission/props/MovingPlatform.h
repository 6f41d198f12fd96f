#pragma once
// A moving start point: a flatbed wagon or a truck that carries the player along a path at a
// steady speed and stops at its end. It moves kinematically, once a frame, so what stands on it
// rides smoothly; a rider whose feet are over the deck is parented to the deck, and one who has
// stepped off it is let go (a kinematic body falls from then on) and reported.
//
// Cargo (a bike or car loaded on the deck) is held on it, kinematic, until the platform stops,
// then let go to roll off under its own power.
#include <vector>

#include <glm/glm.hpp>

#include "platform/event/Event.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class SceneObject;
class Transform;

class MovingPlatform : public Behaviour {
 public:
  /// The route at ground level, metres, first to last; at least two points.
  std::vector<glm::vec3> path;
  /// Metres per second along the path.
  float speed = 5;
  /// The deck's top centre: riders are parented to it. Its local -Z..+Z is the platform's
  /// length, X its width.
  Ref<Transform> deck;
  /// Half the deck's width (x) and length (y), metres.
  glm::vec2 deckHalfExtent{1.2f, 4.0f};
  /// Who may ride: the on-foot body, and in the vehicle modes the vehicle.
  std::vector<Ref<SceneObject>> riders;
  /// Held on the deck until the platform stops.
  std::vector<Ref<SceneObject>> cargo;
  /// A rider has stepped off the deck.
  Event<SceneObject&> onRiderLeft;

  /// Places the platform at the first point, facing the second.
  void Awake() override;
  void Update() override;

  /// Metres travelled from the first point.
  float travelled() const { return travelled_; }
  /// The path's length, metres.
  float length() const;
  /// The platform has reached the last point and stands there.
  bool arrived() const { return travelled_ >= length(); }
  /// `rider` stands on the deck and is carried.
  bool Carries(const SceneObject& rider) const;

 private:
  /// Puts the platform `distance` metres along the path, facing along it.
  void PlaceAt(float distance);
  /// Whether `rider`'s feet are over the deck; `margin` metres more when it is already aboard.
  bool OverDeck(const SceneObject& rider, float margin) const;
  void Ride(SceneObject& rider);
  void LetGoOfCargo();

  float travelled_ = 0;
  bool cargoLetGo_ = false;
};

}  // namespace fs
