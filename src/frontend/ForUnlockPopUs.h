#pragma once
// Delays the contents of a pop-up: when its object becomes active it hides `gb` and shows it
// again four seconds of real time later, so the pop-up's buttons appear only after a pause.
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class ForUnlockPopUs : public Behaviour {
 public:
  static constexpr double kDelaySeconds = 4;  // real time

  /// The objects to delay; missing entries are skipped.
  std::vector<Ref<SceneObject>> gb;

  void OnEnable() override;

 private:
  Routine ShowLater();
  void SetShown(bool shown);
};

}  // namespace fs
