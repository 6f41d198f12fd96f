/*
 * Checks the reader of the level files from both sides: valid documents must come out as the
 * expected structures, and spoiled ones must be refused with an exact message. Small helpers build
 * valid JSON, and each table row damages a fresh copy of it. Errors read as file, path and reason,
 * with indexes counted from 0. Some tests hand over a parsed tree, others text or a file, because
 * certain errors arise only while parsing. The tests on shipped files also hold their content to
 * the level table and to limits of play.
 */
#include "mission/LevelData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "mission/LevelTable.h"
#include "support/TempDir.h"

namespace fs::test {
namespace {

using nlohmann::json;

// Each list has an entry, and the patrol two points, because the tables below address them by
// index: a row that spoils blocks/0 or patrol/1 needs them here. Changing the start position also
// breaks the moving starts further down, whose paths have to begin at (1, 0, 2).
json GoodLevel() {
  return json::parse(R"({"start": {"position": [1, 0, 2], "rotation": [0, 90, 0]},
                         "objective": {"objectiveString": "Find the key", "haveObjective": true},
                         "levelWonWaitTime": 12, "isLootLevel": true,
                         "mission": "Storm the yard", "inGameMission": "Kill 11", "killCameraOnAnyLastEnemy": true,
                         "blocks": [{"shape": "cylinder", "position": [3, 1, 4], "size": [1, 2, 1],
                                     "colour": [0.5, 0.4, 0.3], "solid": false}],
                         "soldiers": [{"position": [0, 0, 9], "yaw": 180, "faction": 2, "hitPoints": 120,
                                       "patrol": [[-4, 0, 9], [4, 0, 9]]}],
                         "props": [{"kind": "cage", "position": [0, 0, 20], "yaw": 90}]})");
}

// The levels are identical copies, so an index in a message shows which copy was spoiled. The
// count has to match the one given to the parser, which refuses any other.
json GoodDocument(int levels) {
  json d = {{"levels", json::array()}};
  for (int i = 0; i < levels; ++i) d["levels"].push_back(GoodLevel());
  return d;
}

// A place's pieces that fight back or end the mission, one of each kind.
json Pieces() {
  // The tables spoil these by position: 0 computer, 1 helicopter, 2 gun post, 3 jeep target, 4
  // jeep, 5 deadly volume. A new piece belongs at the end and raises the count of 6 checked below.
  // The gun post leaves out hitPoints, for which the reader fills in 100.
  return json::parse(R"([{"kind": "computer", "position": [0, 0, 30], "hitPoints": 60,
                                    "reinforcements": [[-3, 0, 30], [3, 0, 30]], "reinforcementHitPoints": 140},
                                   {"kind": "helicopter", "position": [4, 12, 30], "yaw": 180, "hitPoints": 300},
                                   {"kind": "gunPost", "position": [8, 0, 20]},
                                   {"kind": "jeepTarget", "position": [-8, 0, 24], "hitPoints": 150},
                                   {"kind": "jeep", "position": [0, 0, 42], "yaw": 180,
                                    "path": [[0, 0, 40], [0, 0, 22]], "riders": 3},
                                   {"kind": "deadlyVolume", "position": [-14, 1, 2], "size": [9, 2, 7]}])");
}

TEST(LevelDataTest, EveryMissionSceneShipsAValidFile) {
  for (const char* scene : {"GamePlay", "Desert", "NightMode", "FreeZombieMode"}) {
    // Wrapped so that a file that fails to load is reported with its scene and the loop goes on to
    // the next.
    EXPECT_NO_THROW({
      const LevelData data = LoadLevelData(scene, kLevelsPerMode);
      EXPECT_EQ(data.levels.size(), static_cast<size_t>(kLevelsPerMode));
    }) << scene;
  }
}

