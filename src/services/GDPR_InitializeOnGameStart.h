#pragma once
// The consent controller of a scene without the menu: shows the consent dialog until consent
// is recorded (then starts the remote configuration), and offers the withdraw question.
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class GDPR_InitializeOnGameStart : public Behaviour {
 public:
  /// The one in the scene, found there on first use.
  static GDPR_InitializeOnGameStart* Instance();

  Ref<SceneObject> GDPRPopup;
  /// The withdraw question.
  Ref<SceneObject> GDRPSettingPopup;
  /// The dialog's step objects.
  Ref<SceneObject> IAccetptedButton;
  Ref<SceneObject> IAcceptedDone;
  Ref<SceneObject> OkButton;
  Ref<SceneObject> AfterOkButton;

  void Start() override;

  void OnGDRPClicked();
  /// Closes the question and shows the dialog at its first step.
  void OnGDRPSettingsYesClicked();
  void OnGDRPSettingsNoClicked();

 private:
  static inline Ref<GDPR_InitializeOnGameStart> instance_;
};

}  // namespace fs
