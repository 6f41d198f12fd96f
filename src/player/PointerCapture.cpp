#include "player/PointerCapture.h"

#include "platform/input/Input.h"
#include "platform/time/Time.h"

namespace fs {

bool PointerCapture::Wanted() const {
  if (Time::TimeScale() <= 0) return false;
  return !(screenWantsPointer && screenWantsPointer());
}

void PointerCapture::Update() { Input::SetPointerCaptureWanted(Wanted()); }

// Put away with the rig, or gone with the mission scene: the pointer is the menus' again.
void PointerCapture::OnDisable() { Input::SetPointerCaptureWanted(false); }

}  // namespace fs
