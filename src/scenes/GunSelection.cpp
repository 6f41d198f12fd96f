/*
 * Builds the gun selection screen: managers and sounds first, then a canvas with background,
 * title, loading screen and play button.
 */
#include "core/Constants.h"
#include "core/GameStartup.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Widgets.h"
#include "scenes/MenuScreens.h"
#include "scenes/SceneBuilders.h"

namespace fs {

void BuildGunSelection(Scene& /*scene*/) {
  MakeGameManagers();
  MakeAudioManager("menu_music");
  MakeShopSounds();
  Transform& canvas = CreateCanvas("GunSelection").transform();
  CreatePanel(canvas, "Background", {0.1f, 0.1f, 0.12f, 1});
  Text& title = CreateText(canvas, "Title", "SELECT YOUR GUN", 56);
  title.rectTransform().Place({0.5f, 0.5f}, {0, 120}, {900, 100});
  SceneObject& loading = MakeLoadingScreen(canvas);
  // The mission scene is looked up when this function is called, so it follows the mode selected
  // at that moment.
  MakePlayButton(canvas, loading, [] { return std::string(MissionSceneOfMode(Constants::modeSelection_Index)); });
}

}  // namespace fs