TEST(LevelDataTest, AGoodEntryIsReadInFull) {
  const LevelData data = ParseLevelData(GoodDocument(2), "x.json", 2);
  // The second of two equal levels is read, so the reader has to get past the first.
  const LevelEntry& e = data.levels[1];
  EXPECT_EQ(e.startPosition, glm::vec3(1, 0, 2));
  EXPECT_EQ(e.startRotation, glm::vec3(0, 90, 0));
  EXPECT_EQ(e.objective.objectiveString, "Find the key");
  EXPECT_TRUE(e.objective.haveObjective);
  // Not in the JSON: a freshly read objective starts as not completed.
  EXPECT_FALSE(e.objective.isObjectiveCompleted);
  EXPECT_EQ(e.levelWonWaitTime, 12);
  EXPECT_TRUE(e.isLootLevel);
  EXPECT_EQ(e.mission, "Storm the yard");
  EXPECT_EQ(e.inGameMission, "Kill 11");
  EXPECT_TRUE(e.killCameraOnAnyLastEnemy);
  // The size is asserted before the element is used, since indexing an empty vector is undefined.
  ASSERT_EQ(e.blocks.size(), 1u);
  EXPECT_EQ(e.blocks[0].shape, "cylinder");
  EXPECT_EQ(e.blocks[0].size, glm::vec3(1, 2, 1));
  EXPECT_FALSE(e.blocks[0].solid);
  ASSERT_EQ(e.soldiers.size(), 1u);
  EXPECT_EQ(e.soldiers[0].hitPoints, 120);
  EXPECT_EQ(e.soldiers[0].patrol.size(), 2u);
  ASSERT_EQ(e.props.size(), 1u);
  EXPECT_EQ(e.props[0].kind, LevelPropKind::Cage);
  EXPECT_EQ(e.props[0].yaw, 90);
}

TEST(LevelDataTest, ACourseIsReadWithItsCheckpointsInOrderAndItsBay) {
  json d = GoodDocument(1);
  d["levels"][0]["course"] = json::parse(R"({"checkpoints": [[1, 0, 2], [5, 0, 40], [-3, 0, 80]],
                                             "parking": {"position": [0, 0, 96], "yaw": -30}})");
  // Copied by value, because the parsed data is a temporary that is gone after this statement.
  const LevelCourse course = ParseLevelData(d, "x.json", 1).levels[0].course;
  ASSERT_EQ(course.checkpoints.size(), 3u);
  EXPECT_EQ(course.checkpoints[1], glm::vec3(5, 0, 40));
  // The optional holds the position only; the angle is the separate parkingYaw.
  ASSERT_TRUE(course.parking.has_value());
  EXPECT_EQ(*course.parking, glm::vec3(0, 0, 96));
  EXPECT_FLOAT_EQ(course.parkingYaw, -30);
  // A level without one (every level of the on-foot scenes) rides nothing.
  const LevelCourse none = ParseLevelData(GoodDocument(1), "x.json", 1).levels[0].course;
  EXPECT_TRUE(none.checkpoints.empty());
  EXPECT_FALSE(none.parking.has_value());
}

TEST(LevelDataTest, EveryRideHasItsCourseBayAndTheLevelsEnemyTotal) {
  const LevelData data = LoadLevelData("FreeZombieMode", kLevelsPerMode);
  for (int i = 0; i < kLevelsPerMode; ++i) {
    SCOPED_TRACE(i);
    const LevelEntry& level = data.levels[static_cast<size_t>(i)];
    EXPECT_GE(level.course.checkpoints.size(), 3u);
    EXPECT_TRUE(level.course.parking.has_value());
    // Jeep riders are enemies of the total too; the later rides have some, and a gunner up on
    // a roof (standing above the ground).
    int enemies = 0, riders = 0, onRoofs = 0;
    for (const LevelSoldier& s : level.soldiers) {
      // The comparison adds 1 or 0. Faction 1 does not count towards the level's enemy total.
      enemies += s.faction != 1;
      // A soldier standing higher than 1 m is taken to be on a roof.
      onRoofs += s.position.y > 1;
    }
    for (const LevelProp& p : level.props) riders += p.kind == LevelPropKind::Jeep ? p.riders : 0;
    // For example, 8 soldiers of other factions and a jeep with 3 riders need a total of 11 in
    // this row of the level table; changing the file or the table alone breaks the match.
    EXPECT_EQ(enemies + riders, LevelTableRow(5, i).totalEnemies);
    // From index 13 on riders are required, and exactly one soldier up high.
    if (i >= 13) {
      EXPECT_GT(riders, 0);
      EXPECT_EQ(onRoofs, 1);
    }
  }
}

TEST(LevelDataTest, ALevelWithoutContentsIsAnEmptyPlace) {
  json d = GoodDocument(1);
  // These four may be left out: the lists then come out empty and the flag false. Others, such as
  // haveObjective in the table below, may not.
  for (const char* key : {"blocks", "soldiers", "props", "killCameraOnAnyLastEnemy"}) d["levels"][0].erase(key);
  const LevelEntry e = ParseLevelData(d, "x.json", 1).levels[0];
  EXPECT_TRUE(e.blocks.empty() && e.soldiers.empty() && e.props.empty());
  EXPECT_FALSE(e.killCameraOnAnyLastEnemy) << "the kill camera keeps to the last path enemy";
}

