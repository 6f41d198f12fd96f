/*
 * Maps sound names to synthesis functions and keeps the finished clips. `Get` looks in the cache
 * first, and on a miss scans the recipe table, renders the sound and stores it. Preloading goes
 * through the same path, so later requests for those names skip the synthesis. One mutex guards
 * the cache throughout.
 */
#include "platform/audio/SoundBank.h"

#include <array>
#include <map>
#include <mutex>
#include <string>

#include "platform/audio/Effects.h"
#include "platform/audio/Music.h"
#include "platform/audio/VehicleSounds.h"
#include "platform/log/Log.h"

namespace fs {
namespace {

using synth::Buffer;
using synth::Gun;
using synth::Surface;

struct Recipe {
  std::string_view name;
  // A plain function pointer: lambdas in the table can convert to it only while they capture
  // nothing, so arguments such as a gun or a variant are written inside the lambda.
  Buffer (*make)();
};

constexpr std::array kRecipes{
    Recipe{"shot_pistol", [] { return synth::GunShot(Gun::Pistol); }},
    Recipe{"shot_rifle", [] { return synth::GunShot(Gun::Rifle); }},
    Recipe{"shot_sniper", [] { return synth::GunShot(Gun::Sniper); }},
    Recipe{"shot_shotgun", [] { return synth::GunShot(Gun::Shotgun); }},
    Recipe{"shot_silenced", [] { return synth::GunShot(Gun::Silenced); }},
    Recipe{"shot_machinegun", [] { return synth::GunShot(Gun::MachineGun); }},
    Recipe{"reload", synth::Reload},
    Recipe{"empty_click", synth::EmptyClick},
    Recipe{"weapon_switch", synth::WeaponSwitch},
    Recipe{"grenade_pin", synth::GrenadePin},
    Recipe{"explosion", synth::Explosion},
    Recipe{"rocket_launch", synth::RocketLaunch},
    Recipe{"footstep_1", [] { return synth::Footstep(0); }},
    Recipe{"footstep_2", [] { return synth::Footstep(1); }},
    Recipe{"footstep_3", [] { return synth::Footstep(2); }},
    Recipe{"footstep_4", [] { return synth::Footstep(3); }},
    Recipe{"impact_flesh", [] { return synth::Impact(Surface::Flesh); }},
    Recipe{"impact_concrete", [] { return synth::Impact(Surface::Concrete); }},
    Recipe{"impact_metal", [] { return synth::Impact(Surface::Metal); }},
    Recipe{"impact_wood", [] { return synth::Impact(Surface::Wood); }},
    Recipe{"ui_click", synth::UiClick},
    Recipe{"coin", synth::Coin},
    Recipe{"count_tick", synth::CountTick},
    Recipe{"headshot", synth::HeadShotDing},
    Recipe{"pickup", synth::Pickup},
    Recipe{"maxed_out", synth::MaxedOut},
    Recipe{"objective", synth::ObjectiveChime},
    Recipe{"music_loop", synth::MissionMusic},
    Recipe{"menu_music", synth::MenuMusic},
    Recipe{"level_complete", synth::LevelCompleteJingle},
    Recipe{"level_fail", synth::LevelFailJingle},
    Recipe{"zombie_groan_1", [] { return synth::ZombieGroan(0); }},
    Recipe{"zombie_groan_2", [] { return synth::ZombieGroan(1); }},
    Recipe{"zombie_groan_3", [] { return synth::ZombieGroan(2); }},
    Recipe{"hurt", synth::Hurt},
    Recipe{"heartbeat", synth::Heartbeat},
    Recipe{"engine_loop", synth::EngineLoop},
    Recipe{"tyre_skid", synth::TyreSkid},
    Recipe{"vehicle_impact", synth::VehicleImpact},
};

// Built from the table at compile time, so a new recipe appears in `Names` and `Preload` without a
// second list to maintain.
constexpr auto kNames = [] {
  std::array<std::string_view, kRecipes.size()> names{};
  for (size_t i = 0; i < kRecipes.size(); ++i) names[i] = kRecipes[i].name;
  return names;
}();

// Benchmarks and tools may ask from more than one thread; the game asks from its main thread.
std::mutex cacheMutex;
std::map<std::string_view, AudioClip>& Cache() {
  static std::map<std::string_view, AudioClip> cache;
  return cache;
}

}  // namespace

AudioClip SoundBank::Get(std::string_view name) {
  // Held through the rendering too, so two threads asking for the same new sound cannot both
  // render it. The mutex is not recursive: a recipe must not call `Get`.
  const std::lock_guard lock(cacheMutex);
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  for (const Recipe& recipe : kRecipes) {
    if (recipe.name == name) {
      AudioClip clip(std::string(name), recipe.make());
      // The key is the recipe's name, a string literal, not the caller's `name`: the map stores
      // only a view, and the caller's characters may be gone after the call.
      cache.emplace(recipe.name, clip);
      return clip;
    }
  }
  // A miss is not cached, so an unknown name scans the table and logs again on each request.
  Log::Tracef("SoundBank: no sound named '{}'", name);
  return {};
}

std::span<const std::string_view> SoundBank::Names() { return kNames; }

void SoundBank::Preload() {
  // `Get` takes the lock for each name, so it must not be held here.
  for (std::string_view name : kNames) Get(name);
}

}  // namespace fs
