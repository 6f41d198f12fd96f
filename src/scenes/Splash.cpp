#include <memory>

#include "core/CheckScenes.h"
#include "core/SplashMusic.h"
#include "core/SplashScene.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/runtime/Runtime.h"
#include "scenes/SceneBuilders.h"

namespace fs {
namespace {

// A screen that grows into place as it appears, calling the splash sounds on the way.
void AnimateScreen(SceneObject& screen, SplashMusic& sounds, std::vector<std::pair<float, std::string>> cues) {
  auto clip = std::make_shared<AnimationClip>(screen.name() + "In", 1.5f);
  clip->AddKey("", CurveProperty::LocalScale, 0, glm::vec3(0.8f)).AddKey("", CurveProperty::LocalScale, 0.6f, glm::vec3(1));
  for (auto& [time, cue] : cues) clip->AddEvent(time, cue);
  auto& animation = screen.AddComponent<Animation>();
  animation.AddClip(clip);
  animation.clip = clip->name();
  animation.BindEvent("PlayFirstSound", sounds, [&sounds] { sounds.PlayFirstSound(); });
  animation.BindEvent("PlaySecondSound", sounds, [&sounds] { sounds.PlaySecondSound(); });
  animation.BindEvent("PlayLogoSound", sounds, [&sounds] { sounds.PlayLogoSound(); });
}

}  // namespace

void BuildSplash(Scene& /*scene*/) {
  MakeGameManagers();
  CreateObject("CheckScenes").AddComponent<CheckScenes>();

  SceneObject& music = CreateObject("SplashMusic");
  auto& sounds = music.AddComponent<SplashMusic>();
  auto source = [&](const char* name, const char* clip) {
    auto& s = CreateObject(name, &music.transform()).AddComponent<AudioSource>();
    s.clip = SoundBank::Get(clip);
    s.playOnAwake = false;
    return Ref<AudioSource>(s);
  };
  sounds.logoSound = source("LogoSound", "objective");
  sounds.firstSound = source("FirstSound", "rocket_launch");
  sounds.secondSound = source("SecondSound", "explosion");

  SceneObject& corvane = CreateObject("CorvaneSplash");
  corvane.SetActive(false);
  AnimateScreen(corvane, sounds, {{0.4f, "PlayLogoSound"}});
  SceneObject& title = CreateObject("GameSplash");
  title.SetActive(false);
  AnimateScreen(title, sounds, {{0.2f, "PlayFirstSound"}, {0.9f, "PlaySecondSound"}});

  auto& splash = CreateObject("SplashController").AddComponent<SplashScene>();
  splash.corvaneSplash = corvane;
  splash.gameSplash = title;
  splash.firstSound = sounds.firstSound;
  splash.secondSound = sounds.secondSound;
  splash.logoSound = sounds.logoSound;
}

}  // namespace fs
