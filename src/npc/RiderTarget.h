#pragma once
// The player as the soldiers see him while he rides: on the vehicle's object, beside a
// `PlayerLink` of the vehicle's own whose `onHit` the scene builder connects to the rider's
// body (the on-foot body keeps his health and armour while it is put away).
//
// Enabled (the vehicle is ridden), the vehicle's link is the player every NPC looks for: the
// current link, and the player, body and target of each soldier that had the on-foot body, so
// a soldier who sees the vehicle turns, fires, and his hits reach the rider. Disabled (he got
// off, or parked), the soldiers have the on-foot body back. While he rides, the body is carried
// with the vehicle, so what is measured from it (the hit marker's bearing, the hurt sound)
// is measured from where he is.
//
// A vehicle is loud: the soldiers never take its rider for someone creeping up behind them.
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class PlayerLink;

class RiderTarget final : public Behaviour {
 public:
  /// The on-foot body's link.
  Ref<PlayerLink> foot;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  /// The vehicle's own link (on this object).
  PlayerLink* Riding() const;
  /// Makes `to` the player of every soldier that had `from`.
  static void HandOver(PlayerLink& from, PlayerLink& to);
};

}  // namespace fs
