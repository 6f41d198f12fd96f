#pragma once
// The gun browser of the animated front end: one model and one stat card per gun, browsed with
// wrap-around, and a coin purchase for the guns not yet owned ("gun0" to "gun3", 1 = owned).
// The gun shown is kept in "Reifel".
#include <string>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Text;

class GunsSelection : public Behaviour {
 public:
  static inline Ref<GunsSelection> instance;

  std::vector<Ref<SceneObject>> guns;
  std::vector<Ref<SceneObject>> gunSpecs;
  std::vector<std::string> gunsNames;
  /// Coins each gun costs.
  std::vector<int> gunsPrice;
  Ref<Text> gunsNameText;
  /// The price caption.
  Ref<Text> amountText;
  Ref<SceneObject> buyButton;
  Ref<SceneObject> playButton;
  /// Index of the gun shown.
  int i = 0;

  void Start() override;
  void Update() override;

  void LeftPress();
  void RightPress();
  void ActiveSelectedItem(int index);
  /// Buy or play, by whether gun `index` is owned.
  void checkWeaponLock(int index);
  /// Refreshes the lock state of the gun shown.
  void CheckGun();
  void BuyGun();
  /// Loads the chapter 1 mission.
  void Play();

 private:
  void Show(int index);
};

}  // namespace fs
