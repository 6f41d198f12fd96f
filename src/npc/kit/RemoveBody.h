#pragma once
// Removes a dead body after a while: enabled, it destroys its object `bodyStayTime` seconds
// of game time later; disabled, it keeps the body.
#include "platform/object/Behaviour.h"

namespace fs {

class RemoveBody : public Behaviour {
 public:
  /// Seconds the body stays.
  float bodyStayTime = 15;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine RemoveAfterDelay();
};

}  // namespace fs
