#pragma once
// A burst of coins flying from a start point to the coin counter when its object becomes
// active: ten coins leave 0.07 s apart, each accelerating toward the target, and one second
// after a coin arrives every coin is hidden again. The coin images are made once and reused
// in rotation.
//
// Coins are UI objects under `parent`; positions are canvas units in `parent`'s rectangle
// (the parent's centre is the start of every flight).
#include <vector>

#include <glm/glm.hpp>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Runtime.h"

namespace fs {

class RectTransform;

class CoinAnimation : public Behaviour {
 public:
  /// Distance at which a coin counts as arrived, in canvas units.
  static constexpr float kArrivalDistance = 0.1f;
  /// Real seconds between a coin's arrival and the hiding of every coin.
  static constexpr double kCleanUpSeconds = 1;

  /// The one made last.
  static inline Ref<CoinAnimation> instance;

  /// Makes one coin image.
  Prefab prefab;
  int numOfPrefabsToInstantiate = 10;
  /// Parent of the copies and start of every flight.
  Ref<RectTransform> parent;
  /// End of every flight.
  Ref<RectTransform> Target;
  glm::vec3 size{1, 1, 1};
  /// Growth of a flight's per-frame step, in canvas units per second.
  float speedToAnimate = 1;
  std::vector<Ref<SceneObject>> listOfPrefabs;
  /// The copy the next launch takes.
  int objectsCount = 0;

  /// Makes the copies, hidden.
  void Awake() override;
  /// A burst of 10 coins, 0.07 s apart.
  void OnEnable() override;

  /// Launches `numberOfCoinsToAnimate` coins `delay` seconds (scaled) apart.
  void AnimateTheCoins(float delay, int numberOfCoinsToAnimate);

 private:
  Routine Burst(float delay, int count);
  void Launch();
  Routine Flight(Ref<RectTransform> coin, glm::vec2 target, float speed);
  Routine CleanUp();
  /// Where `Target` is, in `parent`'s canvas units relative to its centre.
  glm::vec2 TargetPosition() const;
};

}  // namespace fs
