#pragma once
// The scope's zoom slider: its range is the gun's field of view from the start zoom down to
// the narrowest, and moving it sets the gun's current zoom.
#include <functional>
#include <optional>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Slider;

class ZoomSliderManager : public Behaviour {
 public:
  /// The zoom of the gun the slider drives, degrees of field of view.
  struct WeaponZoom {
    float startZoomFov = 50;
    /// The narrowest view.
    float maxZoomFov = 20;
    std::function<void(float)> setZoomFov;
  };

  /// The slider on this object.
  Ref<Slider> sd;
  /// The gun driven: the first weapon of the scene, found through `findWeapon`.
  std::optional<WeaponZoom> wb;
  /// Finds the scene's first weapon; set by the rig.
  std::function<std::optional<WeaponZoom>()> findWeapon;

  void Start() override;
  /// The zoom button: the gun starts at its start zoom and the slider at its widest.
  void ZoomPressed();
  /// The slider moved: the gun's zoom follows.
  void OnZoomValueChange();
};

}  // namespace fs