// A missing member is reported at the object that should hold it, a wrong value at the value
// itself: without haveObjective the path ends at /levels/1/objective, while a rotation with a
// string in it ends at rotation/2. The root is a single slash.
TEST(LevelDataTest, ABadFileNamesItselfThePathAndTheReason) {
  struct Row {
    // Gets the whole document, so that a row can damage any level or the top itself.
    std::function<void(json&)> spoil;
    std::string message;
  };
  // The braces follow the rules of nlohmann json: {1, 2} becomes an array, a list of pairs that
  // begin with a string becomes an object, and empty braces become null, which is why props = {}
  // is refused as not an array. Rows that use Pieces() first replace the good level's single prop,
  // so the index in their path is the place in that list.
  const Row rows[] = {
      {[](json& d) { d.erase("levels"); }, "x.json: /: missing \"levels\""},
      {[](json& d) { d["levels"] = 3; }, "x.json: /levels: expected an array"},
      {[](json& d) { d["levels"].erase(0); }, "x.json: /levels: expected 2 levels, found 1"},
      {[](json& d) { d["levels"][1]["start"]["position"] = {1, 2}; },
       "x.json: /levels/1/start/position: expected an array of 3 numbers"},
      {[](json& d) { d["levels"][0]["start"]["rotation"][2] = "90"; },
       "x.json: /levels/0/start/rotation/2: expected a number"},
      {[](json& d) { d["levels"][1]["objective"].erase("haveObjective"); },
       "x.json: /levels/1/objective: missing \"haveObjective\""},
      {[](json& d) { d["levels"][1]["isLootLevel"] = 1; }, "x.json: /levels/1/isLootLevel: expected true or false"},
      {[](json& d) { d["levels"][0]["killCameraOnAnyLastEnemy"] = "yes"; },
       "x.json: /levels/0/killCameraOnAnyLastEnemy: expected true or false"},
      {[](json& d) { d["levels"][0]["levelWonWaitTime"] = -4; },
       "x.json: /levels/0/levelWonWaitTime: expected a whole number of seconds, 0 to 3600"},
      {[](json& d) { d["levels"][0]["mission"] = nullptr; }, "x.json: /levels/0/mission: expected a string"},
      {[](json& d) { d["levels"][1] = "level"; }, "x.json: /levels/1: expected an object"},
      {[](json& d) { d["levels"][0]["blocks"][0]["shape"] = "cone"; },
       "x.json: /levels/0/blocks/0/shape: expected \"box\", \"sphere\", \"capsule\" or \"cylinder\""},
      {[](json& d) { d["levels"][0]["blocks"][0]["size"][1] = 0; },
       "x.json: /levels/0/blocks/0/size/1: expected a size above 0 and at most 5000 m"},
      {[](json& d) { d["levels"][1]["soldiers"][0]["faction"] = 7; },
       "x.json: /levels/1/soldiers/0/faction: expected a number from 1 to 3"},
      {[](json& d) { d["levels"][1]["soldiers"][0]["patrol"][1] = {4, 0}; },
       "x.json: /levels/1/soldiers/0/patrol/1: expected an array of 3 numbers"},
      {[](json& d) { d["levels"][0]["props"][0]["kind"] = "tank"; },
       "x.json: /levels/0/props/0/kind: unknown prop kind \"tank\""},
      {[](json& d) { d["levels"][0]["props"] = {}; }, "x.json: /levels/0/props: expected an array"},
      {[](json& d) { d["levels"][1]["course"] = {1, 2}; }, "x.json: /levels/1/course: expected an object"},
      {[](json& d) { d["levels"][1]["course"] = {{"checkpoints", {{1, 0, 2}, {3, 0}}}}; },
       "x.json: /levels/1/course/checkpoints/1: expected an array of 3 numbers"},
      {[](json& d) { d["levels"][0]["course"] = {{"parking", {{"yaw", 3}}}}; },
       "x.json: /levels/0/course/parking: missing \"position\""},
      {[](json& d) { d["levels"][0]["claimWeapon"] = "yes"; }, "x.json: /levels/0/claimWeapon: expected true or false"},
      {[](json& d) { d["levels"][1]["haze"] = 5; }, "x.json: /levels/1/haze: expected a number from 20 to 1000"},
      {[](json& d) { d["levels"][0]["props"] = Pieces(); d["levels"][0]["props"][0]["hitPoints"] = 0; },
       "x.json: /levels/0/props/0/hitPoints: expected a number from 1 to 100000"},
      {[](json& d) { d["levels"][0]["props"] = Pieces(); d["levels"][0]["props"][0]["reinforcements"] = 2; },
       "x.json: /levels/0/props/0/reinforcements: expected an array"},
      {[](json& d) { d["levels"][0]["props"] = Pieces(); d["levels"][0]["props"][0]["reinforcements"][1] = {3, 0}; },
       "x.json: /levels/0/props/0/reinforcements/1: expected an array of 3 numbers"},
      {[](json& d) { d["levels"][0]["props"] = Pieces(); d["levels"][0]["props"][0]["reinforcementHitPoints"] = -5; },
       "x.json: /levels/0/props/0/reinforcementHitPoints: expected a number from 1 to 10000"},
      {[](json& d) { d["levels"][0]["props"] = Pieces(); d["levels"][0]["props"][1]["hitPoints"] = "strong"; },
       "x.json: /levels/0/props/1/hitPoints: expected a number from 1 to 100000"},
      {[](json& d) { d["levels"][0]["props"] = Pieces(); d["levels"][0]["props"][4].erase("path"); },
       "x.json: /levels/0/props/4: missing \"path\""},
      {[](json& d) { d["levels"][0]["props"] = Pieces(); d["levels"][0]["props"][4]["path"] = {{0, 0, 40}}; },
       "x.json: /levels/0/props/4/path: expected an array of at least 2 points"},
      {[](json& d) { d["levels"][0]["props"] = Pieces(); d["levels"][0]["props"][4]["path"][1][2] = 9000; },
       "x.json: /levels/0/props/4/path/1/2: expected a coordinate from -5000 to 5000 m"},
      {[](json& d) { d["levels"][0]["props"] = Pieces(); d["levels"][0]["props"][4].erase("riders"); },
       "x.json: /levels/0/props/4: missing \"riders\""},
      {[](json& d) { d["levels"][0]["props"] = Pieces(); d["levels"][0]["props"][4]["riders"] = 5; },
       "x.json: /levels/0/props/4/riders: expected a number from 0 to 4"},
      {[](json& d) { d["levels"][0]["props"] = Pieces(); d["levels"][0]["props"][4]["riders"] = 1.5; },
       "x.json: /levels/0/props/4/riders: expected a whole number from 0 to 4"},
      {[](json& d) { d["levels"][0]["props"] = Pieces(); d["levels"][0]["props"][5].erase("size"); },
       "x.json: /levels/0/props/5: missing \"size\""},
      {[](json& d) { d["levels"][0]["props"] = Pieces(); d["levels"][0]["props"][5]["size"][0] = 0; },
       "x.json: /levels/0/props/5/size/0: expected a size above 0 and at most 5000 m"},
  };
  for (const Row& r : rows) {
    // A fresh document for each row keeps one row's damage out of the next.
    json d = GoodDocument(2);
    r.spoil(d);
    try {
      ParseLevelData(d, "x.json", 2);
      // Reached only if the parser accepted the spoiled document; ADD_FAILURE records that and
      // lets the remaining rows run.
      ADD_FAILURE() << "accepted: " << r.message;
    } catch (const LevelDataError& e) {
      // The expected message is a std::string, so this compares text and not pointers.
      EXPECT_EQ(e.what(), r.message);
    }
  }
}

