/*
 * OnEnable hides the objects in the same call that starts the wait, so each enabling begins with
 * them hidden.
 */
#include "frontend/ForUnlockPopUs.h"

#include "platform/object/SceneObject.h"

namespace fs {

void ForUnlockPopUs::OnEnable() {
  SetShown(false);
  StartRoutine(ShowLater());
}

Routine ForUnlockPopUs::ShowLater() {
  co_await RealSeconds(kDelaySeconds);
  SetShown(true);
}

void ForUnlockPopUs::SetShown(bool shown) {
  for (auto& object : gb) {
    if (object) object->SetActive(shown);
  }
}

}  // namespace fs
