/*
 * Runs the player's weapon slots: which are owned, which one is in hand and how one gives way to
 * another. Initialize wires the components and grants the starting gun; after that Update turns
 * the fields of InputControl into a slot number. Scrolling, number keys, grenades and drops end in
 * SelectWeapon, whose routine lowers the old weapon, waits and raises the new one. The menu's gun
 * and a claimed gun are brought up by holding the scroll value at 1 until a timer clears it. The
 * paths share dropWeapon, the grenade flags and the switch timers, so the order of steps matters.
 */
#include "player/PlayerWeapons.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Constants.h"
#include "core/_DataManager.h"
#include "npc/kit/PlayerLink.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "player/InputControl.h"
#include "player/PickupSupport.h"
#include "player/kit/CameraControl.h"
#include "player/kit/CombatHud.h"
#include "player/kit/FPSPlayer.h"
#include "player/kit/FPSRigidBodyWalker.h"
#include "player/kit/Ironsights.h"
#include "player/kit/WeaponBehavior.h"

namespace fs {
namespace {

// Story levels that put slot 7 in the player's hands whatever the menu chose.
bool ForcesSlotSeven(int level) {
  static const int kLevels[] = {0, 4, 6, 8, 9, 10, 13, 15, 17};
  return std::find(std::begin(kLevels), std::end(kLevels), level) != std::end(kLevels);
}

double Now() { return Time::time(); }

}  // namespace

// Null covers an index out of range, an empty slot and an object without the component alike, so
// callers can pass unchecked numbers such as firstWeapon and test only the result.
WeaponBehavior* PlayerWeapons::Slot(int index) const {
  if (index < 0 || index >= int(weaponOrder.size()) || !weaponOrder[size_t(index)]) return nullptr;
  return weaponOrder[size_t(index)]->GetComponent<WeaponBehavior>();
}

void PlayerWeapons::Start() { Initialize(); }

// The order matters: components are found before the first SelectWeapon uses them, weapon numbers
// are written before grenadeWeapon is read from one, and the mode's stripping of weapons comes
// after the menu gun is granted.
void PlayerWeapons::Initialize() {
  // 1. The default grenade mirrors the stored grenade count.
  AssignGrenadeCounter();
  // 2. The rig, the camera and the player's components.
  myTransform = transform();
  if (SceneObject* camera = FindWithTag("MainCamera")) mainCamTransform = camera->transform();
  if (playerObj) {
    InputComponent = playerObj->GetComponent<InputControl>();
    FPSWalkerComponent = playerObj->GetComponent<FPSRigidBodyWalker>();
    FPSPlayerComponent = playerObj->GetComponent<FPSPlayer>();
    IronsightsComponent = playerObj->GetComponent<Ironsights>();
  }
  if (mainCamTransform) CameraControlComponent = mainCamTransform->GetComponent<CameraControl>();
  // 3. The weapon wanted first, and the backup.
  CurrentWeaponBehaviorComponent = Slot(firstWeapon);
  WeaponBehavior* backup = Slot(backupWeapon);
  // 4. Every weapon under the rig, inactive ones included.
  weaponBehaviors.clear();
  for (WeaponBehavior* w : gameObject().GetComponentsInChildren<WeaponBehavior>(true)) weaponBehaviors.push_back(w);
  // 5. The rig's sources, and a 2D one on the player for the change sound.
  aSources.clear();
  for (AudioSource* s : gameObject().GetComponents<AudioSource>()) aSources.push_back(s);
  if (playerObj) {
    // Added after the rig's sources were collected, so it is not in aSources, and pausing or
    // stopping aSources[1] leaves the change sound alone.
    auto& source = playerObj->AddComponent<AudioSource>();
    source.spatialBlend = 0;
    source.playOnAwake = false;
    aSource = source;
  }
  // 6. The ammunition readout.
  if (FPSPlayerComponent && FPSPlayerComponent->ammoGuiObj) {
    ammoGuiObjInstance = Instantiate(FPSPlayerComponent->ammoGuiObj, {0, 0, 0}, transform().rotation());
  }
  // 7. Weapon numbers.
  for (int i = 0; i <= LastSlot(); ++i) {
    // The number is the index in weaponOrder. A grenade needs a place there as well, because its
    // weaponNumber is later passed to SelectWeapon as a slot.
    if (WeaponBehavior* w = Slot(i)) w->weaponNumber = i;
  }
  // 8. The first grenade.
  currentGrenade = 0;
  GrenadeWeaponBehaviorComponent = grenadeOrder.empty() || !grenadeOrder[0]
                                       ? nullptr
                                       : grenadeOrder[0]->GetComponent<WeaponBehavior>();
  if (GrenadeWeaponBehaviorComponent) grenadeWeapon = GrenadeWeaponBehaviorComponent->weaponNumber;
  // 9. The first weapon into hand.
  WeaponBehavior* first = Slot(firstWeapon);
  // A first weapon that is not owned gives way to slot 0, the one slot the routine accepts without
  // haveWeapon.
  SelectWeapon(first && first->haveWeapon ? firstWeapon : 0, false, false);
  // 10. The backup is kept whatever happens.
  if (backup) {
    // Not droppable means a drop request passes it by. Not counted means totalWeapons can reach 0
    // while it is still owned, which is when DropWeapon falls back to it. Both must be set before
    // the count below.
    backup->droppable = false;
    backup->addsToTotalWeaps = false;
  }
  UpdateTotalWeapons();
  // 11. The mode.
  const int mode = Prefs::GetInt("ChapterSelected", 0);
  // 12. The sun, for the weapons' shading.
  if (!sunLightObj) {
    if (SceneObject* sun = FindObject("Directional Light")) sunLightObj = sun->transform();
  }
  // 13. and 14. The menu gun, or the gun the story level forces; owning it and scrolling
  // forward brings it into hand.
  int gun = Constants::gunSelected;
  const bool nightOpening = Runtime::Get().scenes().GetActiveScene().name() == "NightMode" &&
                            Constants::levelSelected == 0;
  // With levelSelected 4 and menu gun 2, slot 7 is used. Level 0 is in the list too, but in the
  // NightMode scene it keeps the menu's gun.
  if (ForcesSlotSeven(Constants::levelSelected) && !nightOpening) gun = 7;
  firstWeapon = gun;
  if (WeaponBehavior* w = Slot(gun)) w->haveWeapon = true;
  GunChange(1);
  // WeaponInputAllowed refuses everything for the first 2 seconds of the level, so when the rig
  // starts with the level the scroll must be held longer than that for CycleWeapons to see it.
  Invoke("stopGunChange", 2.5f, [this] { stopGunChange(); });
  // 15. The free and vehicle modes give two guns only.
  if (mode >= 3 && mode <= 6) {
    // Everything is taken away first, the gun granted just above included, and then two slots are
    // given back: 10 and the menu's gun in modes 3 and 4, 1 and the menu's gun in modes 5 and 6.
    // If both numbers are the same, one gun is left.
    for (const Ref<WeaponBehavior>& w : weaponBehaviors) {
      if (!w) continue;
      w->haveWeapon = false;
      w->selectable = false;
    }
    auto give = [this](int slot) {
      if (WeaponBehavior* w = Slot(slot)) {
        w->haveWeapon = true;
        w->selectable = true;
      }
    };
    firstWeapon = mode >= 5 ? Constants::gunSelected : 10;
    give(mode >= 5 ? 1 : 10);
    give(Constants::gunSelected);
    GunChange(1);
    Invoke("stopGunChange", 2.5f, [this] { stopGunChange(); });
  }
  // 16. A gun claimed in the mission.
  if (isClaimingGun) ClaimGun(claimedGunIndex);
  // 17.
  Constants::transparent = false;
}

void PlayerWeapons::AssignGrenadeCounter() {
  // While this preference is 0, or without a data manager, the grenade keeps the ammunition it was
  // built with.
  if (Prefs::GetInt(Constants::turorial, 0) == 0 || !_DataManager::Instance) return;
  if (grenadeOrder.empty() || !grenadeOrder[0]) return;
  if (auto* grenade = grenadeOrder[0]->GetComponent<WeaponBehavior>()) {
    grenade->ammo = grenade->bulletsLeft = _DataManager::Instance->Grenade();
  }
}

// The value stays in InputControl until it is overwritten. CycleWeapons reads it on each frame
// that input is allowed, so a held 1 can start another switch as soon as the last has finished.
void PlayerWeapons::GunChange(float value) {
  if (InputComponent) InputComponent->GunChange(value);
}

void PlayerWeapons::stopGunChange() {
  // Written straight to the field, because InputControl::GunChange would hide the scope's zoom
  // slider as well.
  if (InputComponent) InputComponent->mouseWheel = 0;
}

void PlayerWeapons::Temp() {
  if (isClaimingGun) {
    ClaimGun(claimedGunIndex);
    return;
  }
  // Only ownership is granted here; a slot whose selectable flag is off is still passed over by
  // CycleWeapons.
  if (WeaponBehavior* w = Slot(Constants::gunSelected)) w->haveWeapon = true;
  GunChange(1);
  Invoke("stopGunChange", 1.0f, [this] { stopGunChange(); });
}

void PlayerWeapons::ClaimGun(int k) {
  GunChange(0);
  // A stopGunChange timer still pending could otherwise fire during the scroll that ClaimIt starts
  // and cut it short. The scroll is zeroed above because that timer will no longer do it.
  CancelInvoke();
  StartRoutine("ClaimIt", ClaimIt(k));
}

Routine PlayerWeapons::ClaimIt(int k) {
  co_await Seconds(2.5);
  // Claimed guns count from 0 while slot 0 is the empty hands, so k = 6 means slot 7.
  firstWeapon = k + 1;
  if (WeaponBehavior* w = Slot(k + 1)) {
    w->haveWeapon = true;
    w->selectable = true;
  }
  GunChange(1);
  Invoke("stopGunChange", 1.0f, [this] { stopGunChange(); });
}

void PlayerWeapons::GiveAllWeaponsAndAmmo() {
  // The clip in bulletsLeft and the selectable flag are left as they are, so a slot barred from
  // scrolling stays barred.
  for (WeaponBehavior* w : gameObject().GetComponentsInChildren<WeaponBehavior>(true)) {
    w->haveWeapon = true;
    w->ammo = w->maxAmmo;
  }
}

// Counts from slot 1, so empty hands never count, and the backup is left out through
// addsToTotalWeaps: owning slots 2 and 4 plus the backup gives 2. Run it after a change of
// haveWeapon and before the total is used.
void PlayerWeapons::UpdateTotalWeapons() {
  totalWeapons = 0;
  for (int i = 1; i <= LastSlot(); ++i) {
    if (WeaponBehavior* w = Slot(i); w && w->haveWeapon && w->addsToTotalWeaps) ++totalWeapons;
  }
}

// isOffhandThrow lets a slot through that is not selectable; endOffhandThrow marks the weapon that
// comes back after a grenade. A refused request is not reported to the caller.
void PlayerWeapons::SelectWeapon(int index, bool isOffhandThrow, bool endOffhandThrow) {
  StartRoutine(SelectWeaponRoutine(index, isOffhandThrow, endOffhandThrow));
}

// Puts the slot's sprint clip at a point from 0 (start) to 1 (end). A speed of 0 means the state
// keeps the speed it has, not that it stops, and without crossFade only the time is set. A slot
// without the clip is left alone.
void PlayerWeapons::SprintAnimation(SceneObject& slot, const WeaponBehavior& weapon, float normalizedTime,
                                    float speed, bool crossFade) {
  auto* animation = slot.GetComponent<Animation>();
  if (!animation) return;
  const char* name = weapon.gun.pistolSprint ? "PistolSprinting" : "RifleSprinting";
  AnimationState* state = animation->GetState(name);
  if (!state) return;
  state->SetNormalizedTime(normalizedTime);
  if (speed != 0) state->speed = speed;
  if (crossFade) animation->CrossFade(name, 0.00025f);
}

// What comes before the wait deals with the weapon going away, what comes after it with the one
// coming up. Even a refused request has already stored handWeapon, hidden the zoom slider and
// cleared dropWeapon.
Routine PlayerWeapons::SelectWeaponRoutine(int index, bool isOffhandThrow, bool endOffhandThrow) {
  // 1. The request.
  handWeapon = index;
  if (CombatHud* hud = CombatHud::instance.get()) hud->ZoomSliderActive(false);
  // 2. The animation players of this switch.
  WeaponBehavior* current = CurrentWeaponBehaviorComponent.get();
  if (mainCamTransform) CameraAnimationComponent = mainCamTransform->GetComponent<Animation>();
  WeaponMeshAnimationComponent = current && current->weaponMesh ? current->weaponMesh->GetComponent<Animation>() : nullptr;
  // This indexes weaponOrder directly, so it needs its own range test; with no valid slot the
  // lowering pose is skipped.
  SceneObject* currentSlot = currentWeapon <= LastSlot() && currentWeapon >= 0 ? weaponOrder[size_t(currentWeapon)].get() : nullptr;
  CurWeaponObjAnimationComponent = currentSlot ? currentSlot->GetComponent<Animation>() : nullptr;
  // One drop asks for one automatic pick. Left set, the flag would make CycleWeapons choose again
  // on later frames.
  dropWeapon = false;

  // 3. Refusals.
  WeaponBehavior* target = Slot(index);
  if (!target) co_return;
  if (!target->haveWeapon && index != 0) co_return;
  // A grenade may be kept out of scrolling by its selectable flag and still be thrown from the off
  // hand.
  if (!target->selectable && !isOffhandThrow) co_return;
  if (FPSWalkerComponent && FPSWalkerComponent->hideWeapon) co_return;
  if (pullGrenadeState) co_return;

  // 4. and 5. Empty hands stop being owned; the view leaves the sights.
  if (index != 0) {
    // CycleWeapons demands haveWeapon, so scrolling now passes over the empty hands. Holstering
    // still reaches them, since slot 0 is exempt from the ownership test above.
    if (WeaponBehavior* hands = Slot(0)) hands->haveWeapon = false;
  }
  if (FPSPlayerComponent) FPSPlayerComponent->zoomed = false;

  if (current) {
    // 6. The weapon light goes out.
    if (current->useLight) {
      if (current->lightConeMesh) current->lightConeMesh->SetActive(false);
      if (current->spotlightObj) current->spotlightObj->SetActive(false);
      if (current->pointLightObj) current->pointLightObj->SetActive(false);
    }
    // 7. and 8. A reload under way is cancelled.
    Animation* mesh = WeaponMeshAnimationComponent.get();
    // This applies to a weapon whose reload step differs from a full clip. The reloading flag has
    // to be read here, before it is cleared below.
    if (current->bulletsToReload != current->bulletsPerClip && mesh && mesh->GetState("Neutral") &&
        IronsightsComponent && IronsightsComponent->reloading) {
      mesh->GetState("Neutral")->speed = 1.5f;
      mesh->Play("Neutral");
      current->bulletsReloaded = 0;
    }
    if (IronsightsComponent) IronsightsComponent->reloading = false;
    current->StopRoutine("Reload");
  }

  // 9. and 10. The switch begins, heard and seen.
  switchTime = Now();
  // The opening selection falls within the first second when the rig starts with the level, and so
  // makes no sound and no camera move.
  if (Time::TimeSinceLevelLoad() > 1) {
    if (!offhandThrowActive && !displayingGrenade && aSource && Prefs::GetInt("soundPref", 1) == 1) {
      aSource->PlayOneShot(changesnd, 1);
    }
    if (Animation* camera = CameraAnimationComponent.get(); camera && camera->GetState("CameraSwitch")) {
      camera->GetState("CameraSwitch")->speed = 1;
      // Rewinding makes a second switch in quick succession play the camera move from its
      // beginning.
      camera->Rewind("CameraSwitch");
      camera->CrossFade("CameraSwitch", 0.1f);
    }
  }
  // 11. The sprint pose of the weapon going away.
  const bool running = FPSWalkerComponent && (FPSWalkerComponent->canRun || FPSWalkerComponent->proneMove);
  if (current && currentSlot) {
    // On the run the pose jumps to the end of the clip without a fade; otherwise the clip plays
    // forward from its start at 1.5 times speed.
    if (running) {
      SprintAnimation(*currentSlot, *current, 1, 0, false);
    } else {
      SprintAnimation(*currentSlot, *current, 0, 1.5f, true);
    }
  }
  // 12. The old weapon lowers before the new one comes up.
  if (Time::TimeSinceLevelLoad() > 2) {
    if (IronsightsComponent) {
      // The offset stays until the new weapon is up, where it goes back to 0 under the same 2
      // second condition.
      IronsightsComponent->switchMove = current && current->gun.verticalWeapon && !isOffhandThrow ? -1.2f : -0.4f;
    }
    // Frames pass here, so the loop below fetches each slot and weapon afresh instead of relying
    // on target and current from before the wait.
    co_await Seconds(0.2);
  }

  // 13. Every slot: the chosen one up, the rest put away.
  for (int i = 0; i <= LastSlot(); ++i) {
    SceneObject* slot = weaponOrder[size_t(i)].get();
    WeaponBehavior* weapon = Slot(i);
    if (!slot || !weapon) continue;
    if (i == index) {
      // The sights, the player and the camera each keep their own reference to the weapon in hand.
      // They change together, or one would go on working with the slot put away.
      if (Ironsights* sights = IronsightsComponent.get()) {
        sights->gun = slot->transform();
        sights->gunObj = slot;
        sights->WeaponBehaviorComponent = weapon;
      }
      if (FPSPlayerComponent) FPSPlayerComponent->WeaponBehaviorComponent = weapon;
      if (CameraControlComponent) CameraControlComponent->gun = slot->transform();
      CurrentWeaponBehaviorComponent = weapon;
      slot->SetActive(true);
      if (endOffhandThrow) {
        weapon->offhandThrowWep = true;
        // Backdating the switch gives weapon input back half a second sooner: at time 10 the start
        // counts as 9.5, and switching ends kSwitchSeconds after that.
        switchTime = Now() - 0.5;
      }
      weapon->InitializeWeapon();
      currentWeapon = index;
      glm::vec3 p = slot->transform().localPosition();
      // Doubles the distance from a height of 0.3, so the weapon starts low: 0 becomes -0.3 and
      // -0.1 becomes -0.5.
      p.y = p.y + (p.y - 0.3f);
      slot->transform().SetLocalPosition(p);
      if (Time::TimeSinceLevelLoad() > 2 && IronsightsComponent) IronsightsComponent->switchMove = 0;
      const bool moving = FPSWalkerComponent && (FPSWalkerComponent->canRun || FPSWalkerComponent->proneMove);
      // Starts at the end of the clip, the sprint pose. Standing, -1.5 runs it back to the start;
      // on the move, 1.5 keeps it at the end.
      SprintAnimation(*slot, *weapon, 1, moving ? 1.5f : -1.5f, true);
    } else {
      slot->transform().SetPosition(transform().position());
      SprintAnimation(*slot, *weapon, 1, 0, false);
      weapon->sprintState = FPSWalkerComponent && FPSWalkerComponent->sprint;
      slot->SetActive(false);
    }
  }
}

// Input is judged by the switch flags worked out at the end of the previous frame. While switching
// is true no weapon input is taken, which spaces out the switches a held scroll value asks for.
void PlayerWeapons::Update() {
  // 1. The ammunition counters, and what the NPCs read of the weapon in hand.
  ShowAmmo();
  // 2. An off-hand grenade has left the hand: the previous weapon comes back.
  if (grenadeThrownState) {
    SelectWeapon(prevWepToGrenIndex, false, true);
    pullGrenadeState = grenadeThrownState = offhandThrowActive = false;
  }
  // 3. Weapon input.
  if (WeaponInputAllowed()) {
    ChooseGrenade();
    OffhandThrow();
    // A sprint switch holds back only dropping, scrolling and direct choice; both grenade
    // operations stay available.
    if (!sprintSwitching) DropOrCycle();
  }
  // 4. Switch timers.
  const double now = Now();
  switching = now < switchTime + kSwitchSeconds;
  // The preview itself lasts 1 second. The second one covers the switch back, so that neither a
  // new preview nor an off-hand throw starts during it.
  if (now > grenDisplayTime + 2) displayingGrenade = false;
  sprintSwitching = now < sprintSwitchTime + kSprintSwitchSeconds;
  // 5. The rig's looping sound follows game time.
  FollowGameTime();
}

void PlayerWeapons::LateUpdate() {
  // Done after the Updates, so camera movement made there is followed in the same frame. Only the
  // position is copied.
  if (mainCamTransform) transform().SetPosition(mainCamTransform->position());
}

void PlayerWeapons::ShowAmmo() {
  WeaponBehavior* current = CurrentWeaponBehaviorComponent.get();
  if (!current) return;
  // The NPCs hear and fear what the player holds.
  if (PlayerLink* link = PlayerLink::instance.get()) {
    link->hasWeapon = currentWeapon != 0;
    link->silentShots = current->gun.silent;
    link->meleeSwing = current->meleeActive;
  }
  if (remaingBullets) remaingBullets->text = fmt::format("{}", current->bulletsLeft);
  // This is the size of the clip, not the reserve held in ammo: 7 rounds left in a clip of 12 read
  // as 7 and 12.
  if (totalBullets) totalBullets->text = fmt::format("{}", current->bulletsPerClip);
}

// A true result also guarantees InputComponent, which ChooseGrenade, OffhandThrow, DropOrCycle and
// the methods it calls use without a test.
bool PlayerWeapons::WeaponInputAllowed() const {
  if (!InputComponent || Time::TimeSinceLevelLoad() <= 2 || Time::TimeScale() <= 0 || switching) return false;
  const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
  if (walker && !walker->grounded && walker->sprint) return false;
  if (walker && walker->holdingObject) return false;
  const WeaponBehavior* current = CurrentWeaponBehaviorComponent.get();
  const bool dying = FPSPlayerComponent && FPSPlayerComponent->hitPoints < 1;
  // Shooting blocks input only while the player lives, so a burst under way does not hold up the
  // drop on death. The refusals above still apply.
  return !(current && current->shooting) || dying;
}

void PlayerWeapons::ChooseGrenade() {
  if (!InputComponent->selectGrenPress || displayingGrenade || grenadeOrder.empty()) return;
  auto usable = [this](int i) {
    WeaponBehavior* g = i < int(grenadeOrder.size()) && grenadeOrder[size_t(i)]
                            ? grenadeOrder[size_t(i)]->GetComponent<WeaponBehavior>()
                            : nullptr;
    return g && g->haveWeapon && g->ammo > 0 ? g : nullptr;
  };
  // Only the next place is tried. With grenades 0, 1 and 2, standing at 0 with 1 used up, the
  // choice stays at 0, and it is shown again if it has ammunition.
  const int next = currentGrenade + 1;
  if (next >= int(grenadeOrder.size())) {
    if (usable(0)) currentGrenade = 0;
  } else if (usable(next)) {
    currentGrenade = next;
  }
  WeaponBehavior* grenade = usable(currentGrenade);
  if (!grenade) return;
  GrenadeWeaponBehaviorComponent = grenade;
  grenadeWeapon = grenade->weaponNumber;
  // Stored before the switch changes currentWeapon; DisplayGrenadeSwitch returns to this slot.
  prevWepToGrenIndex = currentWeapon;
  displayingGrenade = true;
  grenDisplayTime = Now();
  SelectWeapon(grenadeWeapon, true, false);
  StartRoutine(DisplayGrenadeSwitch());
}

Routine PlayerWeapons::DisplayGrenadeSwitch() {
  co_await Seconds(1);
  SelectWeapon(prevWepToGrenIndex, false, true);
}

// Only begins the throw. Update ends it once grenadeThrownState is set, and brings back the slot
// remembered here. grenadeHold lasts as long as the button, so pullGrenadeState keeps one hold
// from beginning a throw on every frame.
void PlayerWeapons::OffhandThrow() {
  WeaponBehavior* grenade = GrenadeWeaponBehaviorComponent.get();
  if (!InputComponent->grenadeHold || currentWeapon == grenadeWeapon || !grenade || grenade->ammo <= 0 ||
      displayingGrenade || pullGrenadeState) {
    return;
  }
  if (WeaponBehavior* current = CurrentWeaponBehaviorComponent.get()) {
    // Clears a half-finished pull or held shot, so that it does not carry on when this weapon
    // returns to the hand.
    current->fireOnReleaseState = current->pullAnimState = current->releaseAnimState = false;
    current->fireHoldTimer = current->fireHoldMult = 0;
  }
  offhandThrowActive = true;
  prevWepToGrenIndex = currentWeapon;
  SelectWeapon(grenadeWeapon, true, false);
  pullGrenadeState = true;
  grenadeThrownState = false;
}

// Dropping comes before cycling because DropWeapon may set dropWeapon, which CycleWeapons can then
// act on in the same frame.
void PlayerWeapons::DropOrCycle() {
  const InputControl& input = *InputComponent;
  WeaponBehavior* current = CurrentWeaponBehaviorComponent.get();
  const bool sprinting = FPSWalkerComponent && FPSWalkerComponent->sprint;
  // Drop on request.
  if ((input.dropPress || input.xboxDpadDownPress) && currentWeapon != 0 && !pullGrenadeState && !sprinting &&
      current && current->droppable && !current->dropWillDupe) {
    DropWeapon(currentWeapon);
  }
  // Death drops the weapon in hand once.
  if (FPSPlayerComponent && FPSPlayerComponent->hitPoints < 1 && !deadDropped) {
    if (current) {
      current->droppable = true;
      if (current->muzzleFlash) current->muzzleFlash->SetActive(false);
    }
    // Set before the call, since DropWeapon reads it for the strength of the throw and for ending
    // with empty hands. It also keeps later frames from dropping again.
    deadDropped = true;
    DropWeapon(currentWeapon);
  }
  if (!(CameraControlComponent && CameraControlComponent->thirdPersonActive) && Time::TimeScale() > 0) {
    CycleWeapons();
  }
  DirectChoice();
}

void PlayerWeapons::CycleWeapons() {
  const InputControl& input = *InputComponent;
  const int last = LastSlot();
  auto cycles = [this](int i) {
    WeaponBehavior* w = Slot(i);
    return w && w->haveWeapon && w->selectable && i != currentWeapon;
  };
  if (input.mouseWheel < 0 || input.selectPrevPress) {
    int found = -1;
    // Starts at the current slot, which cycles rejects, and wraps round to the top. With slots 2,
    // 5 and 7 owned and 2 in hand, nothing is found down to 0, so the second loop finds 7.
    for (int i = currentWeapon; i >= 0 && found < 0; --i) {
      if (cycles(i)) found = i;
    }
    for (int i = last; i >= 0 && found < 0; --i) {
      if (cycles(i)) found = i;
    }
    if (found >= 0) SelectWeapon(found, false, false);
  } else if (input.mouseWheel > 0 || input.selectNextPress ||
             (dropWeapon && totalWeapons != 0)) {
    // The automatic pick after a drop passes over the backup; scrolling by hand may still choose
    // it.
    auto qualifies = [&](int i) { return cycles(i) && !(dropWeapon && i == backupWeapon); };
    int found = -1;
    if (currentWeapon < last) {
      for (int i = currentWeapon; i <= last && found < 0; ++i) {
        if (qualifies(i)) found = i;
      }
    }
    // The last slot can be left out: the loop above has tried it already, or it is the one in
    // hand.
    for (int i = 0; i < last && found < 0; ++i) {
      if (qualifies(i)) found = i;
    }
    if (found >= 0) SelectWeapon(found, false, false);
  }
}

void PlayerWeapons::DirectChoice() {
  const InputControl& input = *InputComponent;
  const bool presses[] = {input.selectWeap1Press, input.selectWeap2Press, input.selectWeap3Press,
                          input.selectWeap4Press, input.selectWeap5Press, input.selectWeap6Press,
                          input.selectWeap7Press, input.selectWeap8Press, input.selectWeap9Press};
  int chosen = -1;
  if (input.holsterPress) chosen = 0;
  for (int i = 0; i < 9 && chosen < 0; ++i) {
    // Key 1 is slot 1. Holstering beats the number keys, and the lowest number pressed wins.
    // Ownership is not tested here, as SelectWeaponRoutine refuses a slot the player does not
    // have.
    if (presses[i] && i + 1 <= LastSlot()) chosen = i + 1;
  }
  if (chosen >= 0 && chosen != currentWeapon) SelectWeapon(chosen, false, false);
}

void PlayerWeapons::FollowGameTime() {
  if (aSources.size() < 2 || !aSources[1]) return;
  AudioSource& source = *aSources[1];
  if (Time::TimeScale() == 0) {
    if (source.isPlaying()) {
      source.Pause();
      // Remembers that the pause came from here, so a source that was already silent is not
      // started when time runs again.
      audioPaused = true;
    }
  } else if (audioPaused) {
    source.Play();
    audioPaused = false;
  }
}

glm::vec3 PlayerWeapons::PlayerForward() const {
  // The body does not turn; the player faces where the view's heading points.
  glm::vec3 forward = mainCamTransform ? mainCamTransform->forward() : glm::vec3(0, 0, 1);
  forward.y = 0;
  // A view straight up or down leaves almost no level part, and normalizing that would divide by
  // nearly zero, so the world's z axis is used. Otherwise the result is level: (0.6, -0.8, 0)
  // becomes (1, 0, 0).
  return glm::length(forward) > 1e-4f ? glm::normalize(forward) : glm::vec3(0, 0, 1);
}

// Takes the weapon out of the inventory even when it has no pickup object to throw.
void PlayerWeapons::DropWeapon(int slot) {
  WeaponBehavior* weapon = Slot(slot);
  if (!weapon) return;
  // 1. The weapon leaves the inventory.
  weapon->haveWeapon = false;
  if (aSources.size() > 1 && aSources[1]) aSources[1]->Stop();
  // 2. How hard it is thrown.
  const float forwardInput = FPSWalkerComponent ? FPSWalkerComponent->inputY : 0.0f;
  float strength;
  if (deadDropped) {
    strength = forwardInput > 0 ? 4.0f : 2.0f;
  } else {
    strength = forwardInput > 0 ? 8.0f : (forwardInput < 0 ? 2.0f : 4.0f);
  }
  // 3. and 4. The next weapon is picked by itself.
  if (currentWeapon != 0 && (deadDropped || currentWeapon != backupWeapon)) dropWeapon = true;
  // The dropped weapon is no longer owned, so it is out of this total, which step 6 and
  // CycleWeapons rely on.
  UpdateTotalWeapons();
  // 5. The pickup flies out of the player's hands.
  if (weapon->weaponDropObj && mainCamTransform) {
    const glm::vec3 forward = PlayerForward();
    const glm::vec3 at = mainCamTransform->position() + 0.25f * forward - 0.25f * glm::vec3(0, 1, 0);
    SceneObject& dropped = Instantiate(weapon->weaponDropObj, at, mainCamTransform->rotation());
    // It leaves from inside the thrower's body: bouncing off that would send it sideways.
    IgnorePlayerBody(*this, dropped);
    if (auto* body = dropped.GetComponent<Rigidbody>()) {
      body->AddForce(forward * strength, ForceMode::Impulse);
      // The two spins are drawn separately, giving four possible tumbles.
      const float spinUp = Random::Range(0, 2) == 0 ? 7.0f : -7.0f;
      const float spinRight = Random::Range(0, 2) == 0 ? 7.0f : -7.0f;
      body->AddRelativeTorque(glm::vec3(0, spinUp, 0), ForceMode::Impulse);
      body->AddRelativeTorque(glm::vec3(spinRight, 0, 0), ForceMode::Impulse);
    }
  }
  // 6. Empty hands after death; the backup when nothing counted is left.
  if (deadDropped) {
    SelectWeapon(0, false, false);
  } else if (totalWeapons == 0 && currentWeapon != 0 && currentWeapon != backupWeapon) {
    // CycleWeapons makes no automatic pick at a total of 0, so the replacement is chosen here.
    // With one counted weapon left this branch is skipped, and dropWeapon makes CycleWeapons bring
    // that one up.
    WeaponBehavior* backup = Slot(backupWeapon);
    const bool alive = FPSPlayerComponent && FPSPlayerComponent->hitPoints > 1;
    SelectWeapon(backup && backup->haveWeapon && alive ? backupWeapon : 0, false, false);
  }
}

}  // namespace fs
