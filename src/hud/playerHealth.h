#pragma once
// The health bar: sets the player's starting hit points for the level, follows them each
// frame, offers the revive once health runs low and reports the player's death once.
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class FPSPlayer;
class Slider;

class playerHealth : public Behaviour {
 public:
  /// Hit points a level starts with, per level index.
  std::vector<float> playerHealth_hitPoints_of_FPS_Player;
  Ref<FPSPlayer> player;
  /// The bar; the slider on this object wins when there is one.
  Ref<Slider> healthSlider;
  /// Game over has been reported.
  bool fail = false;

  /// Hit points a pick-up restores.
  static constexpr float kPickUpHeal = 50;

  void Start() override;
  void Update() override;

  /// The health pick-up button: spends one stored pick-up to heal, unless health is full.
  void OnHealthPickUpBtnClicked();
};

}  // namespace fs
