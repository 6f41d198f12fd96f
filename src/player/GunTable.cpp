/*
 * Loads the gun table from JSON and checks it strictly. Text is read from the file, parsed into a
 * document, and each entry of its `guns` array is turned into a `GunSpec` by a `Reader` that knows
 * the entry's place. The first fault throws `GunTableError`, so a caller gets a complete table or
 * none. `Guns` keeps one shared table, loaded on first use, while the parse functions also take
 * text or a document directly.
 */
#include "player/GunTable.h"
#include "platform/data/AssetFolder.h"
#include "platform/data/JsonFile.h"

#include <limits>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace fs {
namespace {

using nlohmann::json;

// Walks one gun entry keeping its JSON pointer, so every complaint says where it is.
class Reader {
 public:
  // The file name is held by reference and must outlive the reader; the path is the reader's own
  // copy.
  Reader(const std::string& file, std::string path) : file_(file), path_(std::move(path)) {}

  [[noreturn]] void Fail(const std::string& at, std::string_view reason) const {
    throw GunTableError(fmt::format("{}: {}: {}", file_, at.empty() ? "/" : at, reason));
  }

  const json& Member(const json& object, const char* key) const {
    auto it = object.find(key);
    // A missing member is reported at the object that lacks it, such as "/guns/2", since the
    // member itself has no place in the file.
    if (it == object.end()) Fail(path_, fmt::format("missing \"{}\"", key));
    return *it;
  }

  int Int(const json& object, const char* key, int min) const {
    const json& v = Member(object, key);
    // A number written as 3.0 is refused too, because the parser stores it as floating point.
    if (!v.is_number_integer()) Fail(At(key), "expected an integer");
    // Compared before narrowing: 4294967326 must not come out as 30.
    const double whole = v.get<double>();
    if (whole < min) Fail(At(key), fmt::format("must be at least {}", min));
    if (whole > std::numeric_limits<int>::max()) {
      Fail(At(key), fmt::format("must be at most {}", std::numeric_limits<int>::max()));
    }
    return v.get<int>();
  }

  float Number(const json& object, const char* key, float min, float max) const {
    const json& v = Member(object, key);
    if (!v.is_number()) Fail(At(key), "expected a number");
    // Compared as the file's double: one past a float's range has no float to compare.
    const double value = v.get<double>();
    // Both ends are allowed: a `zoomFov` of 1 or 179 passes.
    if (value < min || value > max) Fail(At(key), fmt::format("must be from {} to {}", min, max));
    return static_cast<float>(value);
  }

  bool Bool(const json& object, const char* key) const {
    const json& v = Member(object, key);
    if (!v.is_boolean()) Fail(At(key), "expected true or false");
    return v.get<bool>();
  }

  std::string String(const json& object, const char* key) const {
    const json& v = Member(object, key);
    if (!v.is_string() || v.get<std::string>().empty()) Fail(At(key), "expected a non-empty string");
    return v.get<std::string>();
  }

  // With the path "/guns/2", the key "damage" gives "/guns/2/damage".
  std::string At(const char* key) const { return path_ + "/" + key; }
  const std::string& path() const { return path_; }

