#pragma once
// The sounds of a wheeled vehicle, from the synthesised bank: the engine's loop pitched by the
// engine's speed and louder with the throttle, the tyres' skid loop while a wheel slides, and
// a crunch when the body strikes something hard.
//
// Put it on the chassis object beside the `WheeledVehicle` (a `CarController` or a
// `MotorbikeController` also gives the engine's rpm; a vehicle without an engine only skids
// and crashes). It makes two child objects with the looping sources, "EngineSound" and
// "SkidSound"; the crash is a one-shot at the contact.
//
// Units: rpm, metres per second, 0..1 volumes and slip.
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class AudioSource;
class CarController;
class WheeledVehicle;

class VehicleAudio final : public Behaviour {
 public:
  /// Rpm at which the engine loop plays at its own pitch (1); the pitch is rpm / this, held
  /// within `minPitch`..`maxPitch`.
  float referenceRpm = 3000;
  float minPitch = 0.3f;
  float maxPitch = 2.8f;
  /// Engine volume with the throttle shut and fully open.
  float idleVolume = 0.35f;
  float fullThrottleVolume = 0.85f;
  /// A tyre grips fully while it uses no more than its grip (the kit's `WheelGripLeft` is 1).
  /// The skid starts once the grip left falls below `skidStart` and is at full volume at
  /// `skidFull`; below `skidMinSpeed` metres per second nothing skids.
  float skidStart = 0.9f;
  float skidFull = 0.4f;
  float skidMinSpeed = 1.5f;
  /// A crash is heard from a change of velocity of `impactMinSpeed` metres per second in one
  /// contact, at full volume from `impactFullSpeed`; at most one every `impactGap` seconds.
  float impactMinSpeed = 2;
  float impactFullSpeed = 10;
  float impactGap = 0.25f;

  /// How hard the tyres slide now, 0 (gripping) .. 1.
  float skid() const { return skid_; }
  /// The pitch the engine loop was given for an engine at `rpm`.
  float PitchFor(float rpm) const;
  AudioSource* engineSource() const { return engine_.get(); }
  AudioSource* skidSource() const { return skidSound_.get(); }

  void Awake() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  float Slip() const;

  Ref<WheeledVehicle> vehicle_;
  Ref<CarController> car_;
  Ref<AudioSource> engine_;
  Ref<AudioSource> skidSound_;
  float skid_ = 0;
  double lastImpact_ = -1e9;
};

}  // namespace fs
