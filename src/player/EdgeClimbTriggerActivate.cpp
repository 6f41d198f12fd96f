/*
 * Enables the linked collider on entry; without a link, entry does nothing.
 */
#include "player/EdgeClimbTriggerActivate.h"

#include "platform/physics/BoxCollider.h"

namespace fs {

void EdgeClimbTriggerActivate::OnTriggerEnter(Collider& /*other*/) {
  if (triggerToActivate) triggerToActivate->SetEnabled(true);
}

}  // namespace fs
