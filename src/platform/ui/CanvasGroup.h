#pragma once
// Fades and locks a whole UI subtree: its alpha multiplies every graphic below it, and
// turning `interactable` or `blocksRaycasts` off applies to everything below too.
#include "platform/object/Component.h"

namespace fs {

class CanvasGroup final : public Component {
 public:
  CanvasGroup();
  /// 0..1.
  float alpha = 1;
  bool interactable = true;
  /// Off: pointers pass through the subtree's graphics as if they were not there.
  bool blocksRaycasts = true;
};

}  // namespace fs
