/*
 * Turns a scene's JSON level file into `LevelData`, or throws `LevelDataError` saying where the
 * bad value is and what was expected. Control passes from `LoadLevelData` through the file reader
 * and the text parser to `ParseLevelData`, so a document meets the same checks from whichever
 * entry it starts. The `Read` functions each build one struct from a JSON value, given a `Reader`
 * and the value's path for complaints. The first failure ends the load, with no partial result.
 * Optional members that are absent leave the struct's defaults in place.
 */
#include "mission/LevelData.h"
#include "mission/LevelTable.h"
#include "platform/data/AssetFolder.h"
#include "platform/data/JsonFile.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace fs {
namespace {

using nlohmann::json;

// Every place of a level lies within this many metres of the origin on each axis, and no
// block is larger: the physics broadphase and the navigation bake are made for places, and a
// coordinate far out (or past a float's range, where it becomes infinite) hangs or exhausts
// them.
constexpr double kWorldHalfExtent = 5000;

/// The range each number of a 3-vector must lie in, and what an entry outside it is told.
struct Limits {
  double min;
  double max;
  // True refuses `min` itself: a size of 0 is an error, while a colour of 0 is accepted.
  bool minExcluded;
  std::string_view expected;
};

// The messages here and for sizes spell out the 5000, so a change to `kWorldHalfExtent` must be
// made in them too.
const Limits kPositions{-kWorldHalfExtent, kWorldHalfExtent, false, "expected a coordinate from -5000 to 5000 m"};
const Limits kSizes{0, kWorldHalfExtent, true, "expected a size above 0 and at most 5000 m"};
const Limits kAngles{-360, 360, false, "expected an angle from -360 to 360 degrees"};
const Limits kColours{0, 1, false, "expected 0 to 1"};

// Walks the document keeping the JSON pointer of the value at hand, so every complaint can
// say exactly where it is.
class Reader {
 public:
  Reader(const std::string& file) : file_(file) {}

  [[noreturn]] void Fail(const std::string& path, std::string_view reason) const {
    // An empty path means the document itself and is printed as "/". A bad size reads like "file:
    // /levels/3/blocks/0/size/1: expected a size above 0 and at most 5000 m".
    throw LevelDataError(fmt::format("{}: {}: {}", file_, path.empty() ? "/" : path, reason));
  }

  // A missing member is reported at its parent's path, since it has no place of its own. The
  // reference returned points into the document, which must outlive its use. Because this refuses
  // a value that is not an object, a first call to it also guards the looser lookups that follow.
  const json& Member(const json& object, const std::string& path, const char* key) const {
    if (!object.is_object()) Fail(path, "expected an object");
    auto it = object.find(key);
    if (it == object.end()) Fail(path, fmt::format("missing \"{}\"", key));
    return *it;
  }

  /// Three numbers, each within `limits`; checked as the doubles they are in the file, so a
  /// value past a float's range is refused rather than turned into an infinity.
  glm::vec3 Vec3(const json& object, const std::string& path, const char* key, const Limits& limits) const {
    // `Vec3` looks a member up by name; `Point` checks a value already in hand, so entries of an
    // array go to it directly.
    return Point(Member(object, path, key), path + "/" + key, limits);
  }

  std::string String(const json& object, const std::string& path, const char* key) const {
    const json& v = Member(object, path, key);
    if (!v.is_string()) Fail(path + "/" + key, "expected a string");
    return v.get<std::string>();
  }

  bool Bool(const json& object, const std::string& path, const char* key) const {
    const json& v = Member(object, path, key);
    if (!v.is_boolean()) Fail(path + "/" + key, "expected true or false");
    return v.get<bool>();
  }

  // Both bounds are accepted. The type is tested first, because `get` on a string would throw the
  // JSON library's own exception, without the file and path that `Fail` adds. The range is tested
  // on the double, before the value is narrowed to a float.
  float Number(const json& object, const std::string& path, const char* key, float min, float max) const {
    const json& v = Member(object, path, key);
    if (!v.is_number() || v.get<double>() < min || v.get<double>() > max) {
      Fail(path + "/" + key, fmt::format("expected a number from {} to {}", min, max));
    }
    return v.get<float>();
  }

