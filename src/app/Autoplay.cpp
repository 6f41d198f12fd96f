#include "app/Autoplay.h"

#include <cstdio>

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/Constants.h"
#include "core/_DataManager.h"
#include "frontend/ArmorPanel_ViewPresenter.h"
#include "mission/SceneUIManager.h"
#include "mission/props/BarrelDestroy.h"
#include "mission/props/MyExplosiveObject.h"
#include "mission/props/TimeBomb.h"
#include "mission/props/TriggerEnterCheckForPickUps.h"
#include "mission/props/VehicleDestroy.h"
#include "mission/props/VehicleDestroySecond.h"
#include "modes/CageCivilians.h"
#include "npc/AI.h"
#include "npc/CharacterDamage.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/kit/FPSPlayer.h"
#include "player/InputControl.h"
#include "player/PlayerWeapons.h"
#include "player/kit/WeaponBehavior.h"

namespace fs {
namespace {

constexpr int kFireFinger = 7;
constexpr int kReloadFinger = 8;
// The player's own body and what ignores rays stay out of the sight line.
constexpr uint32_t kSightMask = Physics::kDefaultRaycastLayers & ~LayerBit(WeaponBehavior::kPlayerLayer);
// Of the look pad's turn per frame, the share asked for at once: the turn shows a frame or two
// late, so asking for all of it would overshoot.
constexpr float kLookShare = 0.4f;
constexpr float kLookGain = 2;  // degrees per frame per unit of the pad (the look's sensitivity)

bool IsMissionScene(const std::string& name) {
  return name == "GamePlay" || name == "Desert" || name == "NightMode" || name == "FreeZombieMode";
}

float WrapDegrees(float a) {
  a = std::fmod(a + 180.0f, 360.0f);
  if (a < 0) a += 360.0f;
  return a - 180.0f;
}

glm::vec2 YawPitch(glm::vec3 direction) {
  const float flat = std::sqrt(direction.x * direction.x + direction.z * direction.z);
  return {glm::degrees(std::atan2(direction.x, direction.z)), glm::degrees(std::atan2(direction.y, flat))};
}

bool IsUnder(const SceneObject* hit, const SceneObject* root) {
  for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
    if (&t->gameObject() == root) return true;
  }
  return false;
}

// Degrees a target of `radius` metres spans at `distance`, less a margin for the gun's spread.
float Tolerance(float radius, float distance) {
  return std::max(0.3f, glm::degrees(std::atan2(radius, std::max(distance, 0.1f))) * 0.7f);
}

}  // namespace

Autoplay::Autoplay(Runtime& runtime, Settings settings) : runtime_(runtime), settings_(settings) {}

void Autoplay::OnSceneUnloading(Scene& /*scene*/) {
  LetGo();
  path_.clear();
  gunPresses_ = 0;
  healthReported_ = false;
  startHitPoints_ = -1;
}

void Autoplay::PreUpdate(float /*dt*/) {
  ++frame_;
  // The playtester plays on the touch controls: in a window they must show for it to find them.
  if (auto* input = runtime_.GetSystem<InputSystem>()) input->NoteDevice(InputDevice::Touch);
  const std::string& scene = runtime_.scenes().GetActiveScene().name();
  if (IsMissionScene(scene)) {
    Mission();
  } else if (frame_ % 20 == 0) {
    Menus();
  }
}

bool Autoplay::PressIfShown(const std::string& name) {
  UiSystem* ui = runtime_.GetSystem<UiSystem>();
  if (!ui || !ui->Locate(name)) return false;
  return ui->PressButton(name);
}

bool Autoplay::PressFirst(std::initializer_list<std::string> names) {
  for (const std::string& name : names) {
    if (PressIfShown(name)) return true;
  }
  return false;
}

// ---- menus ---------------------------------------------------------------------------------

