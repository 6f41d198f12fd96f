#pragma once
// The gun panel, the last screen before a mission: the player browses the guns (all of them
// are unlocked at its first start), sees four stat bars per gun, equips one, and starts the
// mission; the panel then shows the loading screen and loads the scene of the chosen mode.
// Its armour and grenade sub-panels sit below it.
#include <string>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Button;
class Image;
class Menu_Gun;
class MenuManager;
class RectTransform;
class Text;

class GunSelection_ViewPresenter : public Behaviour {
 public:
  /// Seconds a gun model takes to slide to its place.
  static constexpr float kSlideSeconds = 0.4f;

  Ref<MenuManager> menuManager;
  /// The guns in browsing order (their models); index 0 is always unlocked.
  std::vector<Ref<Menu_Gun>> guns;
  /// Index of the gun shown; kept while the panel is hidden. The panel's first showing in a
  /// menu scene starts on the gun the player last equipped.
  int currentGunSelected = 0;
  Ref<Menu_Gun> activeGun;

  Ref<Image> powerFillImage;
  Ref<Image> stabilityFillImage;
  Ref<Image> zoomFillImage;
  Ref<Image> capacityFillImage;
  /// Speed of the stat-bar easing, per second.
  float lerpFactor = 3;
  /// True for 1 s after a gun change; the bars ease only while it is set.
  bool changeGun = false;

  Ref<Button> btn_nextGun;
  Ref<Button> btn_previousGun;
  Ref<Button> btn_gunEquip;
  /// Where the gun models slide to.
  Ref<RectTransform> leftPosition;
  Ref<RectTransform> centerPosition;
  Ref<RectTransform> rightPosition;
  Ref<Text> text_gunName;
  Ref<Text> text_tips;
  std::vector<std::string> tipsToShow;

  Ref<SceneObject> playButton;
  Ref<SceneObject> img_weaponLock;
  Ref<SceneObject> unlockButtonPriceText;
  std::vector<Ref<SceneObject>> buyButtons;
  /// Shown by the armour and grenade sub-panels when a purchase is refused.
  Ref<SceneObject> notEnoughCoinsPanel;
  /// Shown before returning to the menu scene (optional).
  Ref<SceneObject> LoadingImage;
  bool gunEquipped = false;
  std::string activeSceneName;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  /// Next (non-zero) or previous gun.
  void Gun_Change(int nextGun);
  /// Equips the shown gun and launches the mission.
  void OnClick_GunEquip();
  /// Shows the loading screen and loads the mission scene of the mode.
  void OnClick_PlayGunSelection();
  /// Back button of the stand-alone "GunSelection" scene: loads the menu.
  void OnBackForGunSelectionScene();
  /// One easing step of the stat bars toward `gun`'s stats.
  void Update_UI(const Menu_Gun& gun);
  void Set_GunLock_Unlock_State(int gundId);
  /// Writes a tip chosen at random into `text_tips`.
  void ShowTips();
  /// Ends the easing of the stat bars.
  void Change_Gun();
  Routine LoadGameplayScene();
  Routine LoadMenuScene();

 private:
  /// Starts on the remembered gun (the stored equipped gun, else the run's `gunSelected`), as
  /// the panel's first showing in a menu scene.
  void ShowRememberedGun();
  /// Steps 2 to 5 of showing the panel: the current gun, its bars, its lock.
  void ShowCurrentGun();
  void SlideTo(const Menu_Gun& gun, const Ref<RectTransform>& place);
  /// The lock widgets for the current gun.
  void ShowLockState(bool locked);
  void HideBuyButtons();
  void RefreshTopPanel();

  bool rememberedGunShown_ = false;
};

}  // namespace fs
