#include <memory>

#include "core/CheckScenes.h"
#include "core/SplashMusic.h"
#include "frontend/SplashScene.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Widgets.h"
#include "scenes/MenuBuilders.h"
#include "scenes/SceneBuilders.h"
#include "services/AdsManagerPrefab.h"
#include "services/GDRPPopupCallbacks.h"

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

// A full-screen panel with one line across its middle, hidden until the splash shows it.
SceneObject& Screen(Transform& canvas, std::string name, std::string line, glm::vec4 color, glm::vec4 ink) {
  Image& panel = CreatePanel(canvas, std::move(name), color);
  Text& text = CreateText(panel.transform(), "Text", std::move(line), 72);
  text.color = ink;
  text.rectTransform().Stretch();
  panel.gameObject().SetActive(false);
  return panel.gameObject();
}

}  // namespace

void BuildSplash(Scene& /*scene*/) {
  MakeGameManagers();
  CreateObject("CheckScenes").AddComponent<CheckScenes>();
  // The ad facade starts here and is kept for the rest of the run.
  BuildAdsManager();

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

  Transform& canvas = CreateCanvas("SplashCanvas").transform();
  SceneObject& corvane = Screen(canvas, "CorvaneSplash", "FIELDSTRIKE TEAM", {0.02f, 0.02f, 0.03f, 1}, {0.95f, 0.93f, 0.85f, 1});
  AnimateScreen(corvane, sounds, {{0.4f, "PlayLogoSound"}});
  SceneObject& title = Screen(canvas, "GameSplash", "FIELDSTRIKE", {0.1f, 0.14f, 0.08f, 1}, {0.86f, 0.52f, 0.12f, 1});
  AnimateScreen(title, sounds, {{0.2f, "PlayFirstSound"}, {0.9f, "PlaySecondSound"}});

  // The splash waits for consent: the dialog enables the controller at its start when consent
  // is on record (made first, so the controller starts in that same frame), and its OK button
  // does once the player gives it.
  GDRPPopupCallbacks& consent = MakeConsentDialog(canvas);
  // While the dialog waits, the game's own title stands behind it rather than a black screen.
  Image& backdrop = CreatePanel(consent.transform(), "ConsentBackdrop", {0.1f, 0.14f, 0.08f, 1});
  Text& name = CreateText(backdrop.transform(), "Title", "FIELDSTRIKE", 84);
  name.color = {0.86f, 0.52f, 0.12f, 1};
  name.rectTransform().Place({0.5f, 1}, {0, -20}, {1000, 110});
  consent.transform().Find("Card")->SetAsLastSibling();
  auto& splash = CreateObject("SplashController").AddComponent<SplashScene>();
  splash.SetEnabled(false);
  splash.corvaneSplash = corvane;
  splash.gameSplash = title;
  splash.firstSound = sounds.firstSound;
  splash.secondSound = sounds.secondSound;
  splash.logoSound = sounds.logoSound;

  // Consent given now (its OK control) or recorded before (the dialog's start) starts the splash.
  auto startSplash = [controller = Ref<SplashScene>(splash)] {
    if (controller) controller->SetEnabled(true);
  };
  consent.AfterOk->GetComponent<Button>()->onClick.AddListener(startSplash);
  consent.onConsentRecorded.AddListener(startSplash);
}

}  // namespace fs
