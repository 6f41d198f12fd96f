/*
 * Keeps one toggle of the set on and gates the OK button. Perform_Restriction stores the choice
 * and sets Toggle_Selected, which Update combines with the name field every frame.
 */
#include "hud/ToggleHandling_Script.h"

#include "platform/object/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace fs {
namespace {

constexpr const char* kOptionKey = "My_Option";

// With three toggles, 0 to 2 give a toggle; -1 or 3 gives null, as a stored index may not fit this
// array.
Toggle* At(const std::vector<Ref<Toggle>>& toggles, int index) {
  return index >= 0 && index < static_cast<int>(toggles.size()) ? toggles[index].get() : nullptr;
}

}  // namespace

void ToggleHandling_Script::Update() {
  if (Ok_Button) Ok_Button->SetInteractable(Toggle_Selected && Player_Name && !Player_Name->text.empty());
}

void ToggleHandling_Script::Perform_Restriction(int index) {
  const int previous = Prefs::GetInt(kOptionKey);
  // Choosing the stored toggle again must not switch it off.
  if (index != previous) {
    if (Toggle* old = At(Toggle_Array, previous)) old->SetIsOn(false);
  }
  Prefs::SetInt(kOptionKey, index);
  Toggle* chosen = At(Toggle_Array, index);
  Toggle_Selected = chosen && chosen->isOn();
}

void ToggleHandling_Script::Ok_Function() { gameObject().SetActive(false); }

}  // namespace fs
