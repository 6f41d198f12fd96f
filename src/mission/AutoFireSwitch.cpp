/*
 * Flips the flag, then sets the fire button and the switch's colour from it, keeping the three in
 * step.
 */
#include "mission/AutoFireSwitch.h"

#include "mission/ShowIf.h"
#include "platform/ui/Image.h"

namespace fs {

void AutoFireSwitch::Toggle() {
  autoShoot = !autoShoot;
  ShowFireButton(!autoShoot);
  if (autoShootToogle) autoShootToogle->color = autoShoot ? autoShootOn : autoShootOff;
}

void AutoFireSwitch::ShowFireButton(bool shown) const { Show(firebuttonNew, shown); }

}  // namespace fs
