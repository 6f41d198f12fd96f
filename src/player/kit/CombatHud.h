#pragma once
// What the player's weapons, body and input tell the mission screen: the scope's zoom slider,
// the armour, the grab hint, the reload state, the run button and the target indicator, and
// the auto-fire setting they read back. The mission controller implements it; without one in
// the scene every call is skipped.
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class CombatHud : public Behaviour {
 public:
  /// The mission screen of the current scene, set when it wakes.
  static inline Ref<CombatHud> instance;

  void Awake() override { instance = this; }

  /// Shows or hides the scope's zoom slider.
  virtual void ZoomSliderActive(bool active) = 0;
  /// The armour takes `damage` hit points instead of the body.
  virtual void JacketDamage(float damage) = 0;
  /// Shows or hides the hint that a gun in reach can be grabbed.
  virtual void GrabGun(bool show) = 0;
  virtual void showTargetDistanceIndicator(bool show) = 0;
  /// Raises or clears the reload state; clearing it also hides the reload image.
  virtual void SetReloading(bool reloading) = 0;
  /// Shows or hides the run button of the scoped gun.
  virtual void ShowRun(bool show) = 0;
  /// The weapon fires by itself while its aim is on a living target.
  virtual bool IsAutoShooting() const = 0;
};

}  // namespace fs
