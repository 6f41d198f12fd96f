#include <gtest/gtest.h>

#include "npc/NpcTest.h"
#include "platform/object/SceneObject.h"
#include "platform/pathmove/WaypointPath.h"
#include "platform/physics/Physics.h"
#include "scenes/prefabs/JeepPrefab.h"
#include "vehicles/JeepLogic.h"

namespace fs::test {
namespace {

using JeepRiders = NpcTest;

bool IsPartOf(const SceneObject* hit, const Transform& root) {
  for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
    if (t == &root) return true;
  }
  return false;
}

// Once set down, a rider stands where a shot finds him: a ray at his head from where the
// player stands hits his own body, not nothing and not the jeep.
TEST_F(JeepRiders, AnUnloadedRiderCanBeShot) {
  SceneObject& route = CreateObject("Route");
  auto& path = route.AddComponent<WaypointPath>();
  path.points = {{0, 0, 30}, {0, 0, 22}};
  JeepLogic& jeep = MakeJeep(path, {0, 0.6f, 32}, Euler({0, 180, 0}), 2, 7);
  PlacePlayer({-6, 0, 4});
  for (int frame = 0; frame < 30 * 60 && !jeep.unloaded(); ++frame) StepFrames(1);
  ASSERT_TRUE(jeep.unloaded());
  Step(1.5);
  for (const Ref<Transform>& rider : jeep.enemies) {
    ASSERT_TRUE(rider);
    SCOPED_TRACE(rider->gameObject().name());
    const Transform* head = rider->Find("Head");
    const glm::vec3 aim = head ? head->position() : rider->position() + glm::vec3(0, 1.6f, 0);
    const glm::vec3 eye{-6, 1.6f, 4};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(eye, glm::normalize(aim - eye), hit, 100)) << "the ray meets something";
    EXPECT_TRUE(IsPartOf(hit.gameObject(), *rider)) << "hit " << (hit.gameObject() ? hit.gameObject()->name() : "?");
  }
}

}  // namespace
}  // namespace fs::test
