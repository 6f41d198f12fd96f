#pragma once
// Collects the zombie spawn points near the player: a trigger volume, switched on by the level
// controller shortly after the player is placed, that takes in every collider tagged
// "ZombieSpawnPoint" entering it, in the order they enter, and stops for good once it holds
// more than `totalSpawnPoints` of them.
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Collider;
class Transform;

class ZombieSpawnPointDetector final : public Behaviour {
 public:
  static inline Ref<ZombieSpawnPointDetector> instance;

  /// The spawn points found, in the order found.
  std::vector<Ref<Transform>> zombiesSpawnPointList;
  /// Collection stops once the list holds more than this.
  int totalSpawnPoints = 5;
  /// Collection has stopped.
  bool once = false;

  static constexpr const char* kSpawnPointTag = "ZombieSpawnPoint";

  void Awake() override { instance = this; }
  /// The volume gathers around where the player stands when it is switched on.
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace fs
