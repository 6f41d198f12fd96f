/*
 * Runs a timed routine that swaps two splash screens and ends by loading the main menu, while
 * Start itself writes the first-run gun flags.
 */
#include "frontend/SplashScene.h"

#include "core/Constants.h"
#include "core/FrameRate.h"
#include "platform/object/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "services/AdsManagerWrapper.h"
#include "services/CustomAnalytics.h"

namespace fs {

void SplashScene::Awake() { instance = this; }

void SplashScene::Start() {
  UsePlayFrameRate();
  StartRoutine("LoadMenu", LoadMenu());
  if (corvaneSplash) corvaneSplash->SetActive(true);
  // The gun0 key doubles as the first-run mark: once it exists, the four flags stay as stored.
  if (!Prefs::HasKey(Constants::gun0)) {
    Prefs::SetInt(Constants::gun0, 1);
    Prefs::SetInt(Constants::gun1, 0);
    Prefs::SetInt(Constants::gun2, 0);
    Prefs::SetInt(Constants::gun3, 0);
  }
}

Routine SplashScene::LoadMenu() {
  co_await Seconds(3);
  if (corvaneSplash) corvaneSplash->SetActive(false);
  if (gameSplash) gameSplash->SetActive(true);
  CustomAnalytics::logDesignEvent("Loading_After_GDPR");
  co_await Seconds(3);
  // The routine does not await the ad; without the ad facade the menu loads all the same.
  if (AdsManagerWrapper* ads = AdsManagerWrapper::Instance.get()) ads->ShowAppOpen();
  Runtime::Get().scenes().LoadScene("MainMenu");
}

}  // namespace fs
