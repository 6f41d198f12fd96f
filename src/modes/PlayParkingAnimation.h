#pragma once
// Plays a parked vehicle's "Parking" clip when it is created, from the animation player on its
// own object. One set in the scene is left to the scene and nothing is played.
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Animation;

class PlayParkingAnimation final : public Behaviour {
 public:
  Ref<Animation> m_Animation;

  static constexpr const char* kClip = "Parking";

  void Awake() override;
};

}  // namespace fs
