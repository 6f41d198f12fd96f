/*
 * Tracks the armour from stored item to used up: `Start` sets the strength, `PutOn` spends the
 * item and makes the body invulnerable, and `Take` drains the strength and ends the
 * invulnerability at zero.
 */
#include "mission/ArmourGauge.h"

#include "core/Constants.h"
#include "mission/ShowIf.h"
#include "platform/log/Log.h"
#include "platform/object/Transform.h"
#include "platform/prefs/Prefs.h"

namespace fs {

void ArmourGauge::Start(float strength) {
  jacketPower = tempJacketPower = strength;
  Show(jacketButton, Prefs::GetInt(Constants::jacket) == 1);
}

void ArmourGauge::PutOn(const MissionScreenLinks& links) const {
  if (Prefs::GetInt(Constants::jacket) != 1) {
    Log::Trace("ShieldOn: no armour to put on");
    return;
  }
  Prefs::SetInt(Constants::jacket, 0);
  if (links.setInvulnerable) links.setInvulnerable(true);
  Show(jacketButton, false);
  Show(jacket, true);
}

void ArmourGauge::Take(float damage, const MissionScreenLinks& links) {
  jacketPower -= damage;
  Transform* fill = jacket && jacket->transform().childCount() > 0 ? &jacket->transform().GetChild(0) : nullptr;
  if (jacketPower > 0) {
    // Strength 100 after 25 damage scales the fill to 0.75 of its height.
    if (fill && tempJacketPower > 0) fill->SetLocalScale({1, jacketPower / tempJacketPower, 1});
    return;
  }
  // `jacketPower` may be below zero here, so the scale is set to 0 outright.
  if (fill) fill->SetLocalScale({1, 0, 1});
  if (links.setInvulnerable) links.setInvulnerable(false);
}

}  // namespace fs
