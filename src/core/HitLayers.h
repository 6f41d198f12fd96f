#pragma once
// The physics layers and tags a hit is dispatched by. The prefab builders put objects on these
// and the weapons' hit dispatch reads them back, so both name them from here and a new kind of
// target is one new entry, not a number to keep equal in two places.

namespace fs {

/// Physics layers (the numbers are the layer masks' bit positions).
enum class HitLayer : int {
  /// Props that take an amount of damage: falling fruit, breakables, barrels and mines.
  Default = 0,
  /// Breakables that are nothing else, and the time bomb.
  Breakable = 1,
  /// Weapon and ammunition pickups; rays pass them.
  Pickup = 2,
  /// The mission's explosive targets (computers, helicopters, jeeps, posts).
  MissionTarget = 10,
  /// The player's own body; the weapons' rays ignore it.
  Player = 11,
  /// Soldier NPCs and path enemies, body and parts.
  Npc = 13,
  /// The civilians' cage.
  Cage = 16,
  Zombie = 28,
  FreeCivilian = 29,
};

constexpr int LayerIndex(HitLayer layer) { return static_cast<int>(layer); }

/// The tags on body parts and targets that decide head shots and impact looks.
enum class HitTag { Flesh, Metal, Head, HeadZombie, HeadCivilian, Zombie, FreeCivilians };

constexpr const char* TagName(HitTag tag) {
  switch (tag) {
    case HitTag::Flesh: return "Flesh";
    case HitTag::Metal: return "Metal";
    case HitTag::Head: return "Head";
    case HitTag::HeadZombie: return "HeadZombie";
    case HitTag::HeadCivilian: return "HeadCivilian";
    case HitTag::Zombie: return "Zombie";
    case HitTag::FreeCivilians: return "FreeCivilians";
  }
  return "";
}

}  // namespace fs
