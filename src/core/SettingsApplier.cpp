/*
 * Polls the stored settings each frame and hands them to the audio, input, frame-rate and render
 * code. Volumes, stick response and resolution are pushed again every time, while quality and full
 * screen are compared with the last value seen, so only a change is passed on. A missing audio,
 * input or renderer system skips just its own part.
 */
#include "core/SettingsApplier.h"

#include "core/FrameRate.h"
#include "core/GameSettings.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"

namespace fs {

SettingsApplier::SettingsApplier()
    : quality_(static_cast<int>(GameSettings::Get(Setting::Quality))), fullScreen_(GameSettings::On(Setting::FullScreen)) {}

void SettingsApplier::PreUpdate(float /*dt*/) {
  if (AudioSystem* audio = AudioSystem::Find()) {
    // The master scales both buses rather than the mixer's master volume, which the background
    // pause holds at silence while the player is away.
    const float master = GameSettings::Get(Setting::MasterVolume);
    // Master 0.5 with music 0.8 gives the bus 0.4.
    audio->SetBusVolume(MixBus::Music, master * GameSettings::Get(Setting::MusicVolume));
    audio->SetBusVolume(MixBus::Effects, master * GameSettings::Get(Setting::EffectsVolume));
  }
  if (InputSystem* input = Runtime::Get().GetSystem<InputSystem>()) {
    input->SetStickResponse(GameSettings::Get(Setting::StickDeadZone), GameSettings::Get(Setting::StickCurve));
  }
  ApplyFrameRateSettings();
  // Writing only on a difference leaves a quality set elsewhere in place until the stored one
  // changes.
  if (const int quality = static_cast<int>(GameSettings::Get(Setting::Quality)); quality != quality_) {
    quality_ = quality;
    RenderSettings::quality = static_cast<RenderQuality>(quality);
  }
  RenderSettings::resolutionScale = GameSettings::Get(Setting::ResolutionScale);
  RenderSettings::automaticResolution = GameSettings::On(Setting::AutoResolution);
  if (const bool fullScreen = GameSettings::On(Setting::FullScreen); fullScreen != fullScreen_) {
    fullScreen_ = fullScreen;
    if (Renderer* renderer = Runtime::Get().GetSystem<Renderer>()) renderer->window().SetFullScreen(fullScreen);
  }
}

}  // namespace fs
