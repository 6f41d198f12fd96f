#pragma once
// The thud of a thrown thing (a grenade) as it first strikes the ground or a wall: its object's
// audio source plays its clip once, heard from where it landed (and captioned from there).
#include "platform/object/Behaviour.h"

namespace fs {

class LandingSound : public Behaviour {
 public:
  void OnCollisionEnter(const Collision& collision) override;
  bool landed() const { return landed_; }

 private:
  bool landed_ = false;
};

}  // namespace fs
