#pragma once
// The menu scene's controller: it holds every menu panel, the stack of panels the back button
// returns to, the loading screen and the consent dialogs of the menu, and the coins-for-video
// dialog and scene pre-loader. The same controller serves the "GunSelection" scene, which
// opens straight on the gun panel.
#include <memory>
#include <stack>
#include <string>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class AsyncOperation;
class GunSelection_ViewPresenter;
class LevelSelection_ViewPresenter;
class MainMenu_ViewPresenter;
class ModeSelection;
class Text;
class TopPanel_ViewPresenter;

class MenuManager : public Behaviour {
 public:
  static inline Ref<MenuManager> Instance;

  Ref<MainMenu_ViewPresenter> MainMenuPanel;
  Ref<ModeSelection> modeSelectionPanel;
  /// Level panels of modes 0, 1, 2, 5 and 6, in that order.
  Ref<LevelSelection_ViewPresenter> _levelSelection_Panel_1;
  Ref<LevelSelection_ViewPresenter> _levelSelection_Panel_2;
  Ref<LevelSelection_ViewPresenter> _levelSelection_Panel_3;
  Ref<LevelSelection_ViewPresenter> _levelSelection_Panel_4;
  Ref<LevelSelection_ViewPresenter> _levelSelection_Panel_5;
  Ref<TopPanel_ViewPresenter> TopPanel;
  Ref<GunSelection_ViewPresenter> GunSelectionPanel;
  Ref<SceneObject> loadingScreen;
  /// A second handle on the mode screen, hidden by the back button.
  Ref<SceneObject> modeSelection;
  /// Panels to return to, the latest on top.
  std::stack<Ref<SceneObject>> menuStack;

  /// The consent dialog and its two-step controls, and the question whether to withdraw.
  Ref<SceneObject> GDPRPopup;
  Ref<SceneObject> AccetptButton;
  Ref<SceneObject> AfterAccetpt;
  Ref<SceneObject> OkButton;
  Ref<SceneObject> AfterOk;
  Ref<SceneObject> SettingsPopup;

  Ref<SceneObject> rewardedPopup;
  Ref<Text> coinsText;

  /// Scenes for the pre-loader, its pending loads, and whether it has asked for every one.
  std::vector<std::string> scenenames;
  std::vector<std::shared_ptr<AsyncOperation>> allScenes;
  bool doneLoadingScenes = false;
  /// The active scene's name, taken each time the controller becomes active.
  std::string activeSceneName;

  void Awake() override;
  void OnEnable() override;
  void Start() override;

  /// The level panel of a mode (0, 1, 2, 5, 6), or an empty Ref for any other.
  Ref<LevelSelection_ViewPresenter> LevelPanelOfMode(int mode) const;
  /// Pushes a panel's object for the back button.
  void PushPanel(SceneObject& panel) { menuStack.push(panel); }

  /// Shows the loading screen and loads `sceneName` in the background, swapping it in as soon
  /// as it has loaded.
  void LoadScene(const std::string& sceneName);
  /// Stores the environment and loads its scene.
  void OnClick_LevelMode(int mode);

  // Consent withdrawal.
  void OnWithdrawButtonClicked();
  void OnSettingsYesClicked();
  void OnSettingsNoClicked();
  void GotItGDPR();

  void OnrewardedButtonClicekd();
  void watchVideo();
  /// Hides the dialog and gives 500 coins.
  void RewardedVideoComplete();

  /// Loads `scenenames` in the background, 0.5 s apart, each held before activation.
  Routine loadAllScene();
  /// Lets the `index`-th pre-loaded scene activate.
  void enableScene(int index);

 private:
  void ShowConsentFirstStep();
};

}  // namespace fs
