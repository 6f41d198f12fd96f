/*
 * Subscribes to the browser's failure event for the component's lifetime; each failure shows the
 * note and restarts its hiding timer.
 */
#include "hud/PageToast.h"

#include "platform/object/SceneObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/browser/Browser.h"
#include "platform/services/localization/LocalizationService.h"
#include "platform/ui/Text.h"

namespace fs {

void PageToast::Awake() {
  if (note) note->SetActive(false);
  Browser* browser = Runtime::Get().GetSystem<Browser>();
  if (!browser) return;
  // The handler holds a Ref and tests it, so a report arriving after this component is gone does
  // nothing.
  listener_ = browser->onOpenFailed.AddListener([self = Ref<PageToast>(this)](const std::string&) {
    if (self) self->Show();
  });
}

void PageToast::OnDestroy() {
  // Zero means no subscription was made, as when Awake found no browser.
  if (listener_ == 0) return;
  if (Browser* browser = Runtime::Get().GetSystem<Browser>()) browser->onOpenFailed.RemoveListener(listener_);
  listener_ = 0;
}

void PageToast::Show() {
  if (text) text->text = Localization::GetTranslation(kPhrase);
  if (note) note->SetActive(true);
  // The earlier countdown must end first, or it would hide the note partway through the new
  // period.
  StopRoutine("HideLater");
  StartRoutine("HideLater", HideLater());
}

Routine PageToast::HideLater() {
  co_await RealSeconds(seconds);
  if (note) note->SetActive(false);
}

}  // namespace fs
