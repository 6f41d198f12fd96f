/*
 * Runs the gun panel from browsing to launch. Enabling it picks the remembered gun once, then sets
 * up the shown gun, its bars and its lock widgets; Gun_Change later moves currentGunSelected and
 * activeGun together. While changeGun is set, Update eases the bars toward activeGun, until the
 * delayed Change_Gun clears it. Equipping stores the gun's ID and goes on to the launch, where a
 * short routine picks the scene by Constants::modeSelection_Index.
 */
#include "frontend/GunSelection_ViewPresenter.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/_DataManager.h"
#include "frontend/Menu_Gun.h"
#include "frontend/MenuManager.h"
#include "frontend/Phrases.h"
#include "frontend/TopPanel_ViewPresenter.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/AdsManagerWrapper.h"
#include "services/CustomAnalytics.h"

namespace fs {
namespace {

void SetShown(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

struct MissionLaunch {
  const char* scene;
  const char* event;
};
// Indexed by Constants::modeSelection_Index, so the order of the rows matters. Modes 3 to 6 load
// the same scene and differ here only in the event logged.
constexpr MissionLaunch kLaunchByMode[] = {
    {"Gameplay", "Chapter_1_Start_Loading"},
    {"Desert", "Chapter_2_Start_Loading"},
    {"NightMode", "Chapter_3_Start_Loading"},
    {"FreeZombieMode", "Dirty_Solider_Start_Loading"},
    {"FreeZombieMode", "Zombie_Shooting_Start_Loading"},
    {"FreeZombieMode", "Bike_Shooting_Start_Loading"},
    {"FreeZombieMode", "Car_Shooting_Start_Loading"},
};

void HideBanners() {
  if (AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->HideBannerAds();
}

}  // namespace

void GunSelection_ViewPresenter::OnEnable() {
  // 1. Who is around.
  activeSceneName = Runtime::Get().scenes().GetActiveScene().name();
  menuManager = MenuManager::Instance;
  // The flag lets the remembered gun be chosen once per panel object. Later enablings skip this,
  // so the gun the player had browsed to stays current.
  if (!rememberedGunShown_) {
    rememberedGunShown_ = true;
    ShowRememberedGun();
  }
  if (!guns.empty()) ShowCurrentGun();

  // 6. Rotating tips, every 2 to 4 s.
  gunEquipped = false;
  // The interval is drawn once per enabling, not per tip: a draw of 2.7 gives a tip every 2.7 s
  // until OnDisable cancels the repeat. The first tip has no delay.
  if (!tipsToShow.empty()) InvokeRepeating("ShowTips", 0, Random::Range(2.0f, 4.0f), [this] { ShowTips(); });
}

void GunSelection_ViewPresenter::ShowRememberedGun() {
  // The gun last equipped (stored), else the run's: the mission's gun when coming back.
  const _DataManager* data = _DataManager::Instance.get();
  // A stored value of 0 or less counts as no choice and falls back to the run's gun.
  const int remembered = data && data->Gun_Selected() > 0 ? data->Gun_Selected() : Constants::gunSelected;
  // Matches by ID, which need not equal the position in `guns`. When no gun has that ID, the
  // return below leaves both currentGunSelected and Constants::gunSelected as they were.
  const auto found = std::ranges::find_if(guns, [remembered](const Ref<Menu_Gun>& g) { return g && g->ID == remembered; });
  if (found == guns.end()) return;
  currentGunSelected = static_cast<int>(found - guns.begin());
  // Play launches the gun the panel shows.
  Constants::gunSelected = remembered;
  // The models stand where browsing to it would have left them.
  for (size_t k = 0; k < guns.size(); ++k) {
    // With four guns and index 2 current, guns 0 and 1 go left, gun 2 to the centre and gun 3
    // right. Positions are set directly, without a slide, so the panel opens with its models
    // already in place.
    const int index = static_cast<int>(k);
    const Ref<RectTransform>& place = index < currentGunSelected   ? leftPosition
                                      : index == currentGunSelected ? centerPosition
                                                                    : rightPosition;
    if (guns[k] && place) RectTransform::Of(guns[k]->gameObject()).anchoredPosition = place->anchoredPosition;
  }
  // Only the next button is set here; ShowCurrentGun, which OnEnable calls afterwards, sets the
  // previous one.
  if (btn_nextGun) btn_nextGun->SetInteractable(currentGunSelected < static_cast<int>(guns.size()) - 1);
}

void GunSelection_ViewPresenter::ShowCurrentGun() {
  // Needs a non-empty `guns`, which OnEnable checks before calling: with no guns the upper bound
  // would be -1, below the lower one, and std::clamp does not allow that.
  currentGunSelected = std::clamp(currentGunSelected, 0, static_cast<int>(guns.size()) - 1);

  // 2. The gun shown and the browsing buttons.
  activeGun = guns[static_cast<size_t>(currentGunSelected)];
  if (btn_previousGun) btn_previousGun->SetInteractable(currentGunSelected != 0);

  // 3. Its name, and the bars easing toward it for a second as after a change: a single step
  //    would leave a freshly shown panel with bars next to empty.
  HideBuyButtons();
  // A missing entry leaves the name and bars as they were.
  if (activeGun) {
    Update_UI(*activeGun);
    if (text_gunName) text_gunName->text = activeGun->gunName;
    changeGun = true;
    Invoke("Change_Gun", 1, [this] { Change_Gun(); });
  }

  // 4. Lock states from the stored unlocks.
  if (guns[0]) guns[0]->isLocked = false;
  // Starts at 1 because gun 0 is open without a stored unlock. The store is asked by list position
  // here, while equipping stores the gun's ID. Without a _DataManager the flags keep their present
  // values.
  for (size_t k = 1; k < guns.size(); ++k) {
    if (guns[k] && _DataManager::Instance) {
      guns[k]->isLocked = !_DataManager::Instance->Is_Gun_Unlocked(static_cast<int>(k));
    }
  }

  // 5. The equip button for an open gun, the lock for a locked one.
  const bool locked = activeGun && activeGun->isLocked;
  if (btn_gunEquip) {
    btn_gunEquip->gameObject().SetActive(!locked);
    btn_gunEquip->SetInteractable(!locked);
  }
  SetShown(img_weaponLock, locked);
}

void GunSelection_ViewPresenter::OnDisable() { CancelInvoke("ShowTips"); }

void GunSelection_ViewPresenter::Start() {
  if (AdsManagerWrapper::Instance) {
    AdsManagerWrapper::Instance->HideBannerAds();
    AdsManagerWrapper::Instance->ShowBanner(AdSize::Banner(), AdPosition::Top);
  }
  // Each unlock is written twice: to the store, which ShowCurrentGun reads at later showings, and
  // to the live flag, which Gun_Change reads while browsing. The widgets below are then set by
  // hand to match the open state.
  for (size_t k = 1; k < guns.size(); ++k) {
    if (_DataManager::Instance) _DataManager::Instance->Unlock_Gun(static_cast<int>(k));
    if (guns[k]) guns[k]->isLocked = false;
    // buyButtons may be shorter than `guns`; positions beyond its end have no button to hide.
    if (k < buyButtons.size()) SetShown(buyButtons[k], false);
  }
  SetShown(img_weaponLock, false);
  SetShown(unlockButtonPriceText, false);
  if (btn_gunEquip) {
    btn_gunEquip->gameObject().SetActive(true);
    btn_gunEquip->SetInteractable(true);
  }
  RefreshTopPanel();
  if (Prefs::GetInt("GDRPWithDrawn") == 0) CustomAnalytics::logDesignEvent("Gun_Selection");
}

void GunSelection_ViewPresenter::Update() {
  // Both tests are needed: changeGun can still be set when browsing lands on a missing entry,
  // which leaves activeGun null.
  if (changeGun && activeGun) Update_UI(*activeGun);
}

// Moves one place along the list and slides two models: the old one out to the side and the new
// one to the centre. Unlike GunsSelection there is no wrap-around; the button at the end reached
// is disabled.
void GunSelection_ViewPresenter::Gun_Change(int nextGun) {
  if (guns.empty()) return;
  const int last = static_cast<int>(guns.size()) - 1;
  // Taken before the index moves, since it is the gun that has to slide away.
  const Ref<Menu_Gun> leaving = guns[static_cast<size_t>(currentGunSelected)];
  if (nextGun != 0) {
    if (btn_previousGun) btn_previousGun->SetInteractable(true);
    if (leaving) SlideTo(*leaving, leftPosition);
    ++currentGunSelected;
    // With four guns, going on from index 2 gives 3; 3 < 3 is false, so the next button is
    // disabled. A further call would count to 4 and be set back to 3 below.
    const bool more = currentGunSelected < last;
    if (btn_nextGun) btn_nextGun->SetInteractable(more);
    if (!more) currentGunSelected = last;
  } else {
    if (btn_nextGun) btn_nextGun->SetInteractable(true);
    if (leaving) SlideTo(*leaving, rightPosition);
    --currentGunSelected;
    const bool first = currentGunSelected <= 0;
    if (first) currentGunSelected = 0;
    if (btn_previousGun) btn_previousGun->SetInteractable(!first);
  }
  activeGun = guns[static_cast<size_t>(currentGunSelected)];
  // The index has already moved by now, so a missing entry can still be browsed past; only its
  // name, bars and lock state are skipped.
  if (!activeGun) return;
  // At the end of the list the arriving gun can be the one that was just sent aside. SlideTo stops
  // that first slide, so the gun returns to the centre.
  SlideTo(*activeGun, centerPosition);
  HideBuyButtons();
  if (text_gunName) text_gunName->text = activeGun->gunName;
  changeGun = true;
  Invoke("Change_Gun", 1, [this] { Change_Gun(); });
  ShowLockState(activeGun->isLocked);
  gunEquipped = false;
}

// Swaps the equip and play buttons against the lock and price widgets, so that one group shows at
// a time.
void GunSelection_ViewPresenter::ShowLockState(bool locked) {
  if (btn_gunEquip) {
    btn_gunEquip->gameObject().SetActive(!locked);
    btn_gunEquip->SetInteractable(!locked);
  }
  SetShown(playButton, !locked);
  SetShown(img_weaponLock, locked);
  SetShown(unlockButtonPriceText, locked);
}

void GunSelection_ViewPresenter::SlideTo(const Menu_Gun& gun, const Ref<RectTransform>& place) {
  if (!place) return;
  Ref<RectTransform> model(&RectTransform::Of(gun.gameObject()));
  // A model still sliding from an earlier change is stopped first; otherwise two tweens would
  // write the same position. The new slide starts from wherever the model stands, so quick
  // browsing causes no jump.
  Tween::Kill(*model);
  // The tween outlives this call, so it holds its own reference and tests it at every step in case
  // the model is gone.
  Tween::Vec2(model->anchoredPosition, place->anchoredPosition, kSlideSeconds, [model](glm::vec2 p) {
    if (model) model->anchoredPosition = p;
  })
      .SetTarget(*model)
      .SetSnapping();
}

void GunSelection_ViewPresenter::HideBuyButtons() {
  for (auto& button : buyButtons) SetShown(button, false);
}

void GunSelection_ViewPresenter::Update_UI(const Menu_Gun& gun) {
  // The share of the remaining distance covered this frame. At factor 3 and 0.02 s it is 0.06, so
  // a bar at 0.5 heading for 1.0 moves to 0.53. The clamp keeps a long frame from overshooting:
  // 0.5 s would give 1.5, and is cut to 1, which lands on the target.
  const float t = std::clamp(lerpFactor * Time::DeltaTime(), 0.0f, 1.0f);
  const std::pair<const Ref<Image>*, float> bars[] = {
      {&powerFillImage, gun.power}, {&stabilityFillImage, gun.stability},
      {&zoomFillImage, gun.zoom},   {&capacityFillImage, gun.capacity}};
  for (const auto& [bar, target] : bars) {
    if (*bar) (*bar)->fillAmount += (target - (*bar)->fillAmount) * t;
  }
}

// Applies the lock state of the given gun to the shared widgets without making it the gun shown.
// An index out of range or a missing entry changes nothing.
void GunSelection_ViewPresenter::Set_GunLock_Unlock_State(int gundId) {
  if (gundId < 0 || gundId >= static_cast<int>(guns.size()) || !guns[static_cast<size_t>(gundId)]) return;
  ShowLockState(guns[static_cast<size_t>(gundId)]->isLocked);
}

void GunSelection_ViewPresenter::ShowTips() {
  if (tipsToShow.empty() || !text_tips) return;
  // Tips are phrase keys; one without a translation shows as written.
  text_tips->text = Translation(tipsToShow[static_cast<size_t>(Random::Range(0, static_cast<int>(tipsToShow.size())))]);
}

void GunSelection_ViewPresenter::Change_Gun() { changeGun = false; }

void GunSelection_ViewPresenter::OnClick_GunEquip() {
  if (activeGun && !activeGun->isLocked) {
    // Stored for ShowRememberedGun, which prefers this value at the panel's first showing; the
    // line after sets the gun for the current run.
    if (_DataManager::Instance) _DataManager::Instance->SetGun_Selected(activeGun->ID);
    Constants::gunSelected = activeGun->ID;
  }
  gunEquipped = !gunEquipped;
  OnClick_PlayGunSelection();
}

void GunSelection_ViewPresenter::OnClick_PlayGunSelection() {
  HideBanners();
  if (MenuManager::Instance) SetShown(MenuManager::Instance->loadingScreen, true);
  CustomAnalytics::logDesignEvent("Loading_Before_Gameplay");
  StartRoutine("LoadGameplayScene", LoadGameplayScene());
}

Routine GunSelection_ViewPresenter::LoadGameplayScene() {
  // The loading screen was switched on before this routine started, so it is up during the half
  // second before the load begins.
  co_await Seconds(0.5);
  const int mode = Constants::modeSelection_Index;
  // Guards the table lookup: seven rows allow modes 0 to 6, and any other value ends the routine
  // without loading a scene.
  if (mode < 0 || mode >= static_cast<int>(std::size(kLaunchByMode))) co_return;
  Runtime::Get().scenes().LoadSceneAsync(kLaunchByMode[mode].scene);
  CustomAnalytics::logDesignEvent(kLaunchByMode[mode].event);
}

void GunSelection_ViewPresenter::OnBackForGunSelectionScene() {
  // Uses the panel's own LoadingImage, where the launch uses the loading screen of MenuManager.
  SetShown(LoadingImage, true);
  HideBanners();
  StartRoutine("LoadMenuScene", LoadMenuScene());
}

Routine GunSelection_ViewPresenter::LoadMenuScene() {
  co_await Seconds(1);
  Runtime::Get().scenes().LoadSceneAsync("MainMenu");
}

void GunSelection_ViewPresenter::RefreshTopPanel() {
  if (MenuManager::Instance && MenuManager::Instance->TopPanel) MenuManager::Instance->TopPanel->Update_Top_Panel();
}

}  // namespace fs
