#pragma once
// The arrow of a ride: it hangs in the bike's or the car's view and points, level with the
// ground, at the next checkpoint of the course, then at the parking bay once every checkpoint
// is behind; with neither left it hides.
#include "platform/object/Behaviour.h"

namespace fs {

class CheckpointArrow final : public Behaviour {
 public:
  void LateUpdate() override;
};

}  // namespace fs
