/*
 * Pairs the outcome with its owner, so that a dead owner hides the pointer.
 */
#include "core/MissionOutcome.h"

namespace fs {

MissionOutcome* MissionOutcome::Current() { return owner_ ? outcome_ : nullptr; }

void MissionOutcome::Attach(Object& owner, MissionOutcome& outcome) {
  owner_ = &owner;
  outcome_ = &outcome;
}

}  // namespace fs
