/*
 * Builds a plain menu scene of managers, menu music, a title and a play button that leads to
 * "GunSelection". The loading cover is made before the button because the button takes it.
 */
#include "platform/runtime/Runtime.h"
#include "platform/ui/Widgets.h"
#include "scenes/MenuScreens.h"
#include "scenes/SceneBuilders.h"

namespace fs {

void BuildMainMenu(Scene& /*scene*/) {
  MakeGameManagers();
  MakeAudioManager("menu_music");
  MakeShopSounds();
  Transform& canvas = CreateCanvas("MainMenu").transform();
  CreatePanel(canvas, "Background", {0.08f, 0.1f, 0.08f, 1});
  Text& title = CreateText(canvas, "Title", "FIELDSTRIKE", 72);
  title.rectTransform().Place({0.5f, 0.5f}, {0, 120}, {900, 120});
  SceneObject& loading = MakeLoadingScreen(canvas);
  MakePlayButton(canvas, loading, [] { return std::string("GunSelection"); });
}

}  // namespace fs
