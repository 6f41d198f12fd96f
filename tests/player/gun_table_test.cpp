/*
 * Checks the gun table as shipped, then feeds the parser documents broken in one place at a time.
 * ValidGun builds a complete entry, each case spoils one part of a two-gun document, and the text
 * of the GunTableError must match to the letter. The last two tests go through LoadGunTableFile
 * with files written to a temporary directory, so faults found while the JSON is still being read
 * must carry the file and a path too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "player/GunTable.h"
#include "support/TempDir.h"

namespace fs {
namespace {

using nlohmann::json;

TEST(GunTableTest, TheShippedTableHasEverySlotTheRigUses) {
  const GunTable& table = Guns();
  // Slots up to 10 are dereferenced below and Find gives nullptr past the end, so a shorter table
  // has to stop the test here.
  ASSERT_GE(table.guns.size(), 11u);
  EXPECT_EQ(table.Find(0)->damage, 0);  // empty hands
  for (int slot : {1, 7, 9, 10}) EXPECT_GT(table.Find(slot)->damage, 0) << slot;
  int scoped = 0, shotguns = 0;
  for (const GunSpec& gun : table.guns) {
    scoped += gun.isSniper && gun.maxZoomFov < gun.zoomFov;
    shotguns += gun.pellets > 1;
  }
  EXPECT_GE(scoped, 1);
  EXPECT_GE(shotguns, 1);
  EXPECT_EQ(table.Find(int(table.guns.size())), nullptr);
}

// The slot must equal the entry's index in the array. The limits start out just satisfied or with
// room to spare: maxZoomFov 40 equals zoomFov 40 and passes, while 60 does not; reserve 20 is
// under maxAmmo 40, while 50 is over it.
json ValidGun(int slot) {
  return json{{"slot", slot}, {"name", "Test"}, {"damage", 10}, {"fireRate", 0.1}, {"spread", 1},
              {"recoil", 1}, {"range", 100}, {"pellets", 1}, {"automatic", true}, {"passThrough", false},
              {"force", 2}, {"clipSize", 10}, {"reserve", 20}, {"maxAmmo", 40}, {"reloadTime", 1.5},
              {"zoomFov", 40}, {"maxZoomFov", 40}, {"isSniper", false}, {"silent", false},
              {"shotSound", "shot_rifle"}, {"pistolSprint", false}, {"verticalWeapon", false},
              {"stats", {{"Reload", 0.5}, {"Zoom", 0.5}, {"Damage", 0.5}, {"Ammo", 0.5}}}};
}

TEST(GunTableTest, ABadTableNamesTheFileThePathAndTheFault) {
  struct Case {
    const char* name;
    std::function<void(json&)> spoil;
    const char* message;
  };
  // The last row's 4294967326 is 2^32 + 30, so cut down to 32 bits it would pass as a believable
  // damage of 30.
  const Case cases[] = {
      {"no guns", [](json& d) { d["guns"] = json::array(); }, "guns.json: /guns: expected a non-empty array"},
      {"slot out of order", [](json& d) { d["guns"][1]["slot"] = 5; }, "guns.json: /guns/1/slot: expected 1"},
      {"missing field", [](json& d) { d["guns"][0].erase("damage"); }, "guns.json: /guns/0: missing \"damage\""},
      {"wrong type", [](json& d) { d["guns"][1]["automatic"] = 1; },
       "guns.json: /guns/1/automatic: expected true or false"},
      {"reserve above the maximum", [](json& d) { d["guns"][1]["reserve"] = 50; },
       "guns.json: /guns/1/reserve: must not exceed \"maxAmmo\""},
      {"zoom wider than its start", [](json& d) { d["guns"][0]["maxZoomFov"] = 60; },
       "guns.json: /guns/0/maxZoomFov: must not be wider than \"zoomFov\""},
      {"stat out of range", [](json& d) { d["guns"][1]["stats"]["Zoom"] = 2; },
       "guns.json: /guns/1/stats/Zoom: must be from 0 to 1"},
      {"whole number past an int", [](json& d) { d["guns"][1]["damage"] = 4294967326LL; },
       "guns.json: /guns/1/damage: must be at most 2147483647"},
  };
  for (const Case& c : cases) {
    json document{{"guns", {ValidGun(0), ValidGun(1)}}};
    // The unspoiled document has to parse first, so that the error below can only come from the
    // row's own change.
    EXPECT_NO_THROW(ParseGunTable(document, "guns.json")) << c.name;
    c.spoil(document);
    try {
      ParseGunTable(document, "guns.json");
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const GunTableError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.name;
    }
  }
}

TEST(GunTableTest, AFileThatIsNotJsonSaysWhere) {
  test::TempDir dir;
  const auto path = dir.path() / "fs_bad_guns.json";
  { std::ofstream(path) << "{ \"guns\": [ }"; }
  try {
    LoadGunTableFile(path);
    ADD_FAILURE() << "accepted";
  } catch (const GunTableError& e) {
    // Only the middle of the message is compared, because the temporary directory comes before it
    // and the parser's own wording may follow.
    EXPECT_NE(std::string(e.what()).find("fs_bad_guns.json: /: not valid JSON at line 1"), std::string::npos)
        << e.what();
  }
}

// A double ends near 1.8e308, so 1e400 fails while the text is being read. That is why the error
// names the range and not the fields this entry lacks.
TEST(GunTableTest, ANumberNoDoubleHoldsIsNamedWithItsPath) {
  test::TempDir dir;
  const auto path = dir.path() / "guns.json";
  { std::ofstream(path) << R"({"guns": [{"slot": 0, "range": 1e400}]})"; }
  try {
    LoadGunTableFile(path);
    ADD_FAILURE() << "accepted";
  } catch (const GunTableError& e) {
    EXPECT_EQ(e.what(), path.string() + ": /guns/0/range: number overflow parsing '1e400'");
  }
}

}  // namespace
}  // namespace fs