  /// An optional array member: empty when absent.
  const json& OptionalArray(const json& object, const std::string& path, const char* key) const {
    // Static because a reference is returned: a local array would be gone by the time the caller
    // reads it. On a value that is not an object `find` gives `end`, so that also comes back as an
    // empty array; callers check for an object beforehand where the difference matters.
    static const json kEmpty = json::array();
    auto it = object.find(key);
    if (it == object.end()) return kEmpty;
    if (!it->is_array()) Fail(path + "/" + key, "expected an array");
    return *it;
  }

  glm::vec3 Point(const json& v, const std::string& at, const Limits& limits) const {
    if (!v.is_array() || v.size() != 3) Fail(at, "expected an array of 3 numbers");
    glm::vec3 out;
    for (int i = 0; i < 3; ++i) {
      const std::string component = fmt::format("{}/{}", at, i);
      if (!v[i].is_number()) Fail(component, "expected a number");
      const double d = v[i].get<double>();
      const bool aboveMin = limits.minExcluded ? d > limits.min : d >= limits.min;
      // Written as "not within" rather than "outside", so a NaN in a document built in memory is
      // refused too: it fails every comparison.
      if (!aboveMin || !(d <= limits.max)) Fail(component, limits.expected);
      out[i] = static_cast<float>(d);
    }
    return out;
  }

  int NonNegativeInt(const json& object, const std::string& path, const char* key) const {
    const json& v = Member(object, path, key);
    // A number written as 60.0 is refused, because the library stores it as a floating-point
    // value. An unsigned value too large for `int64_t` becomes negative in the conversion, and the
    // test for below 0 catches it.
    if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > 3600) {
      Fail(path + "/" + key, "expected a whole number of seconds, 0 to 3600");
    }
    return v.get<int>();
  }

 private:
  std::string file_;
};

// The count is part of the type: an eighteenth entry does not compile until it is raised. Names
// are matched exactly, including case.
constexpr std::array<std::pair<std::string_view, LevelPropKind>, 17> kPropKinds{{
    {"bridgeBarrel", LevelPropKind::BridgeBarrel},
    {"bridge", LevelPropKind::Bridge},
    {"brokenRoad", LevelPropKind::BrokenRoad},
    {"vehicle1", LevelPropKind::Vehicle1},
    {"vehicle2", LevelPropKind::Vehicle2},
    {"cage", LevelPropKind::Cage},
    {"timeBomb", LevelPropKind::TimeBomb},
    {"timeBombPickup", LevelPropKind::TimeBombPickup},
    {"sniperPickup", LevelPropKind::SniperPickup},
    {"keyPickup", LevelPropKind::KeyPickup},
    {"lootPoint", LevelPropKind::LootPoint},
    {"computer", LevelPropKind::Computer},
    {"jeepTarget", LevelPropKind::JeepTarget},
    {"gunPost", LevelPropKind::GunPost},
    {"helicopter", LevelPropKind::Helicopter},
    {"jeep", LevelPropKind::Jeep},
    {"deadlyVolume", LevelPropKind::DeadlyVolume},
}};

