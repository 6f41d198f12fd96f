#include "scenes/MissionVideo.h"

#include "core/Constants.h"
#include "hud/videoManager.h"
#include "mission/LevelData.h"
#include "mission/LevelHandler.h"
#include "mission/SceneUIManager.h"
#include "platform/object/Behaviour.h"
#include "platform/object/SceneObject.h"
#include "platform/object/Transform.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "player/PlayerWeapons.h"
#include "scenes/VideoUi.h"
#include "scenes/prefabs/MissionProps.h"
#include "scenes/prefabs/PlayerPrefab.h"

namespace fs {
namespace {

// The ruins of a bridge that stands in the level: shown, they take its place.
class TakesBridgePlace final : public Behaviour {
 public:
  Ref<SceneObject> bridge;
  void OnEnable() override {
    if (bridge) bridge->SetActive(false);
  }
};

// The level's broken bridge, hidden, where its bridge stands; nullptr for a level without one.
SceneObject* BrokenBridge(const LevelEntry& level, const Ref<SceneObject>& bridge) {
  for (const LevelProp& p : level.props) {
    if (p.kind != LevelPropKind::Bridge) continue;
    SceneObject& ruins = MakeBrokenRoad(p.position, p.yaw);
    ruins.AddComponent<TakesBridgePlace>().bridge = bridge;
    return &ruins;
  }
  return nullptr;
}

}  // namespace

void BuildMissionVideo(SceneUIManager& ui, LevelHandler& handler, const PlayerRig& rig, const LevelData& data) {
  Transform& canvas = CreateCanvas("VideoCanvas", 20).transform();
  videoManager& video = MakeCutscenePlayer(canvas, true);
  // The captain's word on the level just won: its order, which he quotes.
  for (const LevelEntry& level : data.levels) video.Captain_Orders.push_back(level.mission);
  video.Captain_Panel = ui.captainPanel;
  if (Transform* orders = ui.captainPanel ? ui.captainPanel->transform().Find("Orders") : nullptr) {
    video.Captains_Text = orders->gameObject().GetComponent<Text>();
  }
  const int level = Constants::LevelOfMode();
  if (level == 2 && level < static_cast<int>(data.levels.size())) {
    video.Broken_Bridge = BrokenBridge(data.levels[static_cast<size_t>(level)], handler.Bridge);
  }
  if (rig.weapons) video.fps_Weapons = rig.weapons->gameObject();
  // The rig draws no body of its own: the only visible part of the player is his gun.
  video.gameObject().SetActive(true);

  const Ref<videoManager> player(&video);
  handler.playCutsceneVideo.AddListener([player] {
    if (player) player->LevelsVideo();
  });
  ui.links.playLevelVideo = [player] {
    if (player) player->LevelsVideo();
  };
  ui.links.isGameplayVideo = [player] { return player && player->isGameplay; };
  ui.links.isVideoPlaying = [] { return videoManager::isVideo; };
  // The briefing's accept is the cut-scene panel's OK: on the levels that have a scripted
  // scope moment it plays the level's clip (the controller checks the mode and level).
  ui.briefing.onMissionAccept_Event.AddListener([screen = Ref<SceneUIManager>(&ui)] {
    if (screen) screen->CutsceneLogicOkButton();
  });
}

}  // namespace fs