 private:
  const std::string& file_;
  std::string path_;
};

GunSpec ReadGun(const json& entry, const std::string& file, const std::string& path) {
  Reader r(file, path);
  // Checked before any member is read, so an entry of the wrong kind is named as such and not as
  // lacking "slot".
  if (!entry.is_object()) r.Fail(path, "expected an object");
  GunSpec gun;
  gun.slot = r.Int(entry, "slot", 0);
  gun.name = r.String(entry, "name");
  gun.damage = r.Int(entry, "damage", 0);
  gun.fireRate = r.Number(entry, "fireRate", 0.01f, 10);
  gun.spread = r.Number(entry, "spread", 0, 45);
  gun.recoil = r.Number(entry, "recoil", 0, 45);
  gun.range = r.Number(entry, "range", 0, 100000);
  gun.pellets = r.Int(entry, "pellets", 1);
  gun.automatic = r.Bool(entry, "automatic");
  gun.passThrough = r.Bool(entry, "passThrough");
  gun.force = r.Int(entry, "force", 0);
  gun.clipSize = r.Int(entry, "clipSize", 0);
  gun.reserve = r.Int(entry, "reserve", 0);
  gun.maxAmmo = r.Int(entry, "maxAmmo", 0);
  gun.reloadTime = r.Number(entry, "reloadTime", 0, 30);
  gun.zoomFov = r.Number(entry, "zoomFov", 1, 179);
  gun.maxZoomFov = r.Number(entry, "maxZoomFov", 1, 179);
  gun.isSniper = r.Bool(entry, "isSniper");
  gun.silent = r.Bool(entry, "silent");
  gun.shotSound = r.String(entry, "shotSound");
  gun.pistolSprint = r.Bool(entry, "pistolSprint");
  gun.verticalWeapon = r.Bool(entry, "verticalWeapon");
  // Rules between two members come after both have passed their own ranges. Equal values pass; a
  // reserve of 120 with a `maxAmmo` of 90 fails at the reserve.
  if (gun.reserve > gun.maxAmmo) r.Fail(r.At("reserve"), "must not exceed \"maxAmmo\"");
  if (gun.maxZoomFov > gun.zoomFov) r.Fail(r.At("maxZoomFov"), "must not be wider than \"zoomFov\"");

  const json& stats = r.Member(entry, "stats");
  // A second reader with a longer path, so a fault in here is placed at, for example,
  // "/guns/2/stats/Zoom".
  Reader s(file, path + "/stats");
  if (!stats.is_object()) s.Fail(s.path(), "expected an object");
  gun.stats.reload = s.Number(stats, "Reload", 0, 1);
  gun.stats.zoom = s.Number(stats, "Zoom", 0, 1);
  gun.stats.damage = s.Number(stats, "Damage", 0, 1);
  gun.stats.ammo = s.Number(stats, "Ammo", 0, 1);
  return gun;
}

}  // namespace

const GunSpec* GunTable::Find(int slot) const {
  // The sign is tested before the cast to an unsigned index; a slot outside the table gives
  // nullptr.
  return slot >= 0 && slot < int(guns.size()) ? &guns[size_t(slot)] : nullptr;
}

std::filesystem::path GunTablePath() { return AssetFolder() / "config" / "guns.json"; }

const GunTable& Guns() {
  // Loaded once, by the first call. If loading throws, the error reaches that caller and the table
  // stays unmade, so the next call tries again.
  static const GunTable table = LoadGunTableFile(GunTablePath());
  return table;
}

GunTable ParseGunTable(const json& document, const std::string& fileName) {
  Reader r(fileName, "");
  if (!document.is_object()) r.Fail("", "expected an object");
  const json& guns = r.Member(document, "guns");
  if (!guns.is_array() || guns.empty()) r.Fail("/guns", "expected a non-empty array");
  GunTable table;
  for (size_t i = 0; i < guns.size(); ++i) {
    const std::string path = fmt::format("/guns/{}", i);
    table.guns.push_back(ReadGun(guns[i], fileName, path));
    // The slot number is the index: the rig and the panel look guns up by it.
    if (table.guns.back().slot != int(i)) r.Fail(path + "/slot", fmt::format("expected {}", i));
  }
  return table;
}

GunTable LoadGunTableFile(const std::filesystem::path& path) {
  const std::optional<std::string> text = ReadTextFile(path);
  if (!text) throw GunTableError(fmt::format("{}: cannot be read", path.string()));
  return ParseGunTableText(*text, path.string());
}

GunTable ParseGunTableText(std::string_view text, const std::string& fileName) {
  const JsonFile file = ParseJsonFile(text, fileName);
  // A syntax error arrives as text and is rethrown as the same exception type as a bad value, so
  // callers catch just one.
  if (!file.error.empty()) throw GunTableError(file.error);
  return ParseGunTable(file.document, fileName);
}

}  // namespace fs
