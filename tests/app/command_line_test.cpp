#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace fs::test {
namespace {

TEST(CommandLineTest, GoodOptionsAreRead) {
  const auto p = ParseCommandLine({"--headless", "--frames", "10", "--report", "-", "--scene", "GamePlay", "--mode",
                                   "2", "--level", "23", "--seed", "9", "--width", "800", "--height", "480",
                                   "--seconds", "2.5", "--fullscreen", "--script", "moves.txt", "--assets", "my-levels"});
  ASSERT_EQ(p.error, "");
  EXPECT_TRUE(p.options.headless);
  EXPECT_EQ(p.options.frames, 10);
  EXPECT_EQ(p.options.report, "-");
  EXPECT_EQ(p.options.scene, "GamePlay");
  EXPECT_EQ(p.options.mode, 2);
  EXPECT_EQ(p.options.level, 23);
  EXPECT_EQ(p.options.seed, 9u);
  EXPECT_EQ(p.options.width, 800);
  EXPECT_EQ(p.options.seconds, 2.5);
  EXPECT_TRUE(p.options.fullscreen);
  EXPECT_EQ(p.options.script, "moves.txt");
  EXPECT_EQ(p.options.assetDirectory, "my-levels");
}

TEST(CommandLineTest, BadInputNamesTheOption) {
  struct Row {
    std::vector<std::string> args;
    std::string mentions;
  };
  const Row rows[] = {
      {{"--bogus"}, "--bogus"},       {{"--frames"}, "--frames"},       {{"--frames", "ten"}, "ten"},
      {{"--frames", "0"}, "--frames"}, {{"--seconds", "-1"}, "--seconds"}, {{"--mode", "7"}, "--mode"},
      {{"--level", "x"}, "--level"},   {{"--width", "5"}, "--width"},    {{"--report"}, "--report"},
      {{"--seed", "-3"}, "--seed"},    {{"--script"}, "--script"},      {{"--assets"}, "--assets"},
  };
  for (const Row& r : rows) {
    const auto p = ParseCommandLine(r.args);
    EXPECT_NE(p.error.find(r.mentions), std::string::npos) << r.args[0] << ": " << p.error;
  }
}

}  // namespace
}  // namespace fs::test
