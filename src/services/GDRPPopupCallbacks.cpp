/*
 * Takes the player through a two-step consent dialog and stores the result in the preferences.
 * Start hides the dialog when consent is already stored; otherwise accepting swaps the controls,
 * and OK records the consent.
 */
#include "services/GDRPPopupCallbacks.h"

#include "platform/object/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/browser/Browser.h"
#include "services/AdsUtility.h"
#include "services/RemoteValues.h"

namespace fs {
namespace {

void SetShown(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void GDRPPopupCallbacks::Start() {
  if (!Prefs::HasKey("GDRPEnable")) Prefs::SetInt("GDRPEnable", 0);
  if (Prefs::GetInt("GDRPEnable") != 1) return;
  gameObject().SetActive(false);
  RemoteValues::Instance().iniliaze();
  // Raised after the remote configuration has been started; listeners must be added before Start
  // runs to hear it.
  onConsentRecorded.Invoke();
}

void GDRPPopupCallbacks::AcceptedButtonClicked() {
  SetShown(AccetptButton, false);
  SetShown(AfterAccetpt, true);
  SetShown(OkButton, false);
  SetShown(AfterOk, true);
}

void GDRPPopupCallbacks::OnOkButtonClicked() {
  Prefs::SetInt("GDRPEnable", 1);
  Prefs::SetInt("GDRPWithDrawn", 0);
  AdsUtility::gamePlay_ = 0;
  // A repeated call is harmless, since iniliaze returns at once when it has already run.
  RemoteValues::Instance().iniliaze();
  gameObject().SetActive(false);
}

void GDRPPopupCallbacks::OnPrivacyButtonClicked() { Browser::OpenURL(privacyPolicyAddress); }

}  // namespace fs