void Autoplay::Menus() {
  // 1. Dialogues in the way: consent, country, exit, coins, ads.
  if (PressFirst({"ExitNo", "AcceptButton", "OkButton", "Country_0", "NotEnoughCoinsOk", "RewardedClose",
                  "WatchVideoCancel", "OkWaiting"})) {
    return;
  }
  // 2. The gun panel: browse to the asked-for gun, then play.
  UiSystem* ui = runtime_.GetSystem<UiSystem>();
  if (ui && ui->Locate("PlayGun")) {
    if (settings_.gun && gunPresses_ < *settings_.gun && PressIfShown("NextGun")) {
      ++gunPresses_;
      return;
    }
    // Back from a lost mission: body armour for the next try, as the failure dialogue advises.
    const _DataManager* data = _DataManager::Instance.get();
    if (retryWithArmour_ && data && !data->ArmorEnabled() && data->Coins() >= ArmorPanel_ViewPresenter::kArmorCost &&
        PressIfShown("BuyArmor")) {
      Log::Trace("autoplay: bought body armour for the retry");
      retryWithArmour_ = false;
      return;
    }
    retryWithArmour_ = false;
    PressIfShown("PlayGun");
    return;
  }
  // 3. The level grid: the asked-for level the first time, else the newest one unlocked.
  const int mode = settings_.mode.value_or(0);
  int level = std::max(0, Prefs::GetInt(Constants::lastLevelUnlock + std::to_string(mode), 1) - 1);
  if (!firstMissionChosen_ && settings_.level && !retryLevel_) {
    if (PressIfShown(fmt::format("Level_{}", *settings_.level))) {
      firstMissionChosen_ = true;
      return;
    }
    // A locked level cannot be pressed, by a player or by the playtester: it plays on from
    // the newest open one instead of waiting at the grid for good.
    if (UiSystem* grid = runtime_.GetSystem<UiSystem>(); grid && grid->Locate(fmt::format("Level_{}", *settings_.level))) {
      Log::Tracef("autoplay: level {} is locked; playing from level {}", *settings_.level + 1, level + 1);
      std::fprintf(stderr, "autoplay: level %d is locked; playing from level %d\n", *settings_.level + 1, level + 1);
      firstMissionChosen_ = true;
    }
  }
  if (retryLevel_) level = *retryLevel_;
  if (PressIfShown(fmt::format("Level_{}", level))) {
    firstMissionChosen_ = true;
    retryLevel_.reset();
    return;
  }
  // 4. The mode cards, then the title's play button.
  if (PressIfShown(fmt::format("Mode_{}", mode))) return;
  PressIfShown("PlayButton");
}

// ---- missions ------------------------------------------------------------------------------

