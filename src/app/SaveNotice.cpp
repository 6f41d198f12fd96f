#include "app/SaveNotice.h"

#include "frontend/PhraseLabel.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Toast.h"

namespace fs {

void WatchSaving(Runtime& runtime) {
  // The notice may go up before the first scene applies the stored language: it follows the
  // language from then on.
  auto show = [] {
    if (Toast* toast = Toast::Show("")) Translate(toast->label(), kCannotSavePhrase);
  };
  PrefsStore& prefs = runtime.prefs();
  if (prefs.cannotSave()) show();
  else prefs.onCannotSave.AddListener(show);
}

}  // namespace fs
