#pragma once
// The in-mission screen, the half of the mission controller that is not the mission's
// outcome: its set-up when the mission scene starts and its per-frame work, the HUD operations
// the player's weapons call (scope, armour, auto fire, grab and reload hints, run button,
// distance indicator) and the screen's flows, each in a small class of its own (briefing,
// pause dialogue, armour, auto fire, scope hint, weapon claim, lighting, loading cover).
// `SceneUIManager` derives from it and adds the outcome; callers know only that class.
#include <string>
#include <vector>

#include "core/Constants.h"
#include "mission/ArmourGauge.h"
#include "mission/AutoFireSwitch.h"
#include "mission/LoadingCover.h"
#include "mission/MissionBriefing.h"
#include "mission/MissionLighting.h"
#include "mission/MissionScreenLinks.h"
#include "mission/PauseDialogue.h"
#include "mission/ScopeHint.h"
#include "mission/WeaponClaim.h"
#include "platform/event/Event.h"
#include "platform/object/Ref.h"
#include "player/kit/CombatHud.h"

namespace fs {

class FPSPlayer;
class Image;
class Minimap;
class Text;

class MissionHudController : public CombatHud {
 public:
  /// The scripted scope zoom of the first level holds the camera on its target; an NPC's
  /// death ends it.
  static inline bool& isTarget = Constants::session.isTarget;
  /// The first level's scripted scope moment has started (`isTarget` holds the camera).
  static inline bool& isSniper = Constants::session.isSniper;
  /// Look sensitivity while scoped, both axes.
  static constexpr float kScopedSensitivity = 0.035f;

  /// The mode index ("ChapterSelected") read when the controller starts.
  int chapterSelected = 0;
  /// The on-foot player and its body.
  Ref<SceneObject> fPSPlayer;
  Ref<FPSPlayer> fps_player_script;
  /// What the screen asks of the rig, the scene's lighting and the localisation.
  MissionScreenLinks links;

  // Controls hidden on the first level of the first two chapters until the tutorial shows them.
  Ref<SceneObject> joyStick, gunChange_BTN, reload_BTN, autoShoot_BTN;
  Ref<SceneObject> gernadeButton_GB;
  Ref<Text> gernadeCountText;
  Ref<SceneObject> healthPickUpImage_GB;
  Ref<Text> HealthPickUpCountText;
  Ref<Minimap> miniMap;
  /// Candidate minimap targets of the vehicle and free modes; the last active one is followed.
  std::vector<Ref<SceneObject>> miniMap_Targets;
  Ref<FPSPlayer> fpsPlayerComponent;
  /// The active gun has been found (3 s of real time after start): from then on its model
  /// hides while scoped.
  bool weaponBehaviorComponent = false;
  /// Kills of this mission over the enemy total.
  Ref<Text> killCounterText;
  Ref<Image> reloadImage;
  bool isReloading = false;
  // Scope.
  Ref<SceneObject> zoomSlider, zoomImage;
  ScopeHint scopeHint;
  ArmourGauge armour;
  AutoFireSwitch autoFire;
  Ref<SceneObject> grab;
  Ref<SceneObject> fireButtonRocketLauncher, WeaponLauncher_GameObj;
  PauseDialogue pause;
  MissionBriefing briefing;
  LoadingCover loadingCover;
  MissionLighting lighting;
  Ref<SceneObject> freeMode, zombieMode;
  Ref<SceneObject> fakeAdButton;
  Ref<SceneObject> targetDistanceIndicator;
  Ref<Text> distanceText;
  int rft = 0;
  Ref<SceneObject> run;
  WeaponClaim weaponClaim;
  Ref<SceneObject> nightVision_GB;
  /// The special glasses' button, shown on the levels that hand them out.
  Ref<SceneObject> glasses_GB;
  /// The last address `promotion_game_click_links` opened.
  std::string openedPromotion;
  /// Listeners told that play is suspended (the pause dialogue, the end of a mission).
  Event<> onPause_Event;

  void ZoomSliderActive(bool t) override;
  /// The armour takes `damage` hit points while it is worn.
  void JacketDamage(float damage) override;
  void ShieldOn();
  void AutoShoot();
  void FireButtonRL(bool t);
  void GrabGun(bool flag) override;
  void TransParent(bool t);
  void Check() { isTarget = false; }
  void showTargetDistanceIndicator(bool t) override;
  // What the player's weapons tell the screen (see CombatHud).
  void SetReloading(bool reloading) override;
  void ShowRun(bool show) override;
  bool IsAutoShooting() const override { return autoFire.autoShoot; }
  void ValueChangeCheck();
  void HideBigBanner();
  /// The briefing, `time` real seconds from now.
  void ActivateMissionStatement(float time);
  void MissionAccepted(SceneObject& obj);
  void OnTutorialSkipButtonPressed();
  void ActivateInGameMissionStatement();
  void CutsceneLogicOkButton();
  void OpenClaimWeaponPopup();
  void WatchVideoToClaim_Weapon();
  void ClaimWeapon();
  void EnableNightMode();
  void Change_Language(const std::string& language);
  void promotion_game_click_links(const std::string& s);

 protected:
  /// Once, when the mission scene starts; the mission begins frozen until the briefing is
  /// accepted.
  void SetUpScreen();
  void UpdateScreen();
  const std::string& ActiveSceneName() const;

 private:
  void ApplyLevelLighting();
  Routine ActivatedWeapon(float seconds);
  Routine loadscope();
};

}  // namespace fs
