#pragma once
// The game's sounds, synthesised from recipes rather than loaded from files, by name:
//
//   shots      shot_pistol shot_rifle shot_sniper shot_shotgun shot_silenced
//   weapons    reload empty_click weapon_switch grenade_pin explosion rocket_launch
//   steps      footstep_1 footstep_2 footstep_3 footstep_4
//   impacts    impact_flesh impact_concrete impact_metal impact_wood
//   interface  ui_click coin count_tick headshot pickup maxed_out objective
//   music      music_loop menu_music (both loop seamlessly) level_complete level_fail
//   bodies     zombie_groan_1 zombie_groan_2 zombie_groan_3 hurt heartbeat (loops)
//   vehicles   engine_loop (loops; at pitch 1 an engine at 3000 rpm) tyre_skid (loops)
//              vehicle_impact
//
// A clip is made on first use and shared from then on (the process keeps one of each; clips
// are immutable, so runtimes can share them). `Preload` makes them all up front.
#include <span>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace fs {

class SoundBank {
 public:
  /// The clip of `name`; the empty clip, with a log line, for a name the bank does not know.
  static AudioClip Get(std::string_view name);
  /// Every name, in the order of the table above.
  static std::span<const std::string_view> Names();
  /// Makes every clip now, so that no sound is synthesised in the middle of play.
  static void Preload();
};

}  // namespace fs
