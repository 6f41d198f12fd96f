#include "core/CheckScenes.h"
#include "core/SplashMusic.h"
#include "core/SplashScene.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/runtime/Runtime.h"
#include "scenes/SceneBuilders.h"

namespace fs {

void BuildSplash(Scene& /*scene*/) {
  MakeGameManagers();
  CreateObject("CheckScenes").AddComponent<CheckScenes>();

  SceneObject& corvane = CreateObject("CorvaneSplash");
  corvane.SetActive(false);
  SceneObject& title = CreateObject("GameSplash");
  title.SetActive(false);

  SceneObject& music = CreateObject("SplashMusic");
  auto& sounds = music.AddComponent<SplashMusic>();
  auto source = [&](const char* name, const char* clip) {
    auto& s = CreateObject(name, &music.transform()).AddComponent<AudioSource>();
    s.clip = SoundBank::Get(clip);
    s.playOnAwake = false;
    return Ref<AudioSource>(s);
  };
  sounds.firstSound = source("FirstSound", "ui_click");
  sounds.secondSound = source("SecondSound", "coin");
  sounds.logoSound = source("LogoSound", "level_complete");

  auto& splash = CreateObject("SplashController").AddComponent<SplashScene>();
  splash.corvaneSplash = corvane;
  splash.gameSplash = title;
  splash.firstSound = sounds.firstSound;
  splash.secondSound = sounds.secondSound;
  splash.logoSound = sounds.logoSound;
}

}  // namespace fs
