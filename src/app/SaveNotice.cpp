#include "app/SaveNotice.h"

#include "platform/runtime/Runtime.h"
#include "platform/services/localization/LocalizationService.h"
#include "platform/ui/Toast.h"

namespace fs {

void WatchSaving(Runtime& runtime) {
  auto show = [] { Toast::Show(Localization::GetTranslation(kCannotSavePhrase)); };
  PrefsStore& prefs = runtime.prefs();
  if (prefs.cannotSave()) show();
  else prefs.onCannotSave.AddListener(show);
}

}  // namespace fs
