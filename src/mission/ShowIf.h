#pragma once
// Null-safe switches for the mission controller's scene objects and texts: a scene builder may
// leave any of them unset (a test scene, a mode without that dialogue), and the controller's
// flows then simply skip that piece of the screen.
#include <string>
#include <utility>

#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"
#include "platform/ui/Text.h"

namespace fs {

inline void Show(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

inline void SetText(const Ref<Text>& text, std::string value) {
  if (text) text->text = std::move(value);
}

inline void ShowText(const Ref<Text>& text, bool shown) {
  if (text) text->gameObject().SetActive(shown);
}

}  // namespace fs
