// The playtester in the endless modes: the zombie mode (4) and the free mode (3). It turns to
// the nearest threat (a zombie coming, or a civilian on his path) and aims at its head, keeps
// moving while it fires, backs away from a zombie that comes close (also one out of sight) and
// reloads as it goes, and walks over the coins the dead leave when nothing is close.
#include <cmath>
#include <limits>

#include "app/Autoplay.h"
#include "core/Constants.h"
#include "modes/Coin.h"
#include "modes/FreeModeCivilians.h"
#include "modes/ZombieController.h"
#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UiSystem.h"
#include "player/PlayerWeapons.h"
#include "player/kit/WeaponBehavior.h"

namespace fs {
namespace {

constexpr int kReloadFinger = 9;
// Metres: a zombie closer than this is backed away from; threats within `kNear` come before
// coins.
constexpr float kTooClose = 11;
constexpr float kNear = 25;
// Frames between changes of the side strafed to.
constexpr int kStrafeFrames = 100;

float Tolerance(float radius, float distance) {
  return std::max(0.3f, glm::degrees(std::atan2(radius, std::max(distance, 0.1f))) * 0.7f);
}

// Metres from `body` to the nearest living zombie.
float ClosestZombie(glm::vec3 body) {
  float closest = std::numeric_limits<float>::max();
  for (const ZombieController* zombie : FindObjectsOfType<ZombieController>()) {
    if (!zombie->once) closest = std::min(closest, glm::distance(zombie->transform().position(), body));
  }
  return closest;
}

// A finger on the screen's reload button.
void TapReload(Runtime& runtime) {
  if (UiSystem* ui = runtime.GetSystem<UiSystem>()) {
    if (auto at = ui->Locate("Reload")) Input::Scripted().Tap(kReloadFinger, *at);
  }
}

}  // namespace

bool Autoplay::EndlessMode() const {
  const int mode = Constants::modeSelection_Index;
  return (mode == 3 || mode == 4) && runtime_.scenes().GetActiveScene().name() == "FreeZombieMode";
}

std::optional<Autoplay::Target> Autoplay::ChooseEndlessTarget(glm::vec3 eye) const {
  // 1. The threats: living zombies, or the free mode's civilians, by their heads.
  std::vector<SceneObject*> threats;
  for (ZombieController* zombie : FindObjectsOfType<ZombieController>()) {
    if (!zombie->once) threats.push_back(&zombie->gameObject());
  }
  for (FreeModeCivilians* civilian : FindObjectsOfType<FreeModeCivilians>()) {
    if (!civilian->once) threats.push_back(&civilian->gameObject());
  }
  std::optional<Target> threat;
  float best = std::numeric_limits<float>::max();
  for (SceneObject* object : threats) {
    Target t;
    t.object = object;
    const Transform* head = object->transform().Find("Head");
    t.aim = head ? head->position() : object->transform().position() + glm::vec3(0, 1.6f, 0);
    const float d = glm::length(t.aim - eye);
    t.toleranceDegrees = Tolerance(0.12f, d);
    // Those in sight come first, and anything close enough to strike, seen or not.
    const float score = d + (d < kTooClose || Visible(eye, t) ? 0 : 200);
    if (score < best) {
      best = score;
      threat = t;
    }
  }
  if (threat && best < kNear) return threat;
  // 2. Nothing close: the nearest coin is walked over.
  std::optional<Target> coin;
  float nearest = std::numeric_limits<float>::max();
  for (Coin* c : FindObjectsOfType<Coin>()) {
    const float d = glm::length(c->transform().position() - eye);
    if (d >= nearest || d > 40) continue;
    nearest = d;
    coin = Target{.object = &c->gameObject(), .aim = c->transform().position(), .shoot = false};
  }
  return coin ? coin : threat;
}

bool Autoplay::EndlessUnseen(glm::vec3 eye, glm::vec3 body, const Target& target, float distance) {
  const float closest = ClosestZombie(body);
  // 1. Behind a corner or another body, a zombie in reach still strikes: face it and back off,
  //    so it walks into the sights instead of the player walking into its arms.
  if (target.shoot && distance < kTooClose) {
    float yawError = 0, pitchError = 0;
    AimAt(eye, target.aim, yawError, pitchError);
    EndlessMove(body, distance);
    return true;
  }
  // 2. A reload takes seconds with a long clip: only once it is half spent, with no zombie near.
  const PlayerWeapons* weapons = FindObjectOfType<PlayerWeapons>();
  const WeaponBehavior* gun = weapons ? weapons->CurrentWeaponBehaviorComponent.get() : nullptr;
  if (gun && frame_ % 60 == 0 && closest > kNear && gun->ammo > 0 && gun->bulletsLeft * 2 < gun->bulletsPerClip) {
    TapReload(runtime_);
  }
  return false;
}

void Autoplay::EndlessMove(glm::vec3 body, float distance) {
  // 1. Always on the move: strafe, turning the other way now and then or when held up.
  if (++strafeFrames_ > kStrafeFrames || (frame_ % 20 == 0 && glm::length(body - lastBody_) < 0.01f)) {
    strafe_ = -strafe_;
    strafeFrames_ = 0;
  }
  lastBody_ = body;
  // 2. Away from any zombie in reach, seen or not; anything far is closed on.
  const float closest = ClosestZombie(body);
  float forward = 0;
  if (closest < kTooClose) forward = -1;
  else if (distance > kNear) forward = 0.7f;
  Input::Scripted().SetAxis("Horizontal", 0.8f * strafe_);
  Input::Scripted().SetAxis("Vertical", forward);
  // 3. An empty clip is filled on the way.
  const PlayerWeapons* weapons = FindObjectOfType<PlayerWeapons>();
  const WeaponBehavior* gun = weapons ? weapons->CurrentWeaponBehaviorComponent.get() : nullptr;
  if (gun && gun->bulletsLeft == 0 && gun->ammo > 0 && frame_ % 30 == 0) {
    TapReload(runtime_);
  }
}

}  // namespace fs