// The members only some kinds of prop have: a target's strength and the soldiers it calls up,
// a jeep's route and riders, a volume's size.
void ReadPropDetails(const Reader& r, const json& p, const std::string& path, LevelProp& prop) {
  // Kinds that reach `default` have no further members; a `hitPoints` on a cage, for example, is
  // ignored without complaint.
  switch (prop.kind) {
    case LevelPropKind::Computer:
    case LevelPropKind::JeepTarget: {
      const json& spots = r.OptionalArray(p, path, "reinforcements");
      for (size_t i = 0; i < spots.size(); ++i) {
        prop.reinforcements.push_back(r.Point(spots[i], fmt::format("{}/reinforcements/{}", path, i), kPositions));
      }
      if (p.contains("reinforcementHitPoints")) prop.reinforcementHitPoints = r.Number(p, path, "reinforcementHitPoints", 1, 10000);
      // A computer and a jeep target also take `hitPoints`, which the next case reads for them.
      [[fallthrough]];
    }
    case LevelPropKind::GunPost:
    case LevelPropKind::Helicopter:
      if (p.contains("hitPoints")) prop.hitPoints = r.Number(p, path, "hitPoints", 1, 100000);
      break;
    case LevelPropKind::Jeep: {
      // Required, unlike the reinforcements above: a jeep without a route of two points or more is
      // refused.
      const json& route = r.Member(p, path, "path");
      if (!route.is_array() || route.size() < 2) r.Fail(path + "/path", "expected an array of at least 2 points");
      for (size_t i = 0; i < route.size(); ++i) prop.path.push_back(r.Point(route[i], fmt::format("{}/path/{}", path, i), kPositions));
      prop.riders = static_cast<int>(r.Number(p, path, "riders", 0, 4));
      // The cast above drops a fraction, so the result is compared with the file's number: 2.5 was
      // cut to 2, differs, and is refused.
      if (prop.riders != r.Member(p, path, "riders").get<double>()) r.Fail(path + "/riders", "expected a whole number from 0 to 4");
      break;
    }
    case LevelPropKind::DeadlyVolume: prop.size = r.Vec3(p, path, "size", kSizes); break;
    default: break;
  }
}

LevelBlock ReadBlock(const Reader& r, const json& b, const std::string& path) {
  LevelBlock block;
  block.shape = r.String(b, path, "shape");
  // The shape is kept as text, so this test is what limits it to the four names; a new shape has
  // to be added both here and in the message.
  if (block.shape != "box" && block.shape != "sphere" && block.shape != "capsule" && block.shape != "cylinder") {
    r.Fail(path + "/shape", "expected \"box\", \"sphere\", \"capsule\" or \"cylinder\"");
  }
  block.position = r.Vec3(b, path, "position", kPositions);
  block.size = r.Vec3(b, path, "size", kSizes);
  if (b.contains("rotation")) block.rotation = r.Vec3(b, path, "rotation", kAngles);
  block.colour = r.Vec3(b, path, "colour", kColours);
  if (b.contains("solid")) block.solid = r.Bool(b, path, "solid");
  return block;
}

LevelSoldier ReadSoldier(const Reader& r, const json& s, const std::string& path) {
  LevelSoldier soldier;
  soldier.position = r.Vec3(s, path, "position", kPositions);
  soldier.yaw = r.Number(s, path, "yaw", -360, 360);
  soldier.faction = static_cast<int>(r.Number(s, path, "faction", 1, 3));
  soldier.hitPoints = r.Number(s, path, "hitPoints", 1, 10000);
  // An absent patrol and an empty one give the same result, a soldier without patrol points.
  const json& patrol = r.OptionalArray(s, path, "patrol");
  for (size_t i = 0; i < patrol.size(); ++i) {
    soldier.patrol.push_back(r.Point(patrol[i], fmt::format("{}/patrol/{}", path, i), kPositions));
  }
  return soldier;
}

LevelProp ReadProp(const Reader& r, const json& p, const std::string& path) {
  LevelProp prop;
  const std::string kind = r.String(p, path, "kind");
  auto it = std::find_if(kPropKinds.begin(), kPropKinds.end(), [&](const auto& k) { return k.first == kind; });
  if (it == kPropKinds.end()) r.Fail(path + "/kind", fmt::format("unknown prop kind \"{}\"", kind));
  prop.kind = it->second;
  prop.position = r.Vec3(p, path, "position", kPositions);
  if (p.contains("yaw")) prop.yaw = r.Number(p, path, "yaw", -360, 360);
  // Comes after `kind` is set, because that decides which further members are read.
  ReadPropDetails(r, p, path, prop);
  return prop;
}

