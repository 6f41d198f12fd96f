/*
 * Checks how the game finds its assets: which folders are proposed for a program's location, which
 * of them is accepted, and what is reported about the rejected ones. The search test builds real
 * folder trees in a temporary directory, runs the search over them and compares both the folder
 * taken and the fault noted per candidate. The last test runs the real lookup, so it depends on
 * the build having put the assets beside the test program.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "platform/data/AssetFolder.h"
#include "support/TempDir.h"

namespace fs::test {
namespace {

namespace stdfs = std::filesystem;

// Lays out an asset folder with only the listed parts of the layout.
void MakeAssetFolder(const stdfs::path& folder, const std::vector<std::string>& parts) {
  stdfs::create_directories(folder);
  for (const std::string& part : parts) stdfs::create_directories(folder / part);
}

TEST(AssetFolderTest, LooksBesideTheProgramThenInItsPrefix) {
  const auto candidates = AssetFolderCandidates("/opt/game/bin");
  ASSERT_EQ(candidates.size(), 2u);
  EXPECT_EQ(candidates[0], stdfs::path("/opt/game/bin/assets"));
  EXPECT_EQ(candidates[1], stdfs::path("/opt/game/share/fieldstrike"));
  // An unknown program folder proposes nothing, rather than a relative path that would depend on
  // the working directory.
  EXPECT_TRUE(AssetFolderCandidates({}).empty());
}

TEST(AssetFolderTest, TakesTheFirstWholeFolderAndSaysWhyOthersWerePassedOver) {
  // There is one fault entry per candidate tried, not per candidate given: the first row has two
  // layouts but one entry, because the search stops at the first whole folder.
  struct Row {
    const char* name;
    std::vector<std::vector<std::string>> layouts;  // per candidate; {} for no folder at all
    bool besideFile;          // the first candidate is a plain file
    int found;                // index of the candidate taken, -1 for none
    std::vector<std::string> faults;
  };
  const Row rows[] = {
      {"both whole: the one beside the program wins", {{"config", "i18n", "levels"}, {"config", "i18n", "levels"}},
       false, 0, {""}},
      {"a partial copy beside the program is passed over", {{"config", "levels"}, {"config", "i18n", "levels"}},
       false, 1, {"no i18n/ in it", ""}},
      {"none at all", {{}, {}}, false, -1, {"not there", "not there"}},
      {"a file in the way, a prefix without levels", {{}, {"config", "i18n"}}, true, -1,
       {"not a folder", "no levels/ in it"}},
  };
  for (const Row& r : rows) {
    const TempDir dir;
    std::vector<stdfs::path> candidates;
    for (size_t i = 0; i < r.layouts.size(); ++i) {
      candidates.push_back(dir.path() / ("candidate" + std::to_string(i)));
      if (!r.layouts[i].empty()) MakeAssetFolder(candidates.back(), r.layouts[i]);
    }
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // search. This needs an empty first layout, or a folder would already hold that path.
    if (r.besideFile) std::ofstream(candidates[0]) << "not a folder";
    const AssetFolderSearch search = FindAssetFolder(candidates);
    EXPECT_EQ(search.found, r.found < 0 ? stdfs::path() : candidates[size_t(r.found)]) << r.name;
    // Fatal on a mismatch, since the loop below indexes tried by the expected count.
    ASSERT_EQ(search.tried.size(), r.faults.size()) << r.name;
    for (size_t i = 0; i < r.faults.size(); ++i) {
      EXPECT_EQ(search.tried[i].folder, candidates[i]) << r.name;
      EXPECT_EQ(search.tried[i].fault, r.faults[i]) << r.name;
    }
    if (r.found < 0) {
      const std::string text = search.Explain();
      for (size_t i = 0; i < r.faults.size(); ++i) {
        EXPECT_NE(text.find(candidates[i].string() + ": " + r.faults[i]), std::string::npos) << r.name << "\n" << text;
      }
    }
  }
}

TEST(AssetFolderTest, TestProgramsFindTheBuildsCopyBesideThem) {
  // The test programs use the game's own lookup: the build copies assets/ beside its programs.
  const stdfs::path folder = ExecutableFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(AssetFolder(), folder / "assets");
  EXPECT_TRUE(stdfs::is_regular_file(AssetFolder() / "config" / "services.json"));
}

}  // namespace
}  // namespace fs::test
