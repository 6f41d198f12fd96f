/*
 * Binds each scene name to the function that builds it, so a scene's content is made when its
 * builder is called and not at registration.
 */
#include "scenes/BuildList.h"

#include "platform/scene/SceneManager.h"
#include "scenes/SceneBuilders.h"
#include "scenes/prefabs/CombatRange.h"
#include "scenes/prefabs/SkirmishRange.h"
#include "scenes/Showcase.h"
#include "scenes/Cinematics.h"
#include "scenes/VehicleRange.h"

namespace fs {

void RegisterScenes(SceneManager& scenes) {
  scenes.Register("Splash", BuildSplash);
  scenes.Register("MainMenu", BuildMainMenu);
  scenes.Register("GunSelection", BuildGunSelection);
  for (const char* mission : {"GamePlay", "Desert", "NightMode", "FreeZombieMode"}) {
    // The four missions share one builder and differ by the name passed in; the lambda owns its
    // copy of that name.
    scenes.Register(mission, [name = std::string(mission)](Scene& scene) { BuildMissionScene(scene, name); });
  }
  scenes.Register("Scene_Gameplay", BuildMenuEnvironment);
  scenes.Register("Scene_Gameplay_SnowForest", BuildMenuEnvironment);
  scenes.Register("Showcase", BuildShowcase);
  scenes.Register("CombatRange", BuildCombatRange);
  scenes.Register("SkirmishRange", BuildSkirmishRange);
  scenes.Register("VehicleRange", BuildVehicleRange);
  for (const CinematicScript& script : Cinematics()) {
    // Capturing `script` by reference is sound because `Cinematics()` hands out a static list that
    // outlives this call.
    scenes.Register(CinematicSceneName(script), [&script](Scene& scene) { BuildCinematicScene(scene, script); });
  }
}

}  // namespace fs