void Autoplay::Mission() {
  UiSystem* ui = runtime_.GetSystem<UiSystem>();
  if (!ui) return;
  // 1. Dialogues. The completion dialogue leads on, except after the chapter's last level; a
  //    failure dialogue (a restart without a next) ends the play.
  if (frame_ % 10 == 0) {
    if (PressFirst({"MissionAccepted", "Ok", "RateUsCross", "NoRevive", "CancelClaim"})) return;
    if (ui->Locate("Next")) {
      ReportHealth("won");
      LetGo();
      if (Constants::currentLevel < 20) PressIfShown("Next");
      return;
    }
    if (ui->Locate("Restart") && !ui->Locate("Resume")) {
      ReportHealth("lost");
      LetGo();
      // One standing still has lost on purpose and waits; one playing to win tries again, by
      // way of the menus and the armour shop when it can afford armour and has none.
      // An endless mode is played until the player dies.
      if (settings_.tactic == Tactic::Win && !EndlessMode()) {
        const _DataManager* data = _DataManager::Instance.get();
        const bool shop = data && !data->ArmorEnabled() && data->Coins() >= ArmorPanel_ViewPresenter::kArmorCost;
        Log::Tracef("autoplay: the mission failed; trying again{}", shop ? " in armour" : "");
        retryWithArmour_ = shop;
        if (shop) retryLevel_ = Constants::levelSelected;
        PressIfShown(shop ? "Home" : "Restart");
        return;
      }
      if (!gave_up_) Log::Trace("autoplay: the mission failed; waiting");
      gave_up_ = true;
      return;
    }
  }
  gave_up_ = false;
  // The ride of the bike and car modes, until the player is on foot.
  if (Time::TimeScale() > 0 && Riding()) return;
  // 2. Nothing moves while the game is frozen (briefing, dialogues, pause).
  SceneObject* camera = FindObject("MainCamera");
  FPSPlayer* player = FindObjectOfType<FPSPlayer>();
  // The free mode's bike ride drives the inputs while it lasts.
  if (Time::TimeScale() > 0 && Ride(player ? player->transform().position() : glm::vec3(0))) return;
  if (Time::TimeScale() <= 0 || !camera || !player) {
    LetGo();
    return;
  }
  const glm::vec3 eye = camera->transform().position();
  const glm::vec3 body = player->transform().position();
  if (startHitPoints_ < 0) startHitPoints_ = player->hitPoints;
  ChangeEmptyGun();
  // On a moving start that has stopped: off the deck first.
  if (StepOffPlatform(body)) return;
  const bool riding = RidingPlatform();
  if (frame_ % 30 == 0) WearGlasses();

  // 3. The thing to deal with next, and whether it can be seen from here.
  const std::optional<Target> target = ChooseTarget(eye);
  if (!target) {
    LetGo();
    return;
  }
  const float distance = glm::length(target->aim - eye);
  const bool visible = target->shoot && Visible(eye, *target);
  float yawError = 0, pitchError = 0;
  if (frame_ % 120 == 0) {
    const PlayerWeapons* w = FindObjectOfType<PlayerWeapons>();
    const WeaponBehavior* g = w ? w->CurrentWeaponBehaviorComponent.get() : nullptr;
    Log::Tracef("autoplay: at {} {} {}, target {} {} {}, in sight {}, {} m, clip {}, reserve {}, slot {}, path {}", body.x, body.y, body.z, target->aim.x,
                target->aim.y, target->aim.z, visible, distance, g ? g->bulletsLeft : -1, g ? g->ammo : -1, w ? w->currentWeapon : -1, path_.size());
  }
  if (visible) {
    // 4. In sight: armour on if there is some, stop, aim, fire once the sights are on it;
    //    close in when far.
    if (frame_ % 30 == 0 && target->object->GetComponent<AI>()) PressIfShown("JacketButton");
    AimAt(eye, target->aim, yawError, pitchError);
    const bool onTarget = std::abs(yawError) < target->toleranceDegrees && std::abs(pitchError) < target->toleranceDegrees;
    // Where head shots are counted, close in until the head is an easy mark and shoot only
    // standing, one round at a time, so neither the walk nor the recoil spoils the aim.
    const int level = Constants::levelSelected;
    const bool careful = (level == 3 || level == 4 || level == 8 || level == 9) && target->object->GetComponent<AI>();
    // One standing still goes well within the enemies' firing range first.
    const bool standStill = settings_.tactic == Tactic::StandStill;
    const bool closeIn = distance > (careful ? 7.0f : standStill ? 8.0f : 18.0f);
    if (EndlessMode()) {
      SetFire(onTarget, distance > 15);
      EndlessMove(body, distance);
      return;
    }
    SetFire(onTarget && !(careful && closeIn) && !standStill && !target->hold, careful);
    if (closeIn && !riding) {
      WalkToward(body, target->aim);
    } else {
      Input::Scripted().SetAxis("Horizontal", 0);
      Input::Scripted().SetAxis("Vertical", 0);
    }
    return;
  }
  // 5. Out of sight, or something to walk into: go there along the mesh, looking ahead; on a
  //    moving start, wait for it to stop, looking at the target.
  SetFire(false, false);
  if (EndlessMode() && EndlessUnseen(eye, body, *target, distance)) return;
  if (riding) {
    Input::Scripted().SetAxis("Horizontal", 0);
    Input::Scripted().SetAxis("Vertical", 0);
    AimAt(eye, target->aim, yawError, pitchError);
    return;
  }
  WalkToward(body, target->aim);
  if (!path_.empty()) {
    glm::vec3 ahead = path_.front();
    ahead.y = eye.y;
    if (glm::length(ahead - eye) > 0.5f) AimAt(eye, ahead, yawError, pitchError);
  }
  // 6. A finger on the reload button now and then while nothing is in sight.
  if (frame_ % 300 == 0 && !EndlessMode()) {
    if (auto at = ui->Locate("Reload")) Input::Scripted().Tap(kReloadFinger, *at);
  }
}

void Autoplay::ReportHealth(const char* outcome) {
  if (healthReported_) return;
  healthReported_ = true;
  const FPSPlayer* player = FindObjectOfType<FPSPlayer>();
  const SceneUIManager* ui = SceneUIManager::instance.get();
  Log::Tracef("autoplay: level {} {} with {} of {} hit points, armour {}", Constants::levelSelected + 1, outcome,
              player ? player->hitPoints : 0.0f, startHitPoints_, ui ? ui->armour.jacketPower : 0.0f);
}