LevelCourse ReadCourse(const Reader& r, const json& course, const std::string& path) {
  // Needed because the lookups below treat a value that is not an object as having no members: a
  // course given as 5 would otherwise pass as an empty course.
  if (!course.is_object()) r.Fail(path, "expected an object");
  LevelCourse c;
  const json& points = r.OptionalArray(course, path, "checkpoints");
  for (size_t i = 0; i < points.size(); ++i) {
    c.checkpoints.push_back(r.Point(points[i], fmt::format("{}/checkpoints/{}", path, i), kPositions));
  }
  if (course.contains("parking")) {
    // `[]` on a const document requires the key to exist, which the `contains` test ensures. If
    // the bay is not an object, the `position` lookup below reports it.
    const json& bay = course["parking"];
    c.parking = r.Vec3(bay, path + "/parking", "position", kPositions);
    if (bay.contains("yaw")) c.parkingYaw = r.Number(bay, path + "/parking", "yaw", -360, 360);
    if (bay.contains("car")) c.carParks = r.Bool(bay, path + "/parking", "car");
  }
  return c;
}

// The start point rides the platform from the first point of its path: a start elsewhere would
// put the player beside the deck, or inside it.
constexpr float kStartOffPath = 0.05f;

// Declared ahead because the moving start uses it before its definition further down.
std::vector<glm::vec3> ReadPoints(const Reader& r, const json& points, const std::string& path);

LevelMovingStart ReadMovingStart(const Reader& r, const json& moving, const std::string& path, glm::vec3 start) {
  if (!moving.is_object()) r.Fail(path, "expected an object");
  LevelMovingStart m;
  const std::string kind = r.String(moving, path, "kind");
  if (kind == "train") {
    m.kind = LevelMovingStart::Kind::Train;
  } else if (kind == "truck") {
    m.kind = LevelMovingStart::Kind::Truck;
  } else {
    r.Fail(path + "/kind", "expected \"train\" or \"truck\"");
  }
  m.path = ReadPoints(r, r.Member(moving, path, "path"), path + "/path");
  if (m.path.size() < 2) r.Fail(path + "/path", "expected at least 2 points");
  for (size_t i = 1; i < m.path.size(); ++i) {
    // Neighbours must be at least 1 cm apart. Points further back are not compared, so a path may
    // return to where it began. The later point of the pair is the one named in the message.
    if (glm::length(m.path[i] - m.path[i - 1]) < 0.01f) {
      r.Fail(fmt::format("{}/path/{}", path, i), "expected a point apart from the one before it");
    }
  }
  // With the start at the origin, a first point at (0.03, 0, 0.03) is about 0.042 m away and
  // passes; (0.05, 0, 0.03) is about 0.058 m away and is refused.
  if (glm::length(m.path.front() - start) > kStartOffPath) {
    r.Fail(path + "/path/0", "expected the level's start position (the player starts on the deck)");
  }
  m.speed = r.Number(moving, path, "speed", 0.1f, 40);
  return m;
}

LevelLight ReadLight(const Reader& r, const json& l, const std::string& path) {
  static const std::map<std::string, LevelLight::Kind> kKinds = {
      {"lamp", LevelLight::Kind::Lamp}, {"fire", LevelLight::Kind::Fire}, {"searchlight", LevelLight::Kind::Searchlight}};
  LevelLight light;
  const std::string kind = r.String(l, path, "kind");
  auto it = kKinds.find(kind);
  if (it == kKinds.end()) r.Fail(path + "/kind", "expected \"lamp\", \"fire\" or \"searchlight\"");
  light.kind = it->second;
  light.position = r.Vec3(l, path, "position", kPositions);
  light.colour = r.Vec3(l, path, "colour", kColours);
  light.intensity = r.Number(l, path, "intensity", 0, 20);
  light.range = r.Number(l, path, "range", 0.5f, 100);
  // Read for whichever kind the light has, not just for a searchlight.
  if (l.contains("sweep")) light.sweep = r.Number(l, path, "sweep", 0, 180);
  return light;
}

LevelNest ReadNest(const Reader& r, const json& n, const std::string& path) {
  LevelNest nest;
  nest.position = r.Vec3(n, path, "position", kPositions);
  nest.yaw = r.Number(n, path, "yaw", -360, 360);
  nest.crews = static_cast<int>(r.Number(n, path, "crews", 1, 10));
  nest.gunHitPoints = r.Number(n, path, "gunHitPoints", 1, 10000);
  nest.runnerStart = r.Vec3(n, path, "runnerStart", kPositions);
  return nest;
}