TEST(LevelDataTest, APieceIsReadWithTheMembersOfItsKindAndTheClaimFlag) {
  json d = GoodDocument(1);
  // Replaces the cage of GoodLevel, so the six pieces take indexes 0 to 5.
  d["levels"][0]["props"] = Pieces();
  d["levels"][0]["claimWeapon"] = true;
  d["levels"][0]["haze"] = 80;
  const LevelEntry e = ParseLevelData(d, "x.json", 1).levels[0];
  EXPECT_TRUE(e.claimWeapon);
  EXPECT_EQ(e.haze, 80.0f);
  // An unset haze is not the same as a haze of 0, which the range of 20 to 1000 excludes.
  EXPECT_FALSE(ParseLevelData(GoodDocument(1), "x.json", 1).levels[0].haze) << "no haze, clear air";
  EXPECT_FALSE(ParseLevelData(GoodDocument(1), "x.json", 1).levels[0].claimWeapon) << "no flag, no gun";
  ASSERT_EQ(e.props.size(), 6u);
  const LevelProp& computer = e.props[0];
  EXPECT_EQ(computer.kind, LevelPropKind::Computer);
  EXPECT_EQ(computer.hitPoints, 60);
  ASSERT_EQ(computer.reinforcements.size(), 2u);
  EXPECT_EQ(computer.reinforcements[1], glm::vec3(3, 0, 30));
  EXPECT_EQ(computer.reinforcementHitPoints, 140);
  EXPECT_EQ(e.props[1].kind, LevelPropKind::Helicopter);
  EXPECT_EQ(e.props[1].position, glm::vec3(4, 12, 30));
  EXPECT_EQ(e.props[1].hitPoints, 300);
  EXPECT_EQ(e.props[2].kind, LevelPropKind::GunPost);
  EXPECT_EQ(e.props[2].hitPoints, 100) << "a target without a strength has the default";
  EXPECT_EQ(e.props[3].kind, LevelPropKind::JeepTarget);
  // A kind without reinforcements leaves the list empty rather than failing.
  EXPECT_TRUE(e.props[3].reinforcements.empty());
  const LevelProp& jeep = e.props[4];
  EXPECT_EQ(jeep.kind, LevelPropKind::Jeep);
  ASSERT_EQ(jeep.path.size(), 2u);
  EXPECT_EQ(jeep.path[1], glm::vec3(0, 0, 22));
  EXPECT_EQ(jeep.riders, 3);
  EXPECT_EQ(e.props[5].kind, LevelPropKind::DeadlyVolume);
  EXPECT_EQ(e.props[5].size, glm::vec3(9, 2, 7));
}

