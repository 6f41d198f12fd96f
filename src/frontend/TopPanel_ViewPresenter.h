#pragma once
// The header strip over the menu panels: rank, coins, energy, the mute switch, and the back
// button that walks the menu stack (the device back key too).
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Image;
class MenuManager;
class Text;
class Toggle;

class TopPanel_ViewPresenter : public Behaviour {
 public:
  static constexpr float kMaxEnergy = 6;

  Ref<MenuManager> menuManager;
  Ref<Text> levelText;
  Ref<Text> coinsText;
  /// Rank pips: the first floor(rank) are shown.
  std::vector<Ref<SceneObject>> rankBars;
  /// Fill = energy / 6.
  Ref<Image> energyFillImage;
  Ref<SceneObject> energyObject;
  /// Hidden while the title panel shows.
  Ref<SceneObject> backButton;

  void Start() override;
  /// The device back key: skips the story videos while they play, else does what the back
  /// button does wherever the button shows. While the loading screen is up it does nothing.
  void Update() override;

  /// Rewrites rank, coins, pips and energy from the stored player data.
  void Update_Top_Panel();
  /// Hides the panels and shows the one on top of the menu stack; nothing when it is empty.
  void OnClick_Back();
  void Consume_Energy();
  /// Master volume to 0 when it is exactly 1, else to 1; the toggle's state is not read.
  void Mute(Toggle* toggle);
};

}  // namespace fs
