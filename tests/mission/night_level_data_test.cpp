// The night chapter's level keys: lights, the nest, routes of path enemies, runners and the
// glasses are read in full and bad entries named; the shipped night levels add up to their
// enemy totals and ride in on levels 15 and 20.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "mission/LevelData.h"
#include "mission/LevelTable.h"
#include "platform/data/AssetFolder.h"

namespace fs::test {
namespace {

using nlohmann::json;

// A small level that carries the night keys and parses as it stands, so a test can spoil one entry
// and know what caused the error. Its numbers depend on one another: three route points allow
// attack waypoints 0 to 2, and two spawned enemies go with two spawn points. The fire leaves out
// "sweep" on purpose, to show what is read when the key is absent.
json NightLevel() {
  return json::parse(R"({"start": {"position": [0, 0, -28], "rotation": [0, 0, 0]},
      "objective": {"objectiveString": "", "haveObjective": false},
      "levelWonWaitTime": 5, "isLootLevel": false, "mission": "m", "inGameMission": "g",
      "lights": [{"kind": "fire", "position": [1, 0.6, 2], "colour": [1, 0.5, 0.2], "intensity": 2.8, "range": 12},
                 {"kind": "searchlight", "position": [3, 8, 30], "colour": [0.8, 0.9, 1], "intensity": 3, "range": 30,
                  "sweep": 45}],
      "nests": [{"position": [0, 0, 25], "yaw": 180, "crews": 2, "gunHitPoints": 150, "runnerStart": [2, 0, 36]}],
      "routes": [{"points": [[0, 0, 10], [6, 0, 10], [6, 0, 16]], "closed": false, "attackWaypoints": [0, 2],
                  "placed": 1, "spawned": 2, "spawnPoints": [[0, 0, 20], [4, 0, 20]]}],
      "runners": [{"position": [5, 0, 38], "destination": [4, 0, 15]}],
      "glasses": true})");
}

TEST(NightLevelDataTest, TheNightKeysAreReadInFull) {
  // The inner braces wrap the single object in a JSON array, which gives a level list of one. The
  // level is therefore found under /levels/0 in the error paths further down.
  const LevelData data = ParseLevelData({{"levels", {NightLevel()}}}, "n.json", 1);
  const LevelEntry& e = data.levels[0];
  ASSERT_EQ(e.lights.size(), 2u);
  EXPECT_EQ(e.lights[0].kind, LevelLight::Kind::Fire);
  EXPECT_EQ(e.lights[0].position, glm::vec3(1, 0.6f, 2));
  // The fire's entry has no "sweep", so this 0 is the value a light gets when the key is left out.
  EXPECT_FLOAT_EQ(e.lights[0].sweep, 0);
  EXPECT_EQ(e.lights[1].kind, LevelLight::Kind::Searchlight);
  EXPECT_FLOAT_EQ(e.lights[1].sweep, 45);
  EXPECT_FLOAT_EQ(e.lights[1].range, 30);
  ASSERT_EQ(e.nests.size(), 1u);
  EXPECT_EQ(e.nests[0].crews, 2);
  EXPECT_EQ(e.nests[0].runnerStart, glm::vec3(2, 0, 36));
  ASSERT_EQ(e.routes.size(), 1u);
  EXPECT_EQ(e.routes[0].points.size(), 3u);
  EXPECT_FALSE(e.routes[0].closed);
  EXPECT_EQ(e.routes[0].attackWaypoints, (std::vector<int>{0, 2}));
  EXPECT_EQ(e.routes[0].placed, 1);
  EXPECT_EQ(e.routes[0].spawned, 2);
  ASSERT_EQ(e.runners.size(), 1u);
  EXPECT_EQ(e.runners[0].destination, glm::vec3(4, 0, 15));
  EXPECT_TRUE(e.glasses);
}

TEST(NightLevelDataTest, ABadNightEntryIsNamedWithItsPath) {
  struct Row {
    std::function<void(json&)> spoil;
    // The whole error text, compared exactly: the file name, the path to the bad entry, then what
    // was expected there. Rewording a parser message means changing its row here.
    std::string message;
  };
  const Row rows[] = {
      {[](json& l) { l["lights"][0]["kind"] = "torch"; },
       "n.json: /levels/0/lights/0/kind: expected \"lamp\", \"fire\" or \"searchlight\""},
      {[](json& l) { l["lights"][1]["range"] = 0; }, "n.json: /levels/0/lights/1/range: expected a number from 0.5 to 100"},
      {[](json& l) { l["lights"][0].erase("colour"); }, "n.json: /levels/0/lights/0: missing \"colour\""},
      {[](json& l) { l["nests"][0]["crews"] = 0; }, "n.json: /levels/0/nests/0/crews: expected a number from 1 to 10"},
      {[](json& l) { l["nests"].push_back(l["nests"][0]); }, "n.json: /levels/0/nests: expected at most one nest"},
      {[](json& l) { l["routes"][0]["points"] = {{0, 0, 1}}; },
       "n.json: /levels/0/routes/0/points: expected an array of at least 2 points"},
      {[](json& l) { l["routes"][0]["attackWaypoints"][1] = 3; },
       "n.json: /levels/0/routes/0/attackWaypoints/1: expected a waypoint index from 0 to 2"},
      {[](json& l) { l["routes"][0]["spawnPoints"].erase(1); },
       "n.json: /levels/0/routes/0/spawnPoints: expected at least 2 spawn points, found 1"},
      {[](json& l) {
         // Both counts have to be cleared, because either one above zero would still give the
         // route an enemy.
         l["routes"][0]["placed"] = 0;
         l["routes"][0]["spawned"] = 0;
       },
       "n.json: /levels/0/routes/0: a route needs at least one enemy"},
      {[](json& l) { l["routes"].push_back(l["routes"][0]); },
       "n.json: /levels/0/routes: expected at most one route with spawned enemies"},
      {[](json& l) { l["runners"][0]["destination"] = {1, 2}; },
       "n.json: /levels/0/runners/0/destination: expected an array of 3 numbers"},
      {[](json& l) { l["glasses"] = "on"; }, "n.json: /levels/0/glasses: expected true or false"},
  };
  for (const Row& r : rows) {
    // A fresh copy for each row keeps the damage of one row out of the next, so the message can
    // come from one cause alone.
    json level = NightLevel();
    r.spoil(level);
    try {
      ParseLevelData({{"levels", {level}}}, "n.json", 1);
      // Reached only when the spoiled level was parsed without an error. Without it such a row
      // would pass silently, since the comparison sits in the catch block.
      ADD_FAILURE() << "accepted: " << r.message;
    } catch (const LevelDataError& e) {
      EXPECT_EQ(e.what(), r.message);
    }
  }
}

// Every enemy of a night level is one of its soldiers, nest crews, path enemies or runners,
// and together they are the level's total: one too few and the level can never be won.
TEST(NightLevelDataTest, EveryNightLevelsEnemiesMakeItsTotal) {
  const LevelData data = LoadLevelData("NightMode", kLevelsPerMode);
  for (int i = 0; i < kLevelsPerMode; ++i) {
    const LevelEntry& e = data.levels[static_cast<size_t>(i)];
    int enemies = 0;
    // Soldiers of faction 1 are not enemies and stay out of the sum.
    for (const LevelSoldier& s : e.soldiers) enemies += s.faction != 1 ? 1 : 0;
    for (const LevelNest& n : e.nests) enemies += n.crews;
    // Enemies standing on the route from the start and those spawned later both count. By this sum
    // the sample level above would hold 2 crews + 1 placed + 2 spawned + 1 runner = 6.
    for (const LevelRoute& r : e.routes) enemies += r.placed + r.spawned;
    enemies += static_cast<int>(e.runners.size());
    // The total comes from the level table, not from the level file, so adding or removing an
    // enemy in one of them means changing the other as well.
    EXPECT_EQ(enemies, LevelTableRow(2, i).totalEnemies) << "level " << i;
    EXPECT_FALSE(e.lights.empty()) << "level " << i << " is left in the dark";
  }
}

// Levels 15 and 20 start on the train: the start is the first point of a route 40 to 150 m
// long.
TEST(NightLevelDataTest, TheTrainLevelsStartAtTheirRidesFirstPoint) {
  // The shipped file is read as plain JSON here, without the level parser, so the test has to
  // check for itself that keys and points exist before using them.
  std::ifstream in(AssetFolder() / "levels" / "NightMode.json");
  const json document = json::parse(in);
  for (int i : {15, 20}) {
    const json& level = document["levels"][static_cast<size_t>(i)];
    // Must come before the lookup below: on a const json object, operator[] with a missing key is
    // undefined behaviour instead of an error.
    ASSERT_TRUE(level.contains("movingStart")) << i;
    const json& ride = level["movingStart"];
    EXPECT_EQ(ride["kind"], "train");
    const json& path = ride["path"];
    ASSERT_GE(path.size(), 2u);
    EXPECT_EQ(level["start"]["position"], path[0]) << i;
    // Adds up the straight pieces between neighbouring points, height included. Points (0,0,0),
    // (30,0,40) and (30,0,100) would give 50 + 60 = 110 m, which is within the limits.
    double length = 0;
    for (size_t p = 1; p < path.size(); ++p) {
      const glm::vec3 a(path[p - 1][0].get<float>(), path[p - 1][1].get<float>(), path[p - 1][2].get<float>());
      const glm::vec3 b(path[p][0].get<float>(), path[p][1].get<float>(), path[p][2].get<float>());
      length += glm::length(b - a);
    }
    EXPECT_GE(length, 40) << i;
    EXPECT_LE(length, 150) << i;
  }
}

}  // namespace
}  // namespace fs::test
