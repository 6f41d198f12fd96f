/*
 * Keeps each pool's objects in numbered slots and queues the slots handed out, oldest first, in
 * `out`. Awake fills the pools already listed, while AddPool fills its new one at once. Spawn then
 * queues a slot as the newest, and Return takes it out again.
 */
#include "player/kit/ObjectPool.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace fs {

void ObjectPool::Awake() {
  instance = this;
  for (Pool& pool : pools) Fill(pool);
}

void ObjectPool::OnDestroy() {
  if (instance == this) instance.Reset();
}

size_t ObjectPool::AddPool(Prefab prefab, size_t size) {
  pools.push_back(Pool{std::move(prefab), size, {}, {}});
  Fill(pools.back());
  return pools.size() - 1;
}

void ObjectPool::Fill(Pool& pool) {
  // Counts what is already there, so a pool added before Awake is not filled twice.
  while (pool.objects.size() < pool.size && pool.prefab) {
    SceneObject& o = Instantiate(pool.prefab, transform().position(), {1, 0, 0, 0}, &transform());
    o.SetActive(false);
    pool.objects.push_back(o);
  }
}

SceneObject* ObjectPool::Spawn(size_t index, glm::vec3 position, glm::quat rotation) {
  if (index >= pools.size() || pools[index].objects.empty()) {
    Log::Tracef("ObjectPool: no pool {}", index);
    return nullptr;
  }
  Pool& pool = pools[index];
  // First an object that is in, else the oldest one out.
  size_t pick = pool.objects.size();
  for (size_t i = 0; i < pool.objects.size(); ++i) {
    if (pool.objects[i] && !pool.objects[i]->activeSelf()) {
      pick = i;
      break;
    }
  }
  // No inactive object was found, so the oldest slot is reused: with two slots and `out` at {0,
  // 1}, slot 0 is taken and `out` ends as {1, 0}.
  if (pick == pool.objects.size()) {
    pick = pool.out.front();
    pool.out.pop_front();
  }
  if (!pool.objects[pick]) pool.objects[pick] = Instantiate(pool.prefab, position, rotation, &transform());
  SceneObject& o = *pool.objects[pick];
  o.transform().SetParent(&transform());
  o.transform().SetPositionAndRotation(position, rotation);
  o.SetActive(true);
  // An object deactivated without Return is still queued, so its old entry must go or the slot
  // would be listed twice.
  pool.out.erase(std::remove(pool.out.begin(), pool.out.end(), pick), pool.out.end());
  pool.out.push_back(pick);
  return &o;
}

bool ObjectPool::Return(size_t index, SceneObject& object) {
  if (index >= pools.size()) return false;
  Pool& pool = pools[index];
  auto it = std::find(pool.objects.begin(), pool.objects.end(), Ref<SceneObject>(object));
  if (it == pool.objects.end()) return false;
  const size_t i = size_t(it - pool.objects.begin());
  object.transform().SetParent(&transform());
  object.SetActive(false);
  pool.out.erase(std::remove(pool.out.begin(), pool.out.end(), i), pool.out.end());
  return true;
}

}  // namespace fs
