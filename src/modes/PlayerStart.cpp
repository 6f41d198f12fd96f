/*
 * Moves the given player objects to one randomly chosen start point.
 */
#include "modes/PlayerStart.h"

#include "platform/object/SceneObject.h"
#include "platform/random/Random.h"

namespace fs {

void PlaceAtRandomStart(const std::vector<Ref<Transform>>& starts, std::initializer_list<Ref<SceneObject>> players) {
  if (starts.empty()) return;
  // Drawn once for all the objects, so they end up together; an empty start list leaves them in
  // place.
  const Transform* start = starts[Random::Range(0, static_cast<int>(starts.size()))].get();
  if (!start) return;
  for (const Ref<SceneObject>& player : players) {
    if (player) player->transform().SetPositionAndRotation(start->position(), start->rotation());
  }
}

}  // namespace fs
