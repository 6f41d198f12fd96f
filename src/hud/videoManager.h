#pragma once
// The cut-scene player: shows the story clips on a full-screen image surface (the opening
// video with its skip button, which the player unlocks for good by watching one rewarded ad;
// the conversation; the cut-scenes of chapter 1's first four levels, after which the level
// goes on, level 3 with its bridge shown broken) and, in a mission scene, fills in the
// captain's orders of the level.
//
// Clip times are real time: a level's clip is shown for its table time whatever the game's
// time scale, then the blur, then the surface goes. Subtitles are looked up in the phrase
// tables as they come, so they are in the player's language.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/event/Event.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Text;
class VideoPlayer;

/// One line of a clip's subtitles: shown from `from` to `to` (seconds into the clip).
struct SubtitleCue {
  double from = 0;
  double to = 0;
  std::string key;  // phrase-table key
};

class videoManager : public Behaviour {
 public:
  /// Real seconds a level's clip is shown, by level index 0 to 3.
  static constexpr double kLevelVideoSeconds[4] = {27, 17, 40, 7};
  static constexpr double kBlurSeconds = 1.5;
  /// Real seconds level 3's closing holds after the surface goes.
  static constexpr double kBridgeHoldSeconds = 6;
  /// Game seconds from level 3's closing to the medium-rectangle banner.
  static constexpr double kBannerDelaySeconds = 20;
  /// Game seconds before the opening video's skip button: paid for with an ad, or free.
  static constexpr float kWatchSkipDelay = 20;
  static constexpr float kFreeSkipDelay = 3;

  static inline Ref<videoManager> instance;
  /// Cleared whenever a level video is chosen; the mission briefing shows its banner only
  /// while it is false.
  static inline bool isVideo = false;

  /// 0: the opening and level 0's clip; 1: the conversation and level 1's; 2: level 2's;
  /// 3: level 3's.
  std::vector<std::filesystem::path> Videos;
  /// Subtitles per entry of `Videos`.
  std::vector<std::vector<SubtitleCue>> Subtitles;
  Ref<VideoPlayer> videoPlayer;
  /// The image surface the clips show on.
  Ref<SceneObject> RawImage;
  /// True in a mission scene, false in the menu with the opening video.
  bool isGameplay = false;
  Ref<SceneObject> Blur_Image;
  Ref<SceneObject> Broken_Bridge;
  Ref<SceneObject> fps_Weapons;
  Ref<SceneObject> Visible_Body;
  Ref<SceneObject> Captain_Panel;
  /// Per level index: the order the captain quotes, in English (shown in the player's
  /// language after his word of praise).
  std::vector<std::string> Captain_Orders;
  Ref<Text> Captains_Text;
  static constexpr const char* kCaptainsPraise = "Good work, soldier. Orders carried out: ";
  /// Where the subtitle lines show (optional).
  Ref<Text> subtitleText;
  /// Shown behind the subtitle while a line shows (optional).
  Ref<SceneObject> subtitleBand;
  /// Told when the player skips the opening video (by ad or for free), so its screen can go on.
  Event<> onSkipped;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  /// Plays the cut-scene of the current level (`Constants::levelSelected`), then closes.
  void LevelsVideo();
  /// Plays the opening video; outside a mission its skip button follows.
  void ShowBeginingVideo();
  void Conversation();
  /// The opening video's skip buttons: free once paid for, else through a rewarded ad.
  void WatchVideoSkipVideo();
  /// Reward of the skip ad: skipping is free from now on.
  void SkipVideo();

 private:
  /// Writes the captain's word in the current language (the scene applies the stored one
  /// after this is built, and the player may switch).
  void WriteCaptainsOrders();
  int captainsLanguage_ = -1;
  void PlayClip(int index);
  void HideSurface();
  Routine Closing(int level, double seconds);
  Routine BannerDelay();

  int playing_ = -1;  // index into `Videos` of the clip on the surface
};

}  // namespace fs
