#pragma once
// The consent dialog, on the dialog's object (the splash and menu scenes each hold one). The
// player accepts in two steps (accept, then OK); the answer is stored and, once given, the
// dialog stays away and the remote configuration starts.
#include <string>

#include "platform/event/Event.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class GDRPPopupCallbacks : public Behaviour {
 public:
  /// The accept control and its accepted state; the OK control inactive and active.
  Ref<SceneObject> AccetptButton;
  Ref<SceneObject> AfterAccetpt;
  Ref<SceneObject> OkButton;
  Ref<SceneObject> AfterOk;
  /// The privacy-policy document (a setting).
  std::string privacyPolicyAddress = "https://fieldstrike.example.org/privacy";

  /// Raised by `Start` when consent was recorded before: the scene's next step may begin (the
  /// splash scene's builder starts the splash controller with it).
  Event<> onConsentRecorded;

  /// Creates "GDRPEnable" as 0; with consent recorded, hides the dialog, starts the remote
  /// configuration and raises `onConsentRecorded`.
  void Start() override;

  void AcceptedButtonClicked();
  /// Records consent, starts the remote configuration and closes the dialog.
  void OnOkButtonClicked();
  void OnPrivacyButtonClicked();
};

}  // namespace fs
