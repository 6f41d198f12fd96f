// A character model that is broken or missing costs the game nothing but its looks: the
// prefabs fall back to their primitive bodies, one line names the file, and the same seed
// plays the same fight, kill for kill, as with the models.
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace fs::test {
namespace {

namespace stdfs = std::filesystem;

nlohmann::json Report(const stdfs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(ModelFallback, ABrokenOrMissingCharacterModelPlaysTheSameFightOnPrimitiveBodies) {
  const stdfs::path built = stdfs::path(FS_BUILD_DIR) / "assets";
  const TempDir spoilt;
  stdfs::copy(built, spoilt.path() / "assets", stdfs::copy_options::recursive);
  // The zombie cut short as an interrupted copy leaves it; the civilian gone.
  {
    std::ifstream in(built / "models" / "zombie.glb", std::ios::binary);
    const std::string glb((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(glb.size(), 10000u);
    std::ofstream(spoilt.path() / "assets" / "models" / "zombie.glb", std::ios::binary) << glb.substr(0, glb.size() / 3);
  }
  stdfs::remove(spoilt.path() / "assets" / "models" / "civilian.glb");

  struct Case {
    const char* mode;
    const char* model;  // the figure the mode's characters lack
  };
  for (const Case& c : {Case{"4", "zombie"}, Case{"3", "civilian"}}) {
    SCOPED_TRACE(c.model);
    nlohmann::json stats[2];
    for (int spoiltRun = 0; spoiltRun < 2; ++spoiltRun) {
      const TempDir data;
      const stdfs::path report = data.path() / "report.json";
      std::vector<std::string> args = {FS_PROGRAM, "--headless", "--data-dir", data.path().string(), "--scene",
                                       "FreeZombieMode", "--mode", c.mode, "--autoplay", "--seconds", "30",
                                       "--report", report.string(), "--trace"};
      if (spoiltRun) args.insert(args.end(), {"--assets", (spoilt.path() / "assets").string()});
      const ProgramRun run = RunProgram(args, data.path());
      ASSERT_EQ(run.status, 0) << run.err.substr(0, 2000);
      const std::string line = std::string("model ") + c.model + ":";
      EXPECT_EQ(Count(run.err, line), spoiltRun ? 1 : 0) << "one line names the file";
      stats[spoiltRun] = Report(report).value("modeStats", nlohmann::json());
    }
    ASSERT_TRUE(stats[0].is_object());
    EXPECT_GT(stats[0].value("killCount", 0), 0);
    EXPECT_EQ(stats[1], stats[0]) << "the same fight on primitive bodies";
  }
}

}  // namespace
}  // namespace fs::test
