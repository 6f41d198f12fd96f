#include "hud/ZoomSliderManager.h"

#include "platform/object/SceneObject.h"
#include "platform/ui/Slider.h"

namespace fs {

void ZoomSliderManager::Start() {
  if (auto* own = GetComponent<Slider>()) sd = own;
  if (sd) {
    sd->onValueChanged.AddListener([self = Ref<ZoomSliderManager>(this)](float) {
      if (self) self->OnZoomValueChange();
    });
  }
  ZoomPressed();
}

void ZoomSliderManager::ZoomPressed() {
  if (!sd) return;
  wb = findWeapon ? findWeapon() : std::nullopt;
  if (!wb) return;
  if (wb->setZoomFov) wb->setZoomFov(wb->startZoomFov);
  // The slider runs from the narrowest view (its minimum) up to the start view.
  sd->SetMaxValue(wb->startZoomFov);
  sd->SetMinValue(wb->maxZoomFov);
  sd->SetValueWithoutNotify(sd->maxValue());
}

void ZoomSliderManager::OnZoomValueChange() {
  if (wb && wb->setZoomFov && sd) wb->setZoomFov(sd->value());
}

}  // namespace fs
