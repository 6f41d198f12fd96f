// A mission level's data chooses who gets the finishing shot's kill camera: the last path enemy
// only (the default), or the last enemy of any kind.
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "mission/MissionTest.h"
#include "npc/KillCamera.h"
#include "platform/data/AssetFolder.h"
#include "support/TempDir.h"

namespace fs::test {
namespace {

using KillCameraChoice = MissionTest;

// An asset folder that is the shipped one but for the first chapter's level file, in which
// level 2 chooses the kill camera for any last enemy. The shipped folder is back afterwards.
class ChosenLevelAssets {
 public:
  ChosenLevelAssets() : shipped_(AssetFolder()) {
    namespace fsys = std::filesystem;
    for (const fsys::directory_entry& entry : fsys::directory_iterator(shipped_)) {
      if (entry.path().filename() != "levels") fsys::create_directory_symlink(entry.path(), dir_.path() / entry.path().filename());
    }
    fsys::create_directory(dir_.path() / "levels");
    for (const fsys::directory_entry& entry : fsys::directory_iterator(shipped_ / "levels")) {
      if (entry.path().filename() != "GamePlay.json") fsys::create_symlink(entry.path(), dir_.path() / "levels" / entry.path().filename());
    }
    nlohmann::json levels = nlohmann::json::parse(std::ifstream(shipped_ / "levels" / "GamePlay.json"));
    levels["levels"][1]["killCameraOnAnyLastEnemy"] = true;
    std::ofstream(dir_.path() / "levels" / "GamePlay.json") << levels.dump();
    UseAssetFolder(dir_.path());
  }
  ~ChosenLevelAssets() { UseAssetFolder(shipped_); }

 private:
  std::filesystem::path shipped_;
  TempDir dir_;
};

TEST_F(KillCameraChoice, TheLevelsDataSaysWhetherAnyLastEnemyGetsTheKillCamera) {
  const ChosenLevelAssets assets;
  struct Case {
    int level;
    bool anyLastEnemy;
  };
  for (const Case& c : {Case{0, false}, Case{1, true}}) {
    SCOPED_TRACE(c.level);
    OpenMission(0, c.level);
    const KillCamera* camera = FindObjectOfType<KillCamera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->lastEnemyOfAnyKind, c.anyLastEnemy);
  }
}

}  // namespace
}  // namespace fs::test
