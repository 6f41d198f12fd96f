/*
 * Shows a hint in the wording for the input device used last, translated into the current
 * language. Update compares both with what the text was written for and rewrites it only on a
 * change.
 */
#include "hud/DeviceHint.h"

#include "platform/input/Input.h"
#include "platform/object/SceneObject.h"
#include "platform/services/localization/LocalizationService.h"
#include "platform/ui/Text.h"

namespace fs {
namespace {

constexpr size_t kTouchKey = static_cast<size_t>(InputDevice::Touch);

}  // namespace

const std::string& DeviceHint::CurrentKey() const {
  // A device with no key of its own falls back to the touch key.
  const std::string& own = keys[static_cast<size_t>(Input::lastDevice())];
  return own.empty() ? keys[kTouchKey] : own;
}

void DeviceHint::OnEnable() { Refresh(); }

void DeviceHint::Update() {
  if (Localization::CurrentLanguageIndex() != language_ || static_cast<int>(Input::lastDevice()) != device_) Refresh();
}

void DeviceHint::Refresh() {
  language_ = Localization::CurrentLanguageIndex();
  device_ = static_cast<int>(Input::lastDevice());
  if (auto* text = GetComponent<Text>()) text->text = Localization::GetTranslation(CurrentKey());
}

DeviceHint& HintFor(Text& text, std::string keysAndMouse, std::string gamePad, std::string touch) {
  auto& hint = text.gameObject().AddComponent<DeviceHint>();
  // The order must match the InputDevice values, since CurrentKey indexes the array with them.
  hint.keys = {std::move(keysAndMouse), std::move(gamePad), std::move(touch)};
  hint.Refresh();
  return hint;
}

}  // namespace fs