LevelRoute ReadRoute(const Reader& r, const json& route, const std::string& path) {
  LevelRoute out;
  const json& points = r.Member(route, path, "points");
  if (!points.is_array() || points.size() < 2) r.Fail(path + "/points", "expected an array of at least 2 points");
  for (size_t i = 0; i < points.size(); ++i) out.points.push_back(r.Point(points[i], fmt::format("{}/points/{}", path, i), kPositions));
  if (route.contains("closed")) out.closed = r.Bool(route, path, "closed");
  const json& stops = r.OptionalArray(route, path, "attackWaypoints");
  for (size_t i = 0; i < stops.size(); ++i) {
    const std::string at = fmt::format("{}/attackWaypoints/{}", path, i);
    // The integer test comes first so that `get` is not tried on text. Indices count from 0: a
    // route of 4 points accepts 0 to 3. The check above for at least 2 points keeps the `size() -
    // 1` in the message from wrapping.
    if (!stops[i].is_number_integer() || stops[i].get<int64_t>() < 0 || stops[i].get<int64_t>() >= static_cast<int64_t>(points.size())) {
      r.Fail(at, fmt::format("expected a waypoint index from 0 to {}", points.size() - 1));
    }
    out.attackWaypoints.push_back(stops[i].get<int>());
  }
  out.placed = static_cast<int>(r.Number(route, path, "placed", 0, 20));
  out.spawned = static_cast<int>(r.Number(route, path, "spawned", 0, 20));
  const json& spawns = r.OptionalArray(route, path, "spawnPoints");
  for (size_t i = 0; i < spawns.size(); ++i) out.spawnPoints.push_back(r.Point(spawns[i], fmt::format("{}/spawnPoints/{}", path, i), kPositions));
  // Spare spawn points are fine, too few are not: 3 spawned enemies with 2 points is refused, with
  // 5 points it passes.
  if (static_cast<int>(out.spawnPoints.size()) < out.spawned) {
    r.Fail(path + "/spawnPoints", fmt::format("expected at least {} spawn points, found {}", out.spawned, out.spawnPoints.size()));
  }
  // Either count may be 0, but not both.
  if (out.placed + out.spawned == 0) r.Fail(path, "a route needs at least one enemy");
  return out;
}

LevelRunner ReadRunner(const Reader& r, const json& runner, const std::string& path) {
  return {r.Vec3(runner, path, "position", kPositions), r.Vec3(runner, path, "destination", kPositions)};
}

// Reads an optional list of the level into `out`, calling `read` once per entry. The entry's path
// is built from the key and index, such as "/levels/3/lights/2". An absent list leaves `out`
// unchanged.
template <typename T, typename Read>
void ReadList(const Reader& r, const json& level, const std::string& path, const char* key, std::vector<T>& out, Read read) {
  const json& list = r.OptionalArray(level, path, key);
  for (size_t i = 0; i < list.size(); ++i) out.push_back(read(r, list[i], fmt::format("{}/{}/{}", path, key, i)));
}

