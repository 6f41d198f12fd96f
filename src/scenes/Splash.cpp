#include "core/CheckScenes.h"
#include "core/SplashScene.h"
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

  auto& splash = CreateObject("SplashController").AddComponent<SplashScene>();
  splash.corvaneSplash = corvane;
  splash.gameSplash = title;
}

}  // namespace fs