// Numbers the JSON holds but the place cannot: past a float (3.5e38 is infinite as one), far
// outside the level's world, or a block larger than it. Each once stalled the physics
// broadphase or exhausted the navigation bake.
TEST(LevelDataTest, ANumberOutsideTheLevelsWorldIsRefusedWithItsPath) {
  struct Row {
    std::function<void(json&)> spoil;
    std::string message;
  };
  // The rows break the limits at several scales: -5000.5 lies just outside the world, 3.4e38 still
  // fits a float but not the world, and 1e300 fits only a double. In the position {1e6, 0, 1e6}
  // two values are bad, and the first one is named. The block rotation is absent from GoodLevel,
  // so its row adds the member.
  const Row rows[] = {
      {[](json& d) { d["levels"][1]["soldiers"][0]["position"][0] = 3.5e38; },
       "x.json: /levels/1/soldiers/0/position/0: expected a coordinate from -5000 to 5000 m"},
      {[](json& d) { d["levels"][0]["soldiers"][0]["position"] = {1e6, 0, 1e6}; },
       "x.json: /levels/0/soldiers/0/position/0: expected a coordinate from -5000 to 5000 m"},
      {[](json& d) { d["levels"][0]["blocks"][0]["position"] = {0, 0, -3e38}; },
       "x.json: /levels/0/blocks/0/position/2: expected a coordinate from -5000 to 5000 m"},
      {[](json& d) { d["levels"][0]["blocks"][0]["position"][1] = -5000.5; },
       "x.json: /levels/0/blocks/0/position/1: expected a coordinate from -5000 to 5000 m"},
      {[](json& d) { d["levels"][1]["blocks"][0]["size"][0] = 1e6; },
       "x.json: /levels/1/blocks/0/size/0: expected a size above 0 and at most 5000 m"},
      {[](json& d) { d["levels"][1]["blocks"][0]["size"][2] = 1e300; },
       "x.json: /levels/1/blocks/0/size/2: expected a size above 0 and at most 5000 m"},
      {[](json& d) { d["levels"][0]["blocks"][0]["size"][0] = -2; },
       "x.json: /levels/0/blocks/0/size/0: expected a size above 0 and at most 5000 m"},
      {[](json& d) { d["levels"][0]["blocks"][0]["rotation"] = {0, 3.5e38, 0}; },
       "x.json: /levels/0/blocks/0/rotation/1: expected an angle from -360 to 360 degrees"},
      {[](json& d) { d["levels"][0]["blocks"][0]["colour"][0] = 1e300; },
       "x.json: /levels/0/blocks/0/colour/0: expected 0 to 1"},
      {[](json& d) { d["levels"][1]["start"]["position"][2] = 6000; },
       "x.json: /levels/1/start/position/2: expected a coordinate from -5000 to 5000 m"},
      {[](json& d) { d["levels"][1]["start"]["rotation"][0] = -1e39; },
       "x.json: /levels/1/start/rotation/0: expected an angle from -360 to 360 degrees"},
      {[](json& d) { d["levels"][0]["soldiers"][0]["patrol"][1][0] = 1e7; },
       "x.json: /levels/0/soldiers/0/patrol/1/0: expected a coordinate from -5000 to 5000 m"},
      {[](json& d) { d["levels"][1]["props"][0]["position"][1] = 3.4e38; },
       "x.json: /levels/1/props/0/position/1: expected a coordinate from -5000 to 5000 m"},
  };
  for (const Row& r : rows) {
    json d = GoodDocument(2);
    r.spoil(d);
    try {
      // Goes through text, unlike the table above, so the large numbers are written out and parsed
      // again before the range checks see them.
      ParseLevelDataText(d.dump(), "x.json", 2);
      ADD_FAILURE() << "accepted: " << r.message;
    } catch (const LevelDataError& e) {
      EXPECT_EQ(e.what(), r.message);
    }
  }
}

