#pragma once
// The gun table, `assets/config/guns.json`, shared by the player's weapon rig and the gun
// panel of the menu:
//
//   { "guns": [ { "slot": 1, "name": "Pistol", "damage": 30, "fireRate": 0.25, ... }, ... ] }
//
// one entry per weapon slot, slot numbers 0 to n-1 in order (slot 0 is the empty hands). A
// file that does not match stops the load with a `GunTableError` naming the file, the JSON path
// of the bad entry and what is wrong with it.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace fs {

/// The four bars of the gun panel, each 0 to 1.
struct GunStats {
  float reload = 0;
  float zoom = 0;
  float damage = 0;
  float ammo = 0;
};

struct GunSpec {
  int slot = 0;
  std::string name;
  /// Hit points one round takes.
  int damage = 0;
  /// Seconds between two shots.
  float fireRate = 0.1f;
  /// Half-angle of the cone the rounds leave in, degrees; halved while zoomed.
  float spread = 0;
  /// Upward kick of the view per shot, degrees (the sideways kick is a random part of it).
  float recoil = 0;
  /// Metres a round reaches.
  float range = 100;
  /// Rays per shot (a shotgun fires several).
  int pellets = 1;
  /// The weapon keeps firing while the trigger is held.
  bool automatic = false;
  /// A round that hits goes on through to the next collider (the second ray).
  bool passThrough = false;
  /// Push given to a hit rigid body.
  int force = 2;
  int clipSize = 0;
  /// Rounds carried beside the clip at the start, and the most that can be carried.
  int reserve = 0;
  int maxAmmo = 0;
  /// Seconds a reload takes.
  float reloadTime = 1;
  /// Field of view through the sights or the scope when zooming starts, and the narrowest the
  /// zoom slider reaches, degrees.
  float zoomFov = 50;
  float maxZoomFov = 50;
  /// A scoped gun: zooming shows the scope image.
  bool isSniper = false;
  /// No shot sound and no muzzle flash.
  bool silent = false;
  /// Sound bank name of the shot.
  std::string shotSound;
  /// Held like a pistol when sprinting, and held upright (lowered further on a switch).
  bool pistolSprint = false;
  bool verticalWeapon = false;
  GunStats stats;
};

struct GunTable {
  std::vector<GunSpec> guns;
  /// The gun of a slot, or nullptr for a slot the table does not have.
  const GunSpec* Find(int slot) const;
};

class GunTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// `<asset dir>/config/guns.json`.
std::filesystem::path GunTablePath();
/// Reads and checks the table (the file is read once and kept).
const GunTable& Guns();
GunTable LoadGunTableFile(const std::filesystem::path& path);
/// Parses and checks `text` as if it were the file `fileName`.
GunTable ParseGunTableText(std::string_view text, const std::string& fileName);
/// Checks an already parsed document; `fileName` names it in errors.
GunTable ParseGunTable(const nlohmann::json& document, const std::string& fileName);

}  // namespace fs
