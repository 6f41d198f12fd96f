/*
 * Drives the menu by playing clips: the screen being entered plays its clip forwards while the one
 * being left plays its own backwards, and a dialog opens and closes with one clip in the two
 * directions. Screen changes and dialogs all go through PlayClip. The gun display is switched on
 * and off alongside the gun screen, while the coin balance and the back key are polled in Update.
 */
#include "frontend/BeforeGameUIHandler.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/Constants.h"
#include "frontend/BackKey.h"
#include "frontend/GunsSelection.h"
#include "frontend/Phrases.h"
#include "platform/animation/Animation.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/browser/Browser.h"
#include "platform/services/device/Device.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "services/CustomAnalytics.h"

namespace fs {
namespace {

void SetShown(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void ButtonSound() {
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
}

}  // namespace

void BeforeGameUIHandler::Start() {
  instance = this;
  // The time scale is global, so a value left by a slowed or paused scene would carry over into
  // the menu.
  Time::SetTimeScale(1);
  if (!Prefs::HasKey(Constants::totalCoins)) Prefs::SetInt(Constants::totalCoins, 0);
}

void BeforeGameUIHandler::Update() {
  if (cashText) cashText->text = fmt::format("{}", Prefs::GetInt(Constants::totalCoins));
  if (BackKeyDown()) {
    ButtonSound();
    OpenDialog(ExitPanel);
  }
}

void BeforeGameUIHandler::PlayClip(SceneObject* object, const std::string& name, float speed) {
  // A missing object, Animation component or clip ends in the same trace and early return, so
  // unset screens are tolerated.
  Animation* animation = object ? object->GetComponent<Animation>() : nullptr;
  AnimationState* state = animation ? animation->GetState(name) : nullptr;
  if (!state) {
    Log::Tracef("animated front end: no clip {}", name);
    return;
  }
  state->speed = speed;
  // Backwards playback has to begin at the clip's end; from time 0 it would have nothing left to
  // play.
  if (speed < 0) state->SetTime(state->length());
  animation->Play(name);
  anim = animation;
}

void BeforeGameUIHandler::OpenDialog(const Ref<SceneObject>& dialog) { PlayClip(dialog.get(), "DialogueAnim", 1); }

void BeforeGameUIHandler::CloseDialog(const Ref<SceneObject>& dialog) { PlayClip(dialog.get(), "DialogueAnim", -1); }

void BeforeGameUIHandler::PlayAnimation(SceneObject* forwardAnimObject, const std::string& forwardAnimName,
                                        SceneObject* reverseAnimObject, const std::string& reversedAnimName) {
  PlayClip(forwardAnimObject, forwardAnimName, 1);
  PlayClip(reverseAnimObject, reversedAnimName, -1);
}

void BeforeGameUIHandler::PlayButton() {
  ButtonSound();
  SetShown(gunsmodel, true);
  PlayAnimation(gunSelection.get(), "GunSelectionAnim", mainMenu.get(), "MainMenuAnim");
  if (GunsSelection::instance) GunsSelection::instance->CheckGun();
}

void BeforeGameUIHandler::GunSelectionBack() {
  ButtonSound();
  SetShown(buyButton, false);
  SetShown(gunsmodel, false);
  PlayAnimation(mainMenu.get(), "MainMenuAnim", gunSelection.get(), "GunSelectionAnim");
}

void BeforeGameUIHandler::GunSelectionPlay() {
  ButtonSound();
  SetShown(buyButton, false);
  SetShown(gunsmodel, false);
  PlayAnimation(LevelSelection.get(), "LevelSelectionAnim", gunSelection.get(), "GunSelectionAnim");
  if (Prefs::GetInt("GDRPWithDrawn") == 0) CustomAnalytics::logDesignEvent("Level_Selection");
}

void BeforeGameUIHandler::LevelSelectionBack() {
  ButtonSound();
  // GunSelectionPlay hid the gun display, so it is brought back as the gun screen slides in again.
  SetShown(gunsmodel, true);
  PlayAnimation(gunSelection.get(), "GunSelectionAnim", LevelSelection.get(), "LevelSelectionAnim");
}

// Only prepares the loading cover and its texts; nothing in this method loads a scene.
void BeforeGameUIHandler::LevelSelectionPlay() {
  SetShown(Constants::levelSelected == 9 ? loading2 : loadingImage, true);
  ButtonSound();
  if (!tips.empty() && tipsText) {
    // Range excludes its upper bound, so the index stays below tips.size(); the check above keeps
    // an empty list out.
    std::string tip = tips[static_cast<size_t>(Random::Range(0, static_cast<int>(tips.size())))];
    for (const char* key : {"Take head shots to earn maximum coins...", "Buy high specs weapons to save yourself...",
                            "Use special glasses to see hidden enemies..."}) {
      // Only a tip equal to one of these three keys is translated; others are shown as configured.
      if (tip == key) tip = Translation(key);
    }
    tipsText->text = tip;
  }
  if (loadingText) loadingText->text = Translation("Loading");
}

void BeforeGameUIHandler::OptionPress() {
  ButtonSound();
  OpenDialog(optionPannel);
}

void BeforeGameUIHandler::OptionClose() {
  ButtonSound();
  CloseDialog(optionPannel);
}

void BeforeGameUIHandler::NoExit() {
  ButtonSound();
  CloseDialog(ExitPanel);
}

void BeforeGameUIHandler::YesExit() {
  // Without a Device system the quit request goes to the runtime instead.
  if (auto* device = Runtime::Get().GetSystem<Device>()) device->Quit();
  else Runtime::Get().RequestQuit();
}

void BeforeGameUIHandler::MoreApps() { Browser::OpenURL(MoreAppsLink); }

void BeforeGameUIHandler::RateUs() { Browser::OpenURL(RateUsLink); }

}  // namespace fs