// The limits belong to the allowed range: -5000 and 5000 pass as coordinates, and 5000 passes as a
// size, while -5000.5 is refused in the table above.
TEST(LevelDataTest, TheWorldsEdgeAndItsLargestBlockAreAccepted) {
  json d = GoodDocument(1);
  d["levels"][0]["blocks"][0]["position"] = {-5000, 0, 5000};
  // A size only has to be above 0, so a block 0.01 thick is accepted where one of 0 is not.
  d["levels"][0]["blocks"][0]["size"] = {5000, 0.01, 5000};
  d["levels"][0]["soldiers"][0]["position"] = {5000, -5000, 0};
  const LevelEntry e = ParseLevelDataText(d.dump(), "x.json", 1).levels[0];
  EXPECT_EQ(e.blocks[0].size, glm::vec3(5000, 0.01f, 5000));
  EXPECT_EQ(e.soldiers[0].position, glm::vec3(5000, -5000, 0));
}

// A number past a double's range fails in the parser itself, before any check of the reader.
TEST(LevelDataTest, ANumberNoDoubleHoldsIsNamedWithItsPath) {
  // Changed as text, because a json number cannot hold 1e400: the largest double is about 1.8e308.
  std::string text = GoodDocument(2).dump();
  const std::string at = "\"hitPoints\":120";
  // rfind takes the last match, the soldier of the second level, hence /levels/1 in the message.
  // The search text has no space after the colon because dump() without an indent writes none; if
  // it were not found, replace would throw for a position past the end.
  text.replace(text.rfind(at), at.size(), "\"hitPoints\":1e400");
  try {
    ParseLevelDataText(text, "x.json", 2);
    ADD_FAILURE() << "accepted";
  } catch (const LevelDataError& e) {
    // The path is known although the failure comes from the parser, before there is a tree to
    // walk.
    EXPECT_STREQ(e.what(), "x.json: /levels/1/soldiers/0/hitPoints: number overflow parsing '1e400'");
  }
  TempDir dir;
  const auto file = dir.path() / "GamePlay.json";
  // The temporary stream is closed at the end of this statement, so the file is complete before it
  // is read.
  std::ofstream(file) << text;
  try {
    LoadLevelDataFile(file, 2);
    ADD_FAILURE() << "accepted";
  } catch (const LevelDataError& e) {
    // From a file the message begins with its full path instead of a name passed in.
    EXPECT_EQ(e.what(), file.string() + ": /levels/1/soldiers/0/hitPoints: number overflow parsing '1e400'");
  }
}

TEST(LevelDataTest, AMissingOrBrokenFileIsNamed) {
  TempDir dir;
  const auto missing = dir.path() / "Missing.json";
  const auto broken = dir.path() / "Broken.json";
  // Cut off after 12 characters, so the parser meets the end of input at column 13.
  std::ofstream(broken) << "{\"levels\": [";
  struct Row {
    std::filesystem::path file;
    std::string message;
  };
  for (const Row& r : {Row{missing, missing.string() + ": cannot be read"},
                       Row{broken, broken.string() + ": /: not valid JSON at line 1, column 13"}}) {
    try {
      LoadLevelDataFile(r.file, 2);
      ADD_FAILURE() << "accepted " << r.file;
    } catch (const LevelDataError& e) {
      // Only the beginning is compared, which leaves room for further detail after the column.
      EXPECT_EQ(std::string(e.what()).substr(0, r.message.size()), r.message);
    }
  }
}

}  // namespace
}  // namespace fs::test

