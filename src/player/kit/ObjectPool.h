#pragma once
// Pools of reusable objects (bullet holes, impact puffs, pickups): each pool makes its objects
// once, inactive under the pool's object, and hands them out in turn; when every object of a
// pool is out, the one handed out longest ago is taken back and reused.
#include <deque>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Runtime.h"

namespace fs {

class ObjectPool : public Behaviour {
 public:
  static inline Ref<ObjectPool> instance;

  struct Pool {
    Prefab prefab;
    size_t size = 16;
    std::vector<Ref<SceneObject>> objects;
    std::deque<size_t> out;  // indices handed out, oldest first
  };
  /// Pool index -> pool; index 0 is the bullet holes.
  std::vector<Pool> pools;

  void Awake() override;
  void OnDestroy() override;

  /// Adds a pool of `size` objects made by `prefab`; returns its index.
  size_t AddPool(Prefab prefab, size_t size);
  /// An object of pool `index` placed at the pose and active, or nullptr for an unknown pool.
  SceneObject* Spawn(size_t index, glm::vec3 position, glm::quat rotation);
  /// Takes an object back into pool `index`: under the pool, inactive. An object that is not
  /// the pool's is left alone (and false returned).
  bool Return(size_t index, SceneObject& object);

 private:
  void Fill(Pool& pool);
};

}  // namespace fs
