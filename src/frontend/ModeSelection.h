#pragma once
// The mode panel: the seven game modes, a completion bar and percentage for each of the five
// levelled ones (counting up as they appear), the chosen mode recorded for the run, a one-time
// event for the first mode ever chosen, and the hand-over to that mode's level panel or, for
// the two wave modes, to the gun panel.
#include <array>
#include <vector>

#include "core/Session.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Image;
class Text;

class ModeSelection : public Behaviour {
 public:
  /// The modes of bars 1 to 5.
  static constexpr std::array<int, 5> kBarModes{0, 1, 2, 5, 6};

  /// Bars 1 to 5 and their percentage texts ("47%").
  std::array<Ref<Image>, 5> chapter_FillImage;
  std::array<Ref<Text>, 5> chapter_Text;
  /// Targets of the bars: fill 0 to 1 and percentage 0 to 100.
  std::array<float, 5> fillAmount{};
  std::array<float, 5> perc{};
  /// What the count-up shows now; kept while the menu scene lives.
  std::array<float, 5> temp_Fill_Amount{};
  std::array<float, 5> temp_Perc{};

  std::vector<Ref<SceneObject>> lockedImages;
  std::vector<Ref<SceneObject>> watchvideoBTNS;
  /// The chapter 2 button's highlights (optional).
  Ref<SceneObject> redGlow_CH2;
  Ref<SceneObject> greenGlow_CH2;
  /// A second back button that stays hidden while this panel shows.
  Ref<SceneObject> backBtn_Other;

  /// Hides the locks, computes the targets and writes them at once.
  void OnEnable() override;
  void Start() override;
  /// The count-up: one percent per frame, one full bar per second of scaled time.
  void Update() override;

  /// Mode button handler.
  void SetModeSelectionIndex(int index);
  /// Back to the title panel (the menu stack keeps its entry).
  void On_Back_Pressed();
  /// Loads the wave-mode scene for modes 3 and 4 after 4 s.
  void OnClick_PlayFreeZombieMode();
  Routine LoadGameplayScene();

 private:
  void WritePercent(int bar, float percent);
};

}  // namespace fs