namespace fs::test {
namespace {

// The rows below spoil entries by index, so each list needs those entries, and the two civilian
// points are the least the reader takes.
json GoodTown() {
  return json::parse(R"({"blocks": [{"shape": "box", "position": [0, 2, 0], "size": [4, 4, 4], "colour": [0.5, 0.5, 0.5]}],
                         "playerStarts": [{"position": [1, 0, 1], "yaw": 45}],
                         "zombieSpawnPoints": [[10, 0, 0], [-10, 0, 0]], "detectorSize": [50, 10, 50],
                         "civilianPaths": [{"points": [[0, 0, 5], [5, 0, 5]], "closed": false, "civilians": 2}],
                         "walkLoops": [[[1, 0, 1], [2, 0, 2]]],
                         "parkedVehicles": [{"position": [3, 0, 3], "yaw": 90}]})");
}

TEST(LevelDataTest, TheEndlessModesTownIsReadAndBadEntriesNamed) {
  // The shipped town is a place to run round in for ten minutes.
  const LevelData shipped = LoadLevelData("FreeZombieMode", kLevelsPerMode);
  // Asserted, since the lines below reach through the optional.
  ASSERT_TRUE(shipped.town);
  EXPECT_GE(shipped.town->zombieSpawnPoints.size(), 10u);
  EXPECT_GE(shipped.town->playerStarts.size(), 2u);
  EXPECT_FALSE(shipped.town->civilianPaths.empty());
  EXPECT_FALSE(shipped.town->parkedVehicles.empty());
  // A file without a town still loads; the member is then empty.
  EXPECT_FALSE(LoadLevelData("GamePlay", kLevelsPerMode).town);

  json d = GoodDocument(1);
  // The town sits beside levels at the top of the document, not inside a level.
  d["town"] = GoodTown();
  // Dereferenced and copied in one statement, as the parsed data does not outlive it.
  const TownData town = *ParseLevelData(d, "x.json", 1).town;
  EXPECT_EQ(town.blocks.size(), 1u);
  EXPECT_FLOAT_EQ(town.playerStarts[0].yaw, 45);
  EXPECT_EQ(town.zombieSpawnPoints[1], glm::vec3(-10, 0, 0));
  EXPECT_EQ(town.detectorSize, glm::vec3(50, 10, 50));
  EXPECT_EQ(town.civilianPaths[0].civilians, 2);
  EXPECT_EQ(town.walkLoops[0].size(), 2u);
  EXPECT_FLOAT_EQ(town.parkedVehicles[0].yaw, 90);

  struct Row {
    std::function<void(json&)> spoil;
    std::string message;
  };
  // These edits get the town alone, not the whole document. Erasing one of the two civilian points
  // leaves one, below the minimum; the yaw of 400 passes the limit of 360.
  const Row rows[] = {
      {[](json& t) { t = 4; }, "x.json: /town: expected an object"},
      {[](json& t) { t["zombieSpawnPoints"][1] = {1, 2}; }, "x.json: /town/zombieSpawnPoints/1: expected an array of 3 numbers"},
      {[](json& t) { t["detectorSize"][0] = 0; }, "x.json: /town/detectorSize/0: expected a size above 0 and at most 5000 m"},
      {[](json& t) { t["civilianPaths"][0]["points"].erase(1); }, "x.json: /town/civilianPaths/0/points: expected at least 2 points"},
      {[](json& t) { t["civilianPaths"][0].erase("closed"); }, "x.json: /town/civilianPaths/0: missing \"closed\""},
      {[](json& t) { t["playerStarts"][0]["yaw"] = 400; }, "x.json: /town/playerStarts/0/yaw: expected a number from -360 to 360"},
      {[](json& t) { t["walkLoops"][0] = 3; }, "x.json: /town/walkLoops/0: expected an array"},
  };
  for (const Row& r : rows) {
    json bad = GoodDocument(1);
    bad["town"] = GoodTown();
    r.spoil(bad["town"]);
    try {
      ParseLevelData(bad, "x.json", 1);
      ADD_FAILURE() << "accepted: " << r.message;
    } catch (const LevelDataError& e) {
      EXPECT_EQ(e.what(), r.message);
    }
  }
}

}  // namespace
}  // namespace fs::test