void Autoplay::ChangeEmptyGun() {
  // A gun with nothing left in it or in reserve is swapped for the next.
  const PlayerWeapons* weapons = FindObjectOfType<PlayerWeapons>();
  const WeaponBehavior* gun = weapons ? weapons->CurrentWeaponBehaviorComponent.get() : nullptr;
  if (!gun || gun->bulletsLeft > 0 || gun->ammo > 0 || frame_ % 60 != 0) return;
  Input::Scripted().TapButton("Select Next Weapon");
}

std::optional<Autoplay::Target> Autoplay::ChooseTarget(glm::vec3 eye) const {
  if (EndlessMode()) return ChooseEndlessTarget(eye);
  // 1. The nearest living enemy, the head always: a head shot is the quickest kill.
  std::optional<Target> best;
  float bestScore = 1e9f;
  for (AI* ai : FindObjectsOfType<AI>()) {
    if (ai->factionNum == 1) continue;
    CharacterDamage* damage = ai->GetComponent<CharacterDamage>();
    if (!damage || damage->hitPoints <= 0) continue;
    SceneObject& root = ai->gameObject();
    Transform* head = root.transform().Find("Head");
    Target t;
    t.object = &root;
    t.aim = head ? head->position() : root.transform().position() + glm::vec3(0, 1.6f, 0);
    const float d = glm::length(t.aim - eye);
    t.toleranceDegrees = Tolerance(0.12f, d);
    // Those in sight come first.
    const float score = d + (Visible(eye, t) ? 0 : 500);
    if (score < bestScore) {
      bestScore = score;
      best = t;
    }
  }
  ChoosePathEnemy(eye, best, bestScore);
  if (best) return best;

  // 2. With the enemies down, the props the level's rule asks for.
  const int level = Constants::levelSelected;
  auto shootAt = [&](SceneObject& object, glm::vec3 lift, float radius) {
    Target t;
    t.object = &object;
    t.aim = object.transform().position() + lift;
    t.toleranceDegrees = Tolerance(radius, glm::length(t.aim - eye));
    return t;
  };
  if (level == 1 || level == 2) {
    for (BarrelDestroy* barrel : FindObjectsOfType<BarrelDestroy>()) return shootAt(barrel->gameObject(), {0, 0.5f, 0}, 0.3f);
  }
  if (level == 4 || level == 8) {
    for (VehicleDestroy* truck : FindObjectsOfType<VehicleDestroy>()) return shootAt(truck->gameObject(), {0, 1.0f, 0}, 0.8f);
    for (VehicleDestroySecond* truck : FindObjectsOfType<VehicleDestroySecond>()) {
      return shootAt(truck->gameObject(), {0, 1.0f, 0}, 0.8f);
    }
  }
  for (MyExplosiveObject* target : FindObjectsOfType<MyExplosiveObject>()) {
    if (target->countAsEnemy && !target->detonated) return shootAt(target->gameObject(), {0, 0.6f, 0}, 0.5f);
  }
  if (!Constants::freeCivilians) {
    for (CageCivilians* cage : FindObjectsOfType<CageCivilians>()) {
      if (SceneObject* lock = cage->detectionCollider_GB.get(); lock && lock->activeInHierarchy()) {
        return shootAt(*lock, {0, 0, 0}, 0.15f);
      }
    }
  }
  // 3. A bomb is defused by holding the sights on it from close by.
  for (TimeBomb* bomb : FindObjectsOfType<TimeBomb>()) {
    if (!bomb->enabled() || bomb->hasDefuse || bomb->hasDetonated) continue;
    Target t = shootAt(bomb->gameObject(), {0, 0.2f, 0}, 0.3f);
    t.shoot = glm::length(t.aim - eye) < 6;
    return t;
  }
  // 4. Objective pickups are walked into.
  for (TriggerEnterCheckForPickUps* pickup : FindObjectsOfType<TriggerEnterCheckForPickUps>()) {
    Target t;
    t.object = &pickup->gameObject();
    t.aim = pickup->transform().position();
    t.shoot = false;
    return t;
  }
  return std::nullopt;
}

bool Autoplay::Visible(glm::vec3 eye, const Target& target) const {
  const glm::vec3 to = target.aim - eye;
  const float distance = glm::length(to);
  if (distance < 0.01f) return true;
  RayQuery query;
  query.origin = eye;
  query.direction = to / distance;
  query.maxDistance = distance + 0.5f;
  query.layerMask = kSightMask;
  query.triggers = QueryTriggers::Ignore;
  RaycastHit hit;
  if (!Physics::Raycast(query, hit)) return true;
  return IsUnder(hit.gameObject(), target.object) || hit.distance > distance - 0.05f;
}

