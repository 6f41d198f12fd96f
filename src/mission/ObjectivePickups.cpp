/*
 * Looks a level index up in a fixed table and shows the pickup found there. The table holds member
 * pointers, so one constant table serves whichever `ObjectivePickups` object the call is made on.
 */
#include "mission/ObjectivePickups.h"

#include "mission/ShowIf.h"

namespace fs {
namespace {

// Which pickup each story level hands out, by level index.
struct PickupOfLevel {
  int levelIndex;
  Ref<SceneObject> ObjectivePickups::*pickup;
};
// Indexes are 0-based: 11 shows the key, while 2 has no row and shows nothing.
constexpr PickupOfLevel kPickups[] = {
    {1, &ObjectivePickups::timeBombPickup},     {3, &ObjectivePickups::sniperRiflePickup},
    {5, &ObjectivePickups::sniperRiflePickup},  {7, &ObjectivePickups::sniperRiflePickup},
    {11, &ObjectivePickups::keyPickup},         {12, &ObjectivePickups::sniperRiflePickup},
    {14, &ObjectivePickups::sniperRiflePickup}, {16, &ObjectivePickups::sniperRiflePickup},
};

}  // namespace

void ObjectivePickups::ShowFor(int levelIndex) const {
  for (const PickupOfLevel& entry : kPickups) {
    if (entry.levelIndex == levelIndex) Show(this->*entry.pickup, true);
  }
}

}  // namespace fs
