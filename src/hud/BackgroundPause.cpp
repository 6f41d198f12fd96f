#include "hud/BackgroundPause.h"

#include "core/GameSettings.h"
#include "platform/audio/AudioListener.h"
#include "platform/object/SceneObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/device/Device.h"
#include "platform/ui/UiSystem.h"

namespace fs {

void BackgroundPause::Silence() {
  if (silenced_) return;
  silenced_ = true;
  volumeBefore_ = AudioListener::volume();
  AudioListener::SetVolume(0);
}

void BackgroundPause::Restore() {
  if (!silenced_) return;
  silenced_ = false;
  AudioListener::SetVolume(volumeBefore_);
}

void BackgroundPause::Update() {
  const Device* device = Runtime::Get().GetSystem<Device>();
  if (!device) return;
  const bool away = (!device->windowFocused() || device->appState() == AppState::Background) &&
                    GameSettings::On(Setting::PauseWhenUnfocused);
  const bool paused = pauseDialogue && pauseDialogue->activeInHierarchy();
  if (away && !away_) {
    Silence();
    UiSystem* ui = Runtime::Get().GetSystem<UiSystem>();
    if (!paused && ui && ui->Locate(pauseButton)) pausedByUs_ = ui->PressButton(pauseButton);
  }
  away_ = away;
  if (away) return;
  // Back again: the sound waits for the resume of the pause this opened; with no such pause
  // it returns with the focus.
  if (pausedByUs_ && paused) return;
  pausedByUs_ = false;
  Restore();
}

void BackgroundPause::OnDisable() {
  // Left for the menu from the pause screen: the menus are heard again.
  Restore();
  pausedByUs_ = false;
  away_ = false;
}

}  // namespace fs
