// The playtester on a moving start point: while the platform is under way it stays where it
// stands on the deck, shooting what comes into sight (a walk would take it off the back or into
// the cab); once the platform has stopped it steps off the side nearest the enemies and plays on.
// A bike or car loaded on the platform waits with its brakes on until the platform stops.
#include <limits>

#include "app/Autoplay.h"
#include "mission/props/MovingPlatform.h"
#include "npc/AI.h"
#include "npc/CharacterDamage.h"
#include "platform/input/Input.h"
#include "platform/object/SceneObject.h"
#include "platform/runtime/Runtime.h"
#include "player/kit/FPSPlayer.h"

namespace fs {
namespace {

// How far beside the deck's middle it walks to, metres: past the edge of the widest deck.
constexpr float kStepOffDistance = 3.5f;

}  // namespace

const MovingPlatform* Autoplay::PlatformUnderfoot() const {
  const FPSPlayer* player = FindObjectOfType<FPSPlayer>();
  if (!player) return nullptr;
  for (const MovingPlatform* platform : FindObjectsOfType<MovingPlatform>()) {
    if (platform->Carries(player->gameObject())) return platform;
  }
  return nullptr;
}

bool Autoplay::RidingPlatform() const {
  const MovingPlatform* platform = PlatformUnderfoot();
  return platform && !platform->arrived();
}

bool Autoplay::LoadedOnPlatform(const SceneObject& vehicle) const {
  for (const MovingPlatform* platform : FindObjectsOfType<MovingPlatform>()) {
    if (platform->Carries(vehicle) && !platform->arrived()) return true;
  }
  return false;
}

bool Autoplay::StepOffPlatform(glm::vec3 body) {
  const MovingPlatform* platform = PlatformUnderfoot();
  if (!platform || !platform->arrived() || !platform->deck) return false;
  // The side of the deck the nearest living enemy is on.
  const Transform& deck = *platform->deck;
  glm::vec3 nearest = deck.position() + deck.right();
  float best = std::numeric_limits<float>::max();
  for (AI* ai : FindObjectsOfType<AI>()) {
    const CharacterDamage* damage = ai->GetComponent<CharacterDamage>();
    if (ai->factionNum == 1 || !damage || damage->hitPoints <= 0) continue;
    const float d = glm::length(ai->transform().position() - body);
    if (d < best) {
      best = d;
      nearest = ai->transform().position();
    }
  }
  const float side = glm::dot(nearest - deck.position(), deck.right()) >= 0 ? 1.0f : -1.0f;
  SetFire(false, false);
  WalkToward(body, deck.position() + deck.right() * (side * kStepOffDistance));
  return true;
}

}  // namespace fs