void Autoplay::AimAt(glm::vec3 eye, glm::vec3 point, float& yawError, float& pitchError) {
  SceneObject* camera = FindObject("MainCamera");
  if (!camera) return;
  const glm::vec2 now = YawPitch(camera->transform().forward());
  const glm::vec2 want = YawPitch(point - eye);
  yawError = WrapDegrees(want.x - now.x);
  pitchError = want.y - now.y;
  const float x = std::clamp(yawError * kLookShare / kLookGain, -1.0f, 1.0f);
  const float y = std::clamp(pitchError * kLookShare / kLookGain, -1.0f, 1.0f);
  Input::Scripted().SetAxis("Mouse X", x);
  Input::Scripted().SetAxis("Mouse Y", y);
}

void Autoplay::WalkToward(glm::vec3 from, glm::vec3 to) {
  // 1. A fresh path when the goal has moved or the old one is stale.
  if (glm::length(to - pathGoal_) > 2 || ++pathAge_ > 90 || path_.empty()) {
    NavMeshPath path;
    path_.clear();
    if (NavMesh::CalculatePath(from, to, path) && path.corners.size() > 1) {
      path_.assign(path.corners.begin() + 1, path.corners.end());
    } else {
      path_.push_back(to);
    }
    pathGoal_ = to;
    pathAge_ = 0;
  }
  // 2. Corners reached drop off the front.
  auto flat = [](glm::vec3 v) { return glm::vec2(v.x, v.z); };
  while (path_.size() > 1 && glm::length(flat(path_.front()) - flat(from)) < 1.0f) path_.erase(path_.begin());
  if (path_.empty()) return;
  // 3. The stick points at the next corner, seen from the camera's heading.
  SceneObject* camera = FindObject("MainCamera");
  if (!camera) return;
  const float yaw = glm::radians(YawPitch(camera->transform().forward()).x);
  const glm::vec2 d = flat(path_.front()) - flat(from);
  if (glm::length(d) < 0.3f) return;
  const glm::vec2 n = glm::normalize(d);
  // World (x, z) into the heading's right and forward.
  const float right = n.x * std::cos(yaw) - n.y * std::sin(yaw);
  const float forward = n.x * std::sin(yaw) + n.y * std::cos(yaw);
  Input::Scripted().SetAxis("Horizontal", right);
  Input::Scripted().SetAxis("Vertical", forward);
  // 4. Stuck against something: hop.
  if (glm::length(flat(from) - flat(lastBody_)) < 0.02f) {
    if (++stuckFrames_ > 60) {
      Input::Scripted().TapButton("Jump");
      stuckFrames_ = 0;
      path_.clear();
    }
  } else {
    stuckFrames_ = 0;
  }
  lastBody_ = from;
}

void Autoplay::SetFire(bool wanted, bool singleRounds) {
  // Fire in bursts so a gun that shoots once a press fires again.
  bool hold = false;
  if (wanted) {
    const int cycle = singleRounds ? 30 : 10;
    fireFrames_ = (fireFrames_ + 1) % cycle;
    hold = fireFrames_ < (singleRounds ? 2 : 6);
  } else {
    fireFrames_ = 0;
  }
  if (hold == fireHeld_) return;
  UiSystem* ui = runtime_.GetSystem<UiSystem>();
  if (hold) {
    auto at = ui ? ui->Locate("Fire") : std::nullopt;
    if (!at) return;
    Input::Scripted().BeginTouch(kFireFinger, *at);
  } else {
    Input::Scripted().EndTouch(kFireFinger);
  }
  fireHeld_ = hold;
}

void Autoplay::LetGo() {
  if (fireHeld_) Input::Scripted().EndTouch(kFireFinger);
  fireHeld_ = false;
  fireFrames_ = 0;
  Input::Scripted().SetAxis("Horizontal", 0);
  Input::Scripted().SetAxis("Vertical", 0);
  Input::Scripted().SetAxis("Mouse X", 0);
  Input::Scripted().SetAxis("Mouse Y", 0);
  LetGoOfVehicle();
}

}  // namespace fs
