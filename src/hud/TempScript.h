#pragma once
// Scene data only: plant templates and where they could go. Nothing reads it.
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Runtime.h"

namespace fs {

class Transform;

class TempScript : public Behaviour {
 public:
  std::vector<Prefab> plantsPrefabs;
  std::vector<Ref<Transform>> positions;
};

}  // namespace fs
