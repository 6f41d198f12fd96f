/*
 * Stacks the picture, the blur and the subtitle band under one black surface, so switching that
 * surface on or off shows or hides all of them together. A video player and its manager then go on
 * objects of their own, and the manager is handed the player, the screen parts and the clip list
 * with subtitles. The manager stays inactive on return, so the caller still has to activate its
 * object.
 */
#include "scenes/VideoUi.h"

#include <string>

#include "hud/videoManager.h"
#include "platform/data/AssetFolder.h"
#include "platform/object/SceneObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "platform/video/VideoPlayer.h"
#include "scenes/Cinematics.h"

namespace fs {

videoManager& MakeCutscenePlayer(Transform& canvas, bool isGameplay) {
  Image& surface = CreatePanel(canvas, "RawImage", {0, 0, 0, 1});
  // A mission's cut-scenes play over a level that goes on: the controls under them stay
  // live. The menu's story videos hold the screen.
  surface.raycastTarget = !isGameplay;
  // The black surface shows wherever the screen is not 16:9: on a 4:3 canvas 1024 wide the picture
  // is 576 high, with bars above and below.
  Image& picture = CreatePanel(surface.transform(), "Picture", {1, 1, 1, 1});
  picture.preserveAspect = true;
  picture.aspectRatio = 16.0f / 9.0f;
  picture.raycastTarget = false;
  Image& blur = CreatePanel(surface.transform(), "Blur_Image", {0.3f, 0.3f, 0.32f, 0.65f});
  blur.gameObject().SetActive(false);
  // The subtitle line on a dark band, readable over sky and snow alike.
  Image& band = CreateImage(surface.transform(), "SubtitleBand", {0, 0, 0, 0.55f}, Image::Shape::RoundedRect);
  band.rectTransform().Place({0.5f, 0}, {0, 70}, {1120, 72});
  band.raycastTarget = false;
  band.gameObject().SetActive(false);
  Text& subtitle = CreateText(band.transform(), "Subtitle", "", 30, TextAnchor::MiddleCenter);
  subtitle.rectTransform().Stretch(8);
  subtitle.color = {1, 1, 1, 1};
  subtitle.raycastTarget = false;
  surface.gameObject().SetActive(false);

  SceneObject& playerObject = CreateObject("VideoPlayer");
  VideoPlayer& player = playerObject.AddComponent<VideoPlayer>();
  player.targetImage = picture;

  SceneObject& managerObject = CreateObject("videoManager");
  managerObject.SetActive(false);  // wakes once its fields are in
  videoManager& manager = managerObject.AddComponent<videoManager>();
  manager.isGameplay = isGameplay;
  manager.videoPlayer = player;
  manager.RawImage = surface.gameObject();
  manager.Blur_Image = blur.gameObject();
  manager.subtitleText = subtitle;
  manager.subtitleBand = band.gameObject();
  for (const CinematicScript& script : Cinematics()) {
    manager.Videos.push_back(AssetFolder() / "video" / (std::string(script.name) + ".webm"));
    // One subtitle list is added per clip, even for a script without lines, so the same index
    // finds a clip in Videos and its cues in Subtitles.
    std::vector<SubtitleCue>& cues = manager.Subtitles.emplace_back();
    for (const CinematicLine& line : script.lines) cues.push_back({line.from, line.to, std::string(line.key)});
  }
  return manager;
}

}  // namespace fs
