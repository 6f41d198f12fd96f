// The in-mission screen: what it sets up when the mission scene starts, its per-frame work,
// the HUD operations (scope, armour, auto fire, hints, look sensitivity), the briefing, the
// weapon claim, night vision and the language switch.
#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/Constants.h"
#include "core/_DataManager.h"
#include "mission/LevelHandler.h"
#include "mission/MissionHudController.h"
#include "mission/ShowIf.h"
#include "platform/animation/Animator.h"
#include "platform/kits/minimap/Minimap.h"
#include "platform/log/Log.h"
#include "platform/object/SceneObject.h"
#include "platform/object/Transform.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Scene.h"
#include "platform/services/browser/Browser.h"
#include "platform/services/localization/LocalizationService.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/kit/FPSPlayer.h"
#include "services/AdsManagerWrapper.h"
#include "mission/MissionBanners.h"

namespace fs {
namespace {

bool IsStoryScene(const std::string& name) { return name == "GamePlay" || name == "Desert" || name == "NightMode"; }

bool IsFreeOrZombieMode(int mode) { return mode == 3 || mode == 4; }

// The modes whose enemies are counted on the screen: the story chapters and the vehicle modes.
bool CountsKills(int mode) { return !IsFreeOrZombieMode(mode); }

}  // namespace

const std::string& MissionHudController::ActiveSceneName() const { return gameObject().scene().name(); }

// ---- set-up ----------------------------------------------------------------------------------

// The steps the outcome half does not already take at start, in the order the mission
// needs them: the mission begins frozen until the briefing is accepted.
void MissionHudController::SetUpScreen() {
  const int level = Constants::levelSelected;
  const bool freeOrZombie = IsFreeOrZombieMode(chapterSelected);
  // 1. The first level of the first two chapters hides the controls the tutorial introduces.
  if ((chapterSelected == 0 || chapterSelected == 1) && level == 0) {
    for (const Ref<SceneObject>& control : {joyStick, gunChange_BTN, reload_BTN, autoShoot_BTN}) Show(control, false);
  }
  // 2. The grenade button only with grenades owned.
  _DataManager* data = _DataManager::Instance.get();
  if (gernadeButton_GB && data) gernadeButton_GB->SetActive(data->Grenade() > 0);
  // 3. Frozen.
  Time::SetTimeScale(0);
  // 4. Counts and level number.
  SetText(HealthPickUpCountText, std::to_string(Prefs::GetInt("HealthPickUpsCount")));
  briefing.ShowLevelNumber(freeOrZombie);
  if (freeOrZombie) Show(fakeAdButton, true);
  // 5. Lighting of the first chapter's scene.
  if (ActiveSceneName() == "GamePlay") ApplyLevelLighting();
  // 6. Keys created on first play.
  if (!Prefs::HasKey("IsTurorialPlayed")) Prefs::SetInt("IsTurorialPlayed", 0);
  if (!Prefs::HasKey("RateUS")) Prefs::SetInt("RateUS", 0);
  // 7. The active gun, once the rig has settled.
  StartRoutine("ActivatedWeapon", ActivatedWeapon(3));
  fpsPlayerComponent = fps_player_script;
  pause.Hide();
  // 8. Language, tip and loading line, flag logo.
  if (Prefs::HasKey("Language")) {
    Change_Language(Prefs::GetString("Language"));
  } else {
    Prefs::SetString("Language", "English");
  }
  loadingCover.ChooseTip();
  loadingCover.ShowFlagLogo();
  // 9. Music.
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlayBgSound();
  rft = Constants::rocketfire;
  // 10. Tutorial overlay on first play, then the briefing.
  if (Prefs::GetInt("IsTurorialPlayed") != 0) {
    Show(briefing.tutorialImage, false);
  } else {
    Prefs::SetInt("IsTurorialPlayed", 1);
  }
  ActivateMissionStatement(0);
  // 11. Armour and look sensitivity.
  armour.Start(Constants::jacketPower);
  pause.ShowStoredLookSensitivity();
  if (pause.slider) pause.slider->onValueChanged.AddListener([self = Ref<MissionHudController>(this)](float) {
    if (self) self->ValueChangeCheck();
  });
  ValueChangeCheck();
  ActivateInGameMissionStatement();
  // 12. Mode roots; the free and zombie modes have no grenades or health pick-ups.
  if (chapterSelected == 3) Show(freeMode, true);
  if (chapterSelected == 4) Show(zombieMode, true);
  if (freeOrZombie) {
    Show(gernadeButton_GB, false);
    Show(healthPickUpImage_GB, false);
  }
  // 13. A level that offers a gun.
  if (weaponClaim.OfferedOn(Constants::levelSelected)) OpenClaimWeaponPopup();
}

void MissionHudController::ApplyLevelLighting() {
  if (!LightingOfLevel(Constants::levelSelected)) return;
  lighting.Apply(gameObject().scene(), Constants::levelSelected);
  scopeHint.Arm();
}

Routine MissionHudController::ActivatedWeapon(float seconds) {
  co_await RealSeconds(seconds);
  weaponBehaviorComponent = static_cast<bool>(links.showGunModel);
}

// ---- per frame -------------------------------------------------------------------------------

void MissionHudController::UpdateScreen() {
  // 1. The scripted scope moment keeps the camera on its target.
  scopeHint.HoldCamera();
  // 2. Grenades: the weapon carries what the player owns; the button shows while any are left.
  if (!IsFreeOrZombieMode(chapterSelected) && gernadeButton_GB) {
    if (_DataManager* data = _DataManager::Instance.get(); data && links.setGrenades) links.setGrenades(data->Grenade());
    if (links.grenadeAmmo) gernadeButton_GB->SetActive(links.grenadeAmmo() > 0);
    if (_DataManager* data = _DataManager::Instance.get()) SetText(gernadeCountText, std::to_string(data->Grenade()));
  }
  // 3. The vehicle and free modes follow the last active candidate on the minimap.
  if (chapterSelected >= 3 && chapterSelected <= 6 && miniMap) {
    for (const Ref<SceneObject>& candidate : miniMap_Targets) {
      if (candidate && candidate->activeInHierarchy()) miniMap->SetTarget(&candidate->transform());
    }
  }
  // 4. Health pick-ups; the free and zombie modes hide the button for good at start.
  const int pickUps = Prefs::GetInt("HealthPickUpsCount");
  if (healthPickUpImage_GB && !IsFreeOrZombieMode(chapterSelected)) healthPickUpImage_GB->SetActive(pickUps > 0);
  // 5. Reload hint while the gun reloads.
  if (isReloading && reloadImage) reloadImage->gameObject().SetActive(true);
  // 6. Kills over the enemy total, never beyond it.
  if (CountsKills(chapterSelected)) {
    const int total = Constants::totalEnemies;
    SetText(killCounterText, fmt::format("{}/{}", std::min(Constants::killCounter, total), total));
  }
}

// ---- HUD operations --------------------------------------------------------------------------

void MissionHudController::SetReloading(bool reloading) {
  isReloading = reloading;
  if (!reloading && reloadImage) reloadImage->gameObject().SetActive(false);
}

void MissionHudController::ShowRun(bool show) {
  if (run) run->SetActive(show);
}

void MissionHudController::ZoomSliderActive(bool t) {
  Show(zoomSlider, t);
  Show(zoomImage, t);
  if (weaponBehaviorComponent && Constants::gunSelected != 3 && links.showGunModel) links.showGunModel(!t);
  if (!links.setLookSensitivity) return;
  if (t) {
    links.setLookSensitivity(kScopedSensitivity);
  } else {
    pause.ApplyLookSensitivity(links);
  }
}

void MissionHudController::ShieldOn() { armour.PutOn(links); }

void MissionHudController::JacketDamage(float damage) { armour.Take(damage, links); }

void MissionHudController::AutoShoot() { autoFire.Toggle(); }

void MissionHudController::FireButtonRL(bool t) { autoFire.ShowFireButton(t); }

void MissionHudController::GrabGun(bool flag) { Show(grab, flag); }

void MissionHudController::TransParent(bool t) { Constants::transparent = t; }

void MissionHudController::showTargetDistanceIndicator(bool t) {
  Show(targetDistanceIndicator, t);
  if (distanceText) distanceText->gameObject().SetActive(t);
}

void MissionHudController::ValueChangeCheck() {
  pause.StoreLookSensitivity();
  pause.ApplyLookSensitivity(links);
}

void MissionHudController::HideBigBanner() { HideMissionBanners(); }

Routine MissionHudController::loadscope() { return scopeHint.Load(links); }

// ---- briefing --------------------------------------------------------------------------------

void MissionHudController::ActivateMissionStatement(float time) { briefing.Open(*this, time, chapterSelected, links); }

void MissionHudController::MissionAccepted(SceneObject& obj) { briefing.Accept(*this, obj); }

void MissionHudController::OnTutorialSkipButtonPressed() {
  Show(briefing.tutorialImage, false);
  ActivateMissionStatement(0);
}

void MissionHudController::ActivateInGameMissionStatement() { briefing.ShowInGameLine(ActiveSceneName(), chapterSelected); }

void MissionHudController::CutsceneLogicOkButton() {
  if (!(links.isGameplayVideo && links.isGameplayVideo()) || chapterSelected != 0) return;
  const int level = Constants::levelSelected;
  if (level != 0 && level != 3) return;
  isSniper = true;
  if (links.playLevelVideo) links.playLevelVideo();
  StartRoutine("loadscope", loadscope());
}

// ---- weapon claim ----------------------------------------------------------------------------

void MissionHudController::OpenClaimWeaponPopup() { weaponClaim.Open(); }

void MissionHudController::WatchVideoToClaim_Weapon() {
  AdsManagerWrapper* ads = AdsManagerWrapper::Instance.get();
  if (!ads) {
    Log::Trace("WatchVideoToClaim_Weapon: no ad facade");
    return;
  }
  ads->ShowRewardedVideo([self = Ref<MissionHudController>(this)] {
    if (self) self->ClaimWeapon();
  });
}

void MissionHudController::ClaimWeapon() { weaponClaim.Claim(links, IsStoryScene(ActiveSceneName())); }

// ---- night vision, language, promotion -------------------------------------------------------

void MissionHudController::EnableNightMode() {
  if (ActiveSceneName() != "NightMode" || !nightVision_GB) return;
  nightVision_GB->SetActive(!nightVision_GB->activeSelf());
  RenderSettings::Of(gameObject().scene()).nightVision = nightVision_GB->activeSelf();
}

void MissionHudController::Change_Language(const std::string& language) {
  Localization::SetCurrentLanguage(language);
  Prefs::SetString("Language", Localization::CurrentLanguage());
}

void MissionHudController::promotion_game_click_links(const std::string& s) {
  openedPromotion = s;
  Browser::OpenURL(s);
}

}  // namespace fs
