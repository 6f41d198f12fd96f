#pragma once
// An ordered list of waypoints an NPC patrols.
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"

namespace fs {

class WaypointGroup : public Behaviour {
 public:
  std::vector<Ref<Transform>> wayPoints;

  /// Index of `waypoint` in the list, or −1.
  int IndexOf(const Transform& waypoint) const {
    for (size_t i = 0; i < wayPoints.size(); ++i) {
      if (wayPoints[i] == &waypoint) return int(i);
    }
    return -1;
  }
};

}  // namespace fs
