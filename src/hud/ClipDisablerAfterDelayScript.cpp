/*
 * Starts a wait on each enable, then shows the next clip, brings back the advert button unless the
 * clip is temporary, and hides its own object last.
 */
#include "hud/ClipDisablerAfterDelayScript.h"

#include "mission/SceneUIManager.h"
#include "platform/object/SceneObject.h"

namespace fs {

void ClipDisablerAfterDelayScript::OnEnable() { StartRoutine(DisableAfterDelay()); }

Routine ClipDisablerAfterDelayScript::DisableAfterDelay() {
  co_await Seconds(timeToDisableThisClip);
  if (EnableNextClip) EnableNextClip->SetActive(true);
  if (!isTemp) {
    if (SceneUIManager* ui = SceneUIManager::instance.get(); ui && ui->fakeAdButton) ui->fakeAdButton->SetActive(true);
  }
  gameObject().SetActive(false);
}

}  // namespace fs
