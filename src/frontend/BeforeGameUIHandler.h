#pragma once
// The controller of a front end built from animated sliding screens: title, gun browser and
// level grid slide in and out with their clips, dialogs open and close with "DialogueAnim",
// and the back key opens the exit dialog. It works with `GunsSelection` and
// `LevelSelectionController`, not with `MenuManager`.
#include <string>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Animation;
class Text;

class BeforeGameUIHandler : public Behaviour {
 public:
  static inline Ref<BeforeGameUIHandler> instance;

  /// The sliding screens, each with an Animation holding "MainMenuAnim", "GunSelectionAnim"
  /// or "LevelSelectionAnim".
  Ref<SceneObject> mainMenu;
  Ref<SceneObject> gunSelection;
  Ref<SceneObject> LevelSelection;
  /// Dialogs with an Animation holding "DialogueAnim".
  Ref<SceneObject> ExitPanel;
  Ref<SceneObject> optionPannel;
  /// The gun display shown with the gun screen, and its buy button.
  Ref<SceneObject> gunsmodel;
  Ref<SceneObject> buyButton;
  /// Coin balance, rewritten every frame.
  Ref<Text> cashText;
  /// Loading covers: `loading2` for level index 9, `loadingImage` for the others.
  Ref<SceneObject> loadingImage;
  Ref<SceneObject> loading2;
  std::vector<std::string> tips;
  Ref<Text> tipsText;
  Ref<Text> loadingText;
  std::string MoreAppsLink = "https://play.google.com/store/apps/developer?id=Fieldstrike";
  std::string RateUsLink = "market://details?id=com.fieldstrike.game";
  /// The animation played last.
  Ref<Animation> anim;

  void Start() override;
  void Update() override;

  void PlayButton();
  void GunSelectionBack();
  void GunSelectionPlay();
  void LevelSelectionBack();
  void LevelSelectionPlay();
  void OptionPress();
  void OptionClose();
  void NoExit();
  void YesExit();
  void MoreApps();
  void RateUs();
  /// Plays `forwardAnimName` of the first object forwards and `reversedAnimName` of the second
  /// backwards from its end.
  void PlayAnimation(SceneObject* forwardAnimObject, const std::string& forwardAnimName,
                     SceneObject* reverseAnimObject, const std::string& reversedAnimName);

 private:
  void OpenDialog(const Ref<SceneObject>& dialog);
  void CloseDialog(const Ref<SceneObject>& dialog);
  /// Plays clip `name` of `object` at `speed`, from its end when backwards.
  void PlayClip(SceneObject* object, const std::string& name, float speed);
};

}  // namespace fs
