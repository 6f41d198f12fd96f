#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace fs::test {
namespace {

namespace stdfs = std::filesystem;

// A program of that name on PATH, or empty.
stdfs::path OnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (!folder.empty() && access((stdfs::path(folder) / name).c_str(), X_OK) == 0) return stdfs::path(folder) / name;
  }
  return {};
}

// This build, installed by `cmake --install` into a fresh prefix, and played from a folder that
// has nothing to do with the prefix or the source tree, with its own data directory.
class InstalledGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const ProgramRun install =
        RunProgram({FS_CMAKE_COMMAND, "--install", FS_BUILD_DIR, "--prefix", prefix_.path().string()}, elsewhere_.path());
    ASSERT_EQ(install.status, 0) << install.out << install.err;
  }

  ProgramRun Play(std::vector<std::string> args) const {
    args.insert(args.begin(), {(prefix_.path() / "bin" / "fieldstrike").string(), "--data-dir", data_.path().string()});
    return RunProgram(args, elsewhere_.path());
  }

  // The prefix as the program sees itself (its own path comes with symbolic links resolved).
  stdfs::path Prefix() const { return stdfs::canonical(prefix_.path()); }

  TempDir prefix_;
  TempDir elsewhere_;
  TempDir data_;
};

TEST_F(InstalledGameTest, LaysOutTheProgramItsDataAMenuEntryAndAnIcon) {
  for (const char* part : {"bin/fieldstrike", "share/applications/fieldstrike.desktop",
                           "share/icons/hicolor/48x48/apps/fieldstrike.png",
                           "share/icons/hicolor/256x256/apps/fieldstrike.png"}) {
    EXPECT_TRUE(stdfs::is_regular_file(Prefix() / part)) << part;
  }
  // Every data file the build carries beside its programs, and as real copies: nothing in the
  // prefix may lead back to the build or the source tree.
  const stdfs::path built = stdfs::path(FS_BUILD_DIR) / "assets";
  int files = 0;
  for (const auto& entry : stdfs::recursive_directory_iterator(built)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    const stdfs::path installed = Prefix() / "share" / "fieldstrike" / stdfs::relative(entry.path(), built);
    EXPECT_TRUE(stdfs::is_regular_file(installed)) << installed;
  }
  EXPECT_GT(files, 0);
  for (const auto& entry : stdfs::recursive_directory_iterator(Prefix())) {
    EXPECT_FALSE(entry.is_symlink()) << entry.path();
  }
}

TEST_F(InstalledGameTest, PlaysFromAnUnrelatedFolderOnItsOwnData) {
  ProgramRun run = Play({"--headless", "--frames", "60", "--report", "-"});
  ASSERT_EQ(run.status, 0) << run.err;
  nlohmann::json report = nlohmann::json::parse(run.out);
  EXPECT_EQ(report["frames"], 60);
  EXPECT_FALSE(report["scenes"].empty()) << report.dump();
  // A mission reads the level and gun tables too.
  run = Play({"--headless", "--scene", "GamePlay", "--mode", "0", "--level", "0", "--frames", "60", "--report", "-"});
  ASSERT_EQ(run.status, 0) << run.err;
  report = nlohmann::json::parse(run.out);
  EXPECT_EQ(report["active_scene"], "GamePlay") << report.dump();
}

TEST_F(InstalledGameTest, WithoutItsDataItStopsAndNamesTheFoldersTried) {
  // Moving the prefix's data away must not send the program to any other copy (the source
  // tree's included): it stops, says where it looked, and --assets finds the moved folder.
  const stdfs::path moved = Prefix() / "moved-data";
  stdfs::rename(Prefix() / "share" / "fieldstrike", moved);
  ProgramRun run = Play({"--headless", "--frames", "60"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find((Prefix() / "bin" / "assets").string() + ": not there"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find((Prefix() / "share" / "fieldstrike").string() + ": not there"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("--assets DIR"), std::string::npos) << run.err;

  run = Play({"--assets", moved.string(), "--headless", "--frames", "60", "--report", "-"});
  EXPECT_EQ(run.status, 0) << run.err;
}

TEST_F(InstalledGameTest, MenuEntryPassesTheDesktopFileValidator) {
  const stdfs::path validator = OnPath("desktop-file-validate");
  if (validator.empty()) GTEST_SKIP() << "desktop-file-validate is not installed (package desktop-file-utils)";
  const ProgramRun run = RunProgram({validator.string(), (Prefix() / "share/applications/fieldstrike.desktop").string()},
                                    elsewhere_.path());
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_EQ(run.out + run.err, "");
}

TEST(AssetsOptionTest, ABadFolderStopsWithExitTwoAndSaysWhy) {
  struct Row {
    const char* name;
    std::vector<std::string> parts;  // made inside the named folder; empty: no folder at all
    bool file;                       // a plain file stands in its place
    std::string fault;
  };
  const Row rows[] = {
      {"missing", {}, false, "not there"},
      {"a file", {}, true, "not a folder"},
      {"no levels", {"config", "i18n"}, false, "no levels/ in it"},
      {"empty", {"."}, false, "no config/ in it"},
  };
  for (const Row& r : rows) {
    const TempDir where;
    const TempDir data;
    // Named relatively: the message gives the folder it resolved to.
    const std::string name = "my-assets";
    for (const std::string& part : r.parts) stdfs::create_directories(where.path() / name / part);
    if (r.file) std::ofstream(where.path() / name) << "not a folder";
    const ProgramRun run =
        RunProgram({FS_PROGRAM, "--assets", name, "--data-dir", data.path().string(), "--headless", "--frames", "1"},
                   where.path());
    EXPECT_EQ(run.status, 2) << r.name;
    const std::string expected = (stdfs::canonical(where.path()) / name).string() + ": " + r.fault;
    EXPECT_NE(run.err.find("--assets: no asset folder"), std::string::npos) << r.name << ": " << run.err;
    EXPECT_NE(run.err.find(expected), std::string::npos) << r.name << ": " << run.err;
  }
}

}  // namespace
}  // namespace fs::test