LevelEntry ReadLevel(const Reader& r, const json& level, const std::string& path) {
  LevelEntry e;
  // Also proves that `level` is an object, which the `contains` and optional lookups further down
  // take for granted.
  const json& start = r.Member(level, path, "start");
  e.startPosition = r.Vec3(start, path + "/start", "position", kPositions);
  e.startRotation = r.Vec3(start, path + "/start", "rotation", kAngles);
  const json& objective = r.Member(level, path, "objective");
  e.objective.objectiveString = r.String(objective, path + "/objective", "objectiveString");
  e.objective.haveObjective = r.Bool(objective, path + "/objective", "haveObjective");
  e.levelWonWaitTime = r.NonNegativeInt(level, path, "levelWonWaitTime");
  e.isLootLevel = r.Bool(level, path, "isLootLevel");
  e.mission = r.String(level, path, "mission");
  e.inGameMission = r.String(level, path, "inGameMission");
  const json& blocks = r.OptionalArray(level, path, "blocks");
  for (size_t i = 0; i < blocks.size(); ++i) e.blocks.push_back(ReadBlock(r, blocks[i], fmt::format("{}/blocks/{}", path, i)));
  const json& soldiers = r.OptionalArray(level, path, "soldiers");
  for (size_t i = 0; i < soldiers.size(); ++i) {
    e.soldiers.push_back(ReadSoldier(r, soldiers[i], fmt::format("{}/soldiers/{}", path, i)));
  }
  const json& props = r.OptionalArray(level, path, "props");
  for (size_t i = 0; i < props.size(); ++i) e.props.push_back(ReadProp(r, props[i], fmt::format("{}/props/{}", path, i)));
  if (level.contains("course")) e.course = ReadCourse(r, level["course"], path + "/course");
  if (level.contains("claimWeapon")) e.claimWeapon = r.Bool(level, path, "claimWeapon");
  if (level.contains("haze")) e.haze = r.Number(level, path, "haze", 20, 1000);
  if (level.contains("killCameraOnAnyLastEnemy")) e.killCameraOnAnyLastEnemy = r.Bool(level, path, "killCameraOnAnyLastEnemy");
  // The start position must have been read by now, since the platform's path is checked against
  // it.
  if (level.contains("movingStart")) e.movingStart = ReadMovingStart(r, level["movingStart"], path + "/movingStart", e.startPosition);
  ReadList(r, level, path, "lights", e.lights, ReadLight);
  ReadList(r, level, path, "nests", e.nests, ReadNest);
  ReadList(r, level, path, "routes", e.routes, ReadRoute);
  ReadList(r, level, path, "runners", e.runners, ReadRunner);
  if (level.contains("glasses")) e.glasses = r.Bool(level, path, "glasses");
  // The scene's gun crews and its spawner of path enemies answer to one nest and one route.
  if (e.nests.size() > 1) r.Fail(path + "/nests", "expected at most one nest");
  // Routes whose enemies are all placed do not count: spawned numbers of 0, 4 and 0 pass, 4 and 2
  // are refused.
  if (std::count_if(e.routes.begin(), e.routes.end(), [](const LevelRoute& x) { return x.spawned > 0; }) > 1) {
    r.Fail(path + "/routes", "expected at most one route with spawned enemies");
  }
  return e;
}

TownPlace ReadPlace(const Reader& r, const json& p, const std::string& path) {
  return {r.Vec3(p, path, "position", kPositions), r.Number(p, path, "yaw", -360, 360)};
}

// An empty array is accepted and gives an empty list. Callers that need two points, the moving
// start and the civilian paths, test for that themselves.
std::vector<glm::vec3> ReadPoints(const Reader& r, const json& points, const std::string& path) {
  if (!points.is_array()) r.Fail(path, "expected an array");
  std::vector<glm::vec3> out;
  for (size_t i = 0; i < points.size(); ++i) out.push_back(r.Point(points[i], fmt::format("{}/{}", path, i), kPositions));
  return out;
}

