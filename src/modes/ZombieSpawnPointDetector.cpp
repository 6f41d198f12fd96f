#include "modes/ZombieSpawnPointDetector.h"

#include "modes/ModeLinks.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/Collider.h"

namespace fs {

void ZombieSpawnPointDetector::OnEnable() {
  const ModeLinks* links = ModeLinks::instance.get();
  if (links && links->player) transform().SetPosition(links->player->position());
}

void ZombieSpawnPointDetector::OnTriggerEnter(Collider& other) {
  if (once || !other.gameObject().CompareTag(kSpawnPointTag)) return;
  zombiesSpawnPointList.emplace_back(other.transform());
  if (static_cast<int>(zombiesSpawnPointList.size()) > totalSpawnPoints) {
    once = true;
    // Nothing entering it counts any more: the volume stops testing the zombies that walk
    // through it, a pair a zombie every physics step.
    if (Collider* volume = GetComponent<Collider>()) volume->SetEnabled(false);
  }
}

}  // namespace fs
