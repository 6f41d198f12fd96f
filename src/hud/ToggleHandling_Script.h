#pragma once
// A set of toggles of which one is chosen, with a name field: the OK button is usable only
// once a toggle is on and a name is written. The choice is kept in "My_Option".
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Button;
class Text;
class Toggle;

class ToggleHandling_Script : public Behaviour {
 public:
  std::vector<Ref<Toggle>> Toggle_Array;
  Ref<Text> Player_Name;
  bool Toggle_Selected = false;
  Ref<Button> Ok_Button;

  void Update() override;
  /// Toggle `index` changed: the one chosen before is switched off and `index` remembered.
  void Perform_Restriction(int index);
  void Ok_Function();
};

}  // namespace fs