TownData ReadTown(const Reader& r, const json& town, const std::string& path) {
  // Without this, a town that is not an object would load as an empty town, as with the course
  // above.
  if (!town.is_object()) r.Fail(path, "expected an object");
  TownData t;
  const json& blocks = r.OptionalArray(town, path, "blocks");
  for (size_t i = 0; i < blocks.size(); ++i) t.blocks.push_back(ReadBlock(r, blocks[i], fmt::format("{}/blocks/{}", path, i)));
  const json& starts = r.OptionalArray(town, path, "playerStarts");
  for (size_t i = 0; i < starts.size(); ++i) {
    t.playerStarts.push_back(ReadPlace(r, starts[i], fmt::format("{}/playerStarts/{}", path, i)));
  }
  // When the member is absent, the shared empty array is passed on and the result is an empty
  // list.
  t.zombieSpawnPoints = ReadPoints(r, r.OptionalArray(town, path, "zombieSpawnPoints"), path + "/zombieSpawnPoints");
  if (town.contains("detectorSize")) t.detectorSize = r.Vec3(town, path, "detectorSize", kSizes);
  const json& paths = r.OptionalArray(town, path, "civilianPaths");
  for (size_t i = 0; i < paths.size(); ++i) {
    const std::string at = fmt::format("{}/civilianPaths/{}", path, i);
    TownPath p;
    p.points = ReadPoints(r, r.Member(paths[i], at, "points"), at + "/points");
    if (p.points.size() < 2) r.Fail(at + "/points", "expected at least 2 points");
    p.closed = r.Bool(paths[i], at, "closed");
    p.civilians = static_cast<int>(r.Number(paths[i], at, "civilians", 0, 20));
    t.civilianPaths.push_back(std::move(p));
  }
  const json& loops = r.OptionalArray(town, path, "walkLoops");
  for (size_t i = 0; i < loops.size(); ++i) t.walkLoops.push_back(ReadPoints(r, loops[i], fmt::format("{}/walkLoops/{}", path, i)));
  // Pairs each key with the address of the vector it fills, so that one loop serves the three
  // lists. Another list of places needs just another pair here.
  for (const auto& [key, places] : {std::pair{"parkedVehicles", &t.parkedVehicles}, std::pair{"bikeSpawnPoints", &t.bikeSpawnPoints},
                                    std::pair{"carSpawnPoints", &t.carSpawnPoints}}) {
    const json& list = r.OptionalArray(town, path, key);
    for (size_t i = 0; i < list.size(); ++i) places->push_back(ReadPlace(r, list[i], fmt::format("{}/{}/{}", path, key, i)));
  }
  return t;
}

}  // namespace

// The name goes into the file name unchanged: a scene called "Town" gives "levels/Town.json" under
// the asset folder.
std::filesystem::path LevelDataPath(std::string_view sceneName) {
  return AssetFolder() / "levels" / (std::string(sceneName) + ".json");
}

LevelData ParseLevelData(const json& document, const std::string& fileName, int levelCount) {
  const Reader r(fileName);
  const json& levels = r.Member(document, "", "levels");
  if (!levels.is_array()) r.Fail("/levels", "expected an array");
  // The count must match exactly, because a level is known by its position in the array; one entry
  // missing would shift those after it.
  if (static_cast<int>(levels.size()) != levelCount) {
    r.Fail("/levels", fmt::format("expected {} levels, found {}", levelCount, levels.size()));
  }
  LevelData data;
  for (size_t i = 0; i < levels.size(); ++i) {
    data.levels.push_back(ReadLevel(r, levels[i], fmt::format("/levels/{}", i)));
    // Tested here because `ReadLevel` is not told the index of the level it reads.
    if (data.levels.back().movingStart && !HasMovingStart(static_cast<int>(i))) {
      r.Fail(fmt::format("/levels/{}/movingStart", i), "expected only on levels 15 and 20, the levels that start on a moving platform");
    }
  }
  // The town is optional; without it `data.town` keeps its default. `find` can be used directly
  // because the lookup of `levels` has shown the document to be an object.
  if (auto town = document.find("town"); town != document.end()) data.town = ReadTown(r, *town, "/town");
  return data;
}

LevelData LoadLevelData(std::string_view sceneName, int levelCount) {
  return LoadLevelDataFile(LevelDataPath(sceneName), levelCount);
}

LevelData LoadLevelDataFile(const std::filesystem::path& path, int levelCount) {
  const std::optional<std::string> text = ReadTextFile(path);
  if (!text) throw LevelDataError(fmt::format("{}: cannot be read", path.string()));
  return ParseLevelDataText(*text, path.string(), levelCount);
}

LevelData ParseLevelDataText(std::string_view text, const std::string& fileName, int levelCount) {
  const JsonFile file = ParseJsonFile(text, fileName);
  // The parser reports trouble in `error` rather than by throwing. It is passed on as a
  // `LevelDataError`, so a caller meets the same exception for broken JSON as for a value out of
  // range.
  if (!file.error.empty()) throw LevelDataError(file.error);
  return ParseLevelData(file.document, fileName, levelCount);
}

}  // namespace fs
