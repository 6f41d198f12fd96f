#pragma once
// The crosshair: it widens toward `maxSize` while the fire button is held and relaxes back.
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class RectTransform;

class DynamicReticle : public Behaviour {
 public:
  static inline Ref<DynamicReticle> instance;

  /// Its own rectangle; found on its object when not set.
  Ref<RectTransform> reticle;
  /// Width and height while firing and at rest, canvas units.
  float maxSize = 120;
  float relaxSize = 60;
  float currentSize = 60;
  /// Share of the remaining gap closed per second.
  int speed = 8;
  bool isFiring = false;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  /// The fire button went down (true) or up (false).
  void OnButtonIsFiring(bool is_Firing) { isFiring = is_Firing; }
};

}  // namespace fs
