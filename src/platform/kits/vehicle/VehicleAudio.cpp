/*
 * Turns a vehicle's motion into sound. Awake makes looping sources on child objects, Update
 * rewrites their pitch and volume from the engine and the wheels, and collisions play separate
 * one-shots. The engine loop is made only when a CarController is found, so a vehicle without one
 * still skids and crashes.
 */
#include "platform/kits/vehicle/VehicleAudio.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/kits/vehicle/CarController.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"

namespace fs {
namespace {

AudioSource& LoopSource(Transform& parent, const char* name, const char* clip, bool play) {
  SceneObject& o = CreateObject(name, &parent);
  auto& source = o.AddComponent<AudioSource>();
  source.clip = SoundBank::Get(clip);
  source.loop = true;
  source.playOnAwake = play;
  source.spatialBlend = 1;
  source.minDistance = 4;
  source.maxDistance = 150;
  return source;
}

}  // namespace

void VehicleAudio::Awake() {
  vehicle_ = Ref<WheeledVehicle>(GetComponent<WheeledVehicle>());
  car_ = Ref<CarController>(GetComponent<CarController>());
  if (car_) engine_ = Ref<AudioSource>(&LoopSource(transform(), "EngineSound", "engine_loop", true));
  skidSound_ = Ref<AudioSource>(&LoopSource(transform(), "SkidSound", "tyre_skid", false));
}

float VehicleAudio::PitchFor(float rpm) const {
  // With the defaults, 900 rpm gives 900 / 3000 = 0.3 and 6500 rpm about 2.17. The inner max keeps
  // a zero reference from dividing.
  return std::clamp(rpm / std::max(referenceRpm, 1.0f), minPitch, maxPitch);
}

float VehicleAudio::Slip() const {
  const WheeledVehicle* v = vehicle_.get();
  if (!v || v->speed() < skidMinSpeed) return 0;
  float grip = 1;
  // The worst wheel decides. A wheel off the ground reports 1, so a vehicle in the air is silent.
  for (int i = 0; i < v->wheelCount(); ++i) grip = std::min(grip, v->WheelGripLeft(i));
  if (grip >= skidStart) return 0;
  // With the defaults, a grip of 0.65 gives (0.9 - 0.65) / 0.5 = 0.5.
  return std::clamp((skidStart - grip) / std::max(skidStart - skidFull, 1e-3f), 0.0f, 1.0f);
}

void VehicleAudio::Update() {
  if (AudioSource* engine = engine_.get(); engine && car_) {
    engine->pitch = PitchFor(car_->engineRpm());
    const float throttle = std::clamp(car_->input.throttle, 0.0f, 1.0f);
    engine->volume = idleVolume + (fullThrottleVolume - idleVolume) * throttle;
  }
  skid_ = Slip();
  if (AudioSource* skid = skidSound_.get()) {
    skid->volume = skid_;
    // The loop starts from its head each time a slide begins, as a real skid's onset does.
    if (skid_ > 0 && !skid->isPlaying() && skid->isActiveAndEnabled()) skid->Play();
    if (skid_ <= 0 && skid->isPlaying()) skid->Stop();
  }
}

void VehicleAudio::OnCollisionEnter(const Collision& collision) {
  const Rigidbody* body = vehicle_ ? vehicle_->body() : nullptr;
  if (!body || body->mass() <= 0) return;
  const float change = glm::length(collision.impulse) / body->mass();
  const double now = Time::time();
  // Contacts rejected here leave lastImpact_ alone, so light scrapes don't delay the sound of a
  // real crash.
  if (change < impactMinSpeed || now - lastImpact_ < impactGap) return;
  lastImpact_ = now;
  // With the defaults, a change of 5 m/s plays at 0.5.
  const float volume = std::clamp(change / std::max(impactFullSpeed, 1e-3f), 0.2f, 1.0f);
  const glm::vec3 at = collision.contacts.empty() ? transform().position() : collision.contacts.front().point;
  AudioSource::PlayClipAtPoint(SoundBank::Get("vehicle_impact"), at, volume);
}

}  // namespace fs
