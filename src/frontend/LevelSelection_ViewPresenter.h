#pragma once
// A level panel of the menu: the numbered levels of the current mode as a grid of buttons.
// Levels up to the highest unlocked one are open, those already passed carry a border, the
// rest are locked, and the first locked level can be unlocked by watching a rewarded video.
// One panel per levelled mode; each reads the progress of the mode of the run.
#include <vector>

#include <glm/glm.hpp>

#include "platform/event/Event.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Button;
class Image;
class Text;

class LevelSelection_ViewPresenter : public Behaviour {
 public:
  /// Real seconds the opening and the conversation videos are shown, and the blur after them.
  static constexpr double kOpeningVideoSeconds = 64;
  static constexpr double kConversationSeconds = 95;
  static constexpr double kBlurSeconds = 1;

  /// Index = level index (0-based).
  std::vector<Ref<Button>> btn_levelSelection;
  std::vector<Ref<Image>> lockbuttons;
  /// "Passed" borders; also mark the chosen level.
  std::vector<Ref<SceneObject>> Button_Borders;
  std::vector<Ref<SceneObject>> Button_Red_Borders;
  /// At most one shows: on the first locked level.
  std::vector<Ref<SceneObject>> watchVideo_Buttons;
  Ref<SceneObject> watchVideo_PopUp;
  Ref<SceneObject> panel;
  /// Button faces used when paging (colours: the game's pictures are shapes in colour).
  std::vector<glm::vec4> img_levelsSprites;
  /// Holds the menu music source, silenced while the story videos play.
  Ref<SceneObject> Audio;
  int minRange = 1;

  /// The cut-scene player the story videos play on: its starts of the opening and the
  /// conversation videos, its video surface and its blur image.
  Event<> playOpeningVideo;
  Event<> playConversationVideo;
  Ref<SceneObject> videoImage;
  Ref<SceneObject> blurImage;

  void OnEnable() override;
  void Start() override;

  /// Level button handler: `buttonText` holds the button's 0-based level index.
  void Select_Level_Random(const Text* buttonText);
  /// Asks for a rewarded video that unlocks the first locked level.
  void UnlockLevel_By_WatchVideo();
  void RewardedVideoComplete();
  /// Loads the chapter 1 mission directly, without gun selection.
  void OnSelectPress();
  void On_Back_Pressed();
  /// Paging: non-zero shows the faces in reverse order.
  void Change_Levels(int nextButtonPressed);
  void Select_Level(int levelNo);
  void Check_WatchVideo_Buttons_Enable_Disbale();
  void UnlockedPlayedLevels();

  /// The opening and conversation videos, then the gun panel (real time).
  Routine showvideo();
  /// True while the story videos play.
  bool IsStoryVideoPlaying() const;
  /// Ends the story videos at once, as their end would: the video surface goes, the music and
  /// the banner come back and the gun panel shows. Nothing when they are not playing.
  void SkipStoryVideos();
  Routine LoadGameplayScene();

 private:
  /// The current mode's progress: the number of the highest unlocked level.
  int Progress() const;
  void ShowGunPanel();
  void EndStoryVideos();
};

}  // namespace fs
