/*
 * Decides at scene start, from the stored "GDRPEnable" value, whether to show the consent dialog
 * or start the remote configuration. The click handlers only switch objects on and off.
 */
#include "services/GDPR_InitializeOnGameStart.h"

#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "services/RemoteValues.h"

namespace fs {
namespace {

// An unassigned reference is skipped, so a scene may leave out some of these objects.
void SetShown(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

GDPR_InitializeOnGameStart* GDPR_InitializeOnGameStart::Instance() {
  // The search runs again whenever the cached reference is empty.
  if (!instance_) instance_ = FindObjectOfType<GDPR_InitializeOnGameStart>(true);
  return instance_.get();
}

void GDPR_InitializeOnGameStart::Start() {
  if (Prefs::GetInt("GDRPEnable") == 0) {
    SetShown(GDPRPopup, true);
  } else {
    SetShown(GDPRPopup, false);
    RemoteValues::Instance().iniliaze();
  }
}

void GDPR_InitializeOnGameStart::OnGDRPClicked() { SetShown(GDRPSettingPopup, true); }

void GDPR_InitializeOnGameStart::OnGDRPSettingsYesClicked() {
  SetShown(GDRPSettingPopup, false);
  SetShown(GDPRPopup, true);
  SetShown(IAccetptedButton, true);
  SetShown(OkButton, true);
  SetShown(IAcceptedDone, false);
  SetShown(AfterOkButton, false);
}

void GDPR_InitializeOnGameStart::OnGDRPSettingsNoClicked() { SetShown(GDRPSettingPopup, false); }

}  // namespace fs
