// The level file's pieces that fight back or end the mission, and the weapon-claim flag: read
// in full when good, refused with the file, the JSON path and the reason when not.
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "mission/LevelData.h"

namespace fs::test {
namespace {

using nlohmann::json;

// Builds one level entry that should be accepted as it stands. The tests reach its pieces by
// position in "props": 0 computer, 1 helicopter, 2 gun post, 3 jeep target, 4 jeep, 5 deadly
// volume. Reordering them would point the spoiling rows below at the wrong kind, and a new piece
// also changes the expected count of 6.
json LevelWithPieces() {
  return json::parse(R"({"start": {"position": [0, 0, -30], "rotation": [0, 0, 0]},
                         "objective": {"objectiveString": "", "haveObjective": false},
                         "levelWonWaitTime": 5, "isLootLevel": false,
                         "mission": "Hit the depot", "inGameMission": "Kill 6",
                         "claimWeapon": true,
                         "props": [{"kind": "computer", "position": [0, 0, 30], "hitPoints": 60,
                                    "reinforcements": [[-3, 0, 30], [3, 0, 30]], "reinforcementHitPoints": 140},
                                   {"kind": "helicopter", "position": [4, 12, 30], "yaw": 180, "hitPoints": 300},
                                   {"kind": "gunPost", "position": [8, 0, 20]},
                                   {"kind": "jeepTarget", "position": [-8, 0, 24], "hitPoints": 150},
                                   {"kind": "jeep", "position": [0, 0, 42], "yaw": 180,
                                    "path": [[0, 0, 40], [0, 0, 22]], "riders": 3},
                                   {"kind": "deadlyVolume", "position": [-14, 1, 2], "size": [9, 2, 7]}]})");
}

// Wraps the level as the sole entry of "levels", so every path in the expected messages starts
// with /levels/0 and the count handed to ParseLevelData is 1. Each call builds a new document,
// which a test may alter freely.
json Document() { return {{"levels", json::array({LevelWithPieces()})}}; }

TEST(LevelPiecesData, APieceIsReadWithTheMembersOfItsKind) {
  // The entry is copied out, because the parse result lasts only until the end of this statement
  // and a reference into it would dangle.
  const LevelEntry e = ParseLevelData(Document(), "x.json", 1).levels[0];
  EXPECT_TRUE(e.claimWeapon);
  // ASSERT rather than EXPECT: the lines below index up to props[5], so a shorter list must end
  // the test here instead of being read past its end.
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
  // Reinforcements are optional: this piece has none in the document and gets an empty list,
  // whereas a jeep without its path or riders is refused in the table below.
  EXPECT_TRUE(e.props[3].reinforcements.empty());
  const LevelProp& jeep = e.props[4];
  EXPECT_EQ(jeep.kind, LevelPropKind::Jeep);
  ASSERT_EQ(jeep.path.size(), 2u);
  EXPECT_EQ(jeep.path[1], glm::vec3(0, 0, 22));
  EXPECT_EQ(jeep.riders, 3);
  EXPECT_EQ(e.props[5].kind, LevelPropKind::DeadlyVolume);
  EXPECT_EQ(e.props[5].size, glm::vec3(9, 2, 7));
}

TEST(LevelPiecesData, ALevelWithoutTheFlagOffersNoGun) {
  json d = Document();
  // The flag is true in the shared level, so the false that follows can only come from the missing
  // key. Leaving the flag out is accepted; giving it a value of the wrong type is not.
  d["levels"][0].erase("claimWeapon");
  EXPECT_FALSE(ParseLevelData(d, "x.json", 1).levels[0].claimWeapon);
}

TEST(LevelPiecesData, ABadPieceIsNamedWithItsPathAndTheReason) {
  struct Row {
    // Receives the level object, not the whole document, so its keys are relative to /levels/0.
    std::function<void(json&)> spoil;
    std::string message;
  };
  // Each row breaks one thing and expects the whole message. A wrong type and a value out of range
  // can share a text: "strong" and 0 both ask for a number from 1 to 100000. Riders have two
  // texts: 5 is whole but beyond the range, while 1.5 lies within 0 to 4 and fails only for not
  // being whole.
  const Row rows[] = {
      {[](json& l) { l["claimWeapon"] = "yes"; }, "x.json: /levels/0/claimWeapon: expected true or false"},
      {[](json& l) { l["props"][0]["hitPoints"] = 0; }, "x.json: /levels/0/props/0/hitPoints: expected a number from 1 to 100000"},
      {[](json& l) { l["props"][0]["reinforcements"] = 2; }, "x.json: /levels/0/props/0/reinforcements: expected an array"},
      {[](json& l) { l["props"][0]["reinforcements"][1] = {3, 0}; },
       "x.json: /levels/0/props/0/reinforcements/1: expected an array of 3 numbers"},
      {[](json& l) { l["props"][0]["reinforcementHitPoints"] = -5; },
       "x.json: /levels/0/props/0/reinforcementHitPoints: expected a number from 1 to 10000"},
      {[](json& l) { l["props"][1]["hitPoints"] = "strong"; },
       "x.json: /levels/0/props/1/hitPoints: expected a number from 1 to 100000"},
      {[](json& l) { l["props"][4].erase("path"); }, "x.json: /levels/0/props/4: missing \"path\""},
      {[](json& l) { l["props"][4]["path"] = {{0, 0, 40}}; },
       "x.json: /levels/0/props/4/path: expected an array of at least 2 points"},
      {[](json& l) { l["props"][4]["path"][1][2] = 9000; },
       "x.json: /levels/0/props/4/path/1/2: expected a coordinate from -5000 to 5000 m"},
      {[](json& l) { l["props"][4].erase("riders"); }, "x.json: /levels/0/props/4: missing \"riders\""},
      {[](json& l) { l["props"][4]["riders"] = 5; }, "x.json: /levels/0/props/4/riders: expected a number from 0 to 4"},
      {[](json& l) { l["props"][4]["riders"] = 1.5; }, "x.json: /levels/0/props/4/riders: expected a whole number from 0 to 4"},
      {[](json& l) { l["props"][5].erase("size"); }, "x.json: /levels/0/props/5: missing \"size\""},
      {[](json& l) { l["props"][5]["size"][0] = 0; },
       "x.json: /levels/0/props/5/size/0: expected a size above 0 and at most 5000 m"},
  };
  for (const Row& r : rows) {
    // A fresh document for each row keeps the faults apart. With a shared one, the bad claimWeapon
    // of the first row would still be there when the later rows are parsed.
    json d = Document();
    r.spoil(d["levels"][0]);
    try {
      ParseLevelData(d, "x.json", 1);
      // Reached only when the parse did not throw. The failure is not fatal, so the remaining rows
      // still run, and the expected message tells which row was let through.
      ADD_FAILURE() << "accepted: " << r.message;
    } catch (const LevelDataError& e) {
      // The row's message is a std::string, so this compares the characters and not two pointers.
      EXPECT_EQ(e.what(), r.message);
    }
  }
}

}  // namespace
}  // namespace fs::test
