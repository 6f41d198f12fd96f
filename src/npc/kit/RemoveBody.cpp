/*
 * Destroys the object from a named routine, so disabling cancels the wait and enabling again
 * starts it in full.
 */
#include "npc/kit/RemoveBody.h"

#include "platform/runtime/Runtime.h"

namespace fs {

void RemoveBody::OnEnable() { StartRoutine("RemoveAfterDelay", RemoveAfterDelay()); }

void RemoveBody::OnDisable() { StopRoutine("RemoveAfterDelay"); }

Routine RemoveBody::RemoveAfterDelay() {
  co_await Seconds(bodyStayTime);
  Destroy(gameObject());
}

}  // namespace fs
