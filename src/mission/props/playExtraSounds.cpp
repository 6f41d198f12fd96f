/*
 * Answers the player's entry with two delayed rocket sounds.
 */
#include "mission/props/playExtraSounds.h"

#include "core/AudioManager.h"
#include "platform/physics/Collider.h"

namespace fs {
namespace {

// The audio manager is looked up when a delay ends; without one nothing plays.
void RocketFire() {
  if (AudioManager::instance) AudioManager::instance->PlayRocketFireSounds();
}

}  // namespace

void playExtraSounds::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag("Player")) return;
  Invoke("RocketFire", 3, RocketFire);
  Invoke("RocketFire", 5, RocketFire);
}

}  // namespace fs