namespace fs::test {
namespace {

// A chapter's worth of levels whose levels 15 and 20 start on a platform from their start point.
json DocumentWithMovingStarts() {
  // A full chapter is needed, because index 20 must exist and the parser checks the count. Both
  // paths begin at (1, 0, 2), GoodLevel's start position, as the reader demands.
  json d = GoodDocument(kLevelsPerMode);
  d["levels"][15]["movingStart"] = json::parse(R"({"kind": "train", "path": [[1, 0, 2], [1, 0, 40], [30, 0, 80]], "speed": 5})");
  d["levels"][20]["movingStart"] = json::parse(R"({"kind": "truck", "path": [[1, 0, 2], [1, 0, 90]], "speed": 7.5})");
  return d;
}

TEST(LevelDataTest, AMovingStartIsReadWithItsKindPathAndSpeed) {
  const LevelData data = ParseLevelData(DocumentWithMovingStarts(), "x.json", kLevelsPerMode);
  ASSERT_TRUE(data.levels[15].movingStart.has_value());
  const LevelMovingStart& train = *data.levels[15].movingStart;
  EXPECT_EQ(train.kind, LevelMovingStart::Kind::Train);
  ASSERT_EQ(train.path.size(), 3u);
  EXPECT_EQ(train.path[2], glm::vec3(30, 0, 80));
  EXPECT_FLOAT_EQ(train.speed, 5);
  ASSERT_TRUE(data.levels[20].movingStart.has_value());
  EXPECT_EQ(data.levels[20].movingStart->kind, LevelMovingStart::Kind::Truck);
  EXPECT_FLOAT_EQ(data.levels[20].movingStart->speed, 7.5f);
  // A neighbour without the member has no value, so nothing carries over between levels.
  EXPECT_FALSE(data.levels[14].movingStart.has_value());
}

TEST(LevelDataTest, ABadMovingStartNamesItsPathAndTheReason) {
  struct Row {
    std::function<void(json&)> spoil;
    std::string message;
  };
  // The edits get the movingStart of level 15. Setting point 1 to (1, 0, 2) puts it on point 0, a
  // stretch without length, and setting point 0 to (1, 0, 3) takes it off the start position. A
  // speed of 0 and a speed that is text share one message.
  const Row rows[] = {
      {[](json& m) { m = 5; }, "x.json: /levels/15/movingStart: expected an object"},
      {[](json& m) { m["kind"] = "boat"; }, "x.json: /levels/15/movingStart/kind: expected \"train\" or \"truck\""},
      {[](json& m) { m.erase("path"); }, "x.json: /levels/15/movingStart: missing \"path\""},
      {[](json& m) { m["path"] = {{1, 0, 2}}; }, "x.json: /levels/15/movingStart/path: expected at least 2 points"},
      {[](json& m) { m["path"][1] = {1, 0}; }, "x.json: /levels/15/movingStart/path/1: expected an array of 3 numbers"},
      {[](json& m) { m["path"][2] = {1, 0, 9000}; },
       "x.json: /levels/15/movingStart/path/2/2: expected a coordinate from -5000 to 5000 m"},
      {[](json& m) { m["path"][1] = {1, 0, 2}; }, "x.json: /levels/15/movingStart/path/1: expected a point apart from the one before it"},
      {[](json& m) { m["path"][0] = {1, 0, 3}; },
       "x.json: /levels/15/movingStart/path/0: expected the level's start position (the player starts on the deck)"},
      {[](json& m) { m["speed"] = 0; }, "x.json: /levels/15/movingStart/speed: expected a number from 0.1 to 40"},
      {[](json& m) { m["speed"] = "fast"; }, "x.json: /levels/15/movingStart/speed: expected a number from 0.1 to 40"},
  };
  for (const Row& r : rows) {
    json d = DocumentWithMovingStarts();
    r.spoil(d["levels"][15]["movingStart"]);
    try {
      ParseLevelData(d, "x.json", kLevelsPerMode);
      ADD_FAILURE() << "accepted: " << r.message;
    } catch (const LevelDataError& e) {
      EXPECT_EQ(e.what(), r.message);
    }
  }
  // Only the levels that start on the move may have one: elsewhere no rule would hold the
  // player on it.
  json d = DocumentWithMovingStarts();
  // A valid entry copied to level 3, so that its place is the one thing wrong with it.
  d["levels"][3]["movingStart"] = d["levels"][15]["movingStart"];
  // The inner handler checks the message and the outer macro the type.
  EXPECT_THROW(
      {
        try {
          ParseLevelData(d, "x.json", kLevelsPerMode);
        } catch (const LevelDataError& e) {
          EXPECT_STREQ(e.what(),
                       "x.json: /levels/3/movingStart: expected only on levels 15 and 20, the levels that start on a moving platform");
          // Thrown on, because EXPECT_THROW needs to see the exception leave the block.
          throw;
        }
      },
      LevelDataError);
}

TEST(LevelDataTest, ChapterOneStartsLevels15And20OnAMovingPlatform) {
  const LevelData data = LoadLevelData("GamePlay", kLevelsPerMode);
  for (int i = 0; i < kLevelsPerMode; ++i) {
    SCOPED_TRACE(i);
    const LevelEntry& level = data.levels[static_cast<size_t>(i)];
    // Checked both ways: a platform missing where HasMovingStart asks for one fails as much as one
    // on another level.
    ASSERT_EQ(level.movingStart.has_value(), HasMovingStart(i));
    if (!level.movingStart) continue;
    float length = 0;
    for (size_t p = 1; p < level.movingStart->path.size(); ++p) {
      // Adds the straight distances from point to point: (0, 0, 0), (0, 0, 60), (40, 0, 60) would
      // give 60 + 40 = 100, inside the limits of 60 to 150.
      length += glm::length(level.movingStart->path[p] - level.movingStart->path[p - 1]);
    }
    EXPECT_GE(length, 60);
    EXPECT_LE(length, 150);
  }
}

}  // namespace
}  // namespace fs::test
