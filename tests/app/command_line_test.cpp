/*
 * Pins down how ParseCommandLine turns a list of arguments into either options or an error
 * message. An accepted list leaves the error empty, and the parsed values are then compared one by
 * one. Refused lists sit in tables, where each row pairs the arguments with text the message must
 * contain, so wording outside that text can change freely. The tests share no state and can run in
 * any order.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace fs::test {
namespace {

TEST(CommandLineTest, GoodOptionsAreRead) {
  // The list starts with an option, not with a program name. The lone "-" after --report must be
  // taken as its value although it begins with a dash.
  const auto p = ParseCommandLine({"--headless", "--frames", "10", "--report", "-", "--scene", "GamePlay", "--mode",
                                   "2", "--level", "23", "--seed", "9", "--width", "800", "--height", "480",
                                   "--seconds", "2.5", "--fullscreen", "--script", "moves.txt", "--assets", "my-levels",
                                   "--quality", "High"});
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
  EXPECT_EQ(p.options.fullscreen, true);
  EXPECT_EQ(p.options.script, "moves.txt");
  EXPECT_EQ(p.options.assetDirectory, "my-levels");
  EXPECT_EQ(p.options.quality, RenderQuality::High);
}

TEST(CommandLineTest, BadInputNamesTheOption) {
  struct Row {
    std::vector<std::string> args;
    std::string mentions;
  };
  // Rows with a single argument cover an option whose value is missing because the list ends
  // there.
  const Row rows[] = {
      {{"--bogus"}, "--bogus"},       {{"--frames"}, "--frames"},       {{"--frames", "ten"}, "ten"},
      {{"--frames", "0"}, "--frames"}, {{"--seconds", "-1"}, "--seconds"}, {{"--mode", "7"}, "--mode"},
      {{"--level", "x"}, "--level"},   {{"--width", "5"}, "--width"},    {{"--report"}, "--report"},
      {{"--seed", "-3"}, "--seed"},    {{"--script"}, "--script"},      {{"--assets"}, "--assets"},
      {{"--quality"}, "--quality"},    {{"--quality", "ultra"}, "'ultra' is not low, medium or high"},
  };
  for (const Row& r : rows) {
    const auto p = ParseCommandLine(r.args);
    // An empty error contains none of these texts, so a row that is wrongly accepted fails here
    // too.
    EXPECT_NE(p.error.find(r.mentions), std::string::npos) << r.args[0] << ": " << p.error;
  }
}

TEST(CommandLineTest, NumbersOutsideTheirRangesAreRefused) {
  struct Row {
    std::vector<std::string> args;
    std::string mentions;
  };
  // Some rows are forms that common number readers accept, such as "inf", "nan", "0x10" and a
  // leading space, so they need refusing on purpose. Others sit just past a limit: 2147483648 is
  // one more than a 32-bit int holds, and 4294967296 is one more than a 32-bit unsigned seed
  // holds.
  const Row rows[] = {
      {{"--seconds", "inf"}, "--seconds: 'inf'"},
      {{"--seconds", "infinity"}, "--seconds: 'infinity'"},
      {{"--seconds", "1e400"}, "--seconds: '1e400'"},
      {{"--seconds", "nan"}, "--seconds: 'nan'"},
      {{"--seconds", "-0.5"}, "--seconds: '-0.5'"},
      {{"--seconds", "0"}, "--seconds: '0'"},
      {{"--seconds", "1e9"}, "up to 1000000"},
      {{"--seconds", "0x10"}, "--seconds: '0x10'"},
      {{"--seconds", " 5"}, "--seconds: ' 5'"},
      {{"--frames", "9223372036854775807"}, "up to 60000000"},
      {{"--frames", "99999999999999999999"}, "--frames"},
      {{"--frames", "1e3"}, "--frames"},
      {{"--level", "25"}, "--level: '25' is not a level (0 to 24)"},
      {{"--level", "2147483647"}, "--level: '2147483647'"},
      {{"--level", "2147483648"}, "--level"},
      {{"--level", "-1"}, "--level"},
      {{"--mode", "-1"}, "--mode"},
      {{"--mode", "2147483647"}, "--mode: '2147483647' is not a mode"},
      {{"--gun", "-1"}, "--gun"},
      {{"--gun", "2147483648"}, "--gun"},
      {{"--width", "100000"}, "--width"},
      {{"--height", "1e3"}, "--height"},
      {{"--seed", "4294967296"}, "--seed"},
      {{"--lang", "Klingon"}, "--lang: no language named 'Klingon' (Spanish, French, Chinese"},
      {{"--lang", "korean"}, "English)"},
  };
  for (const Row& r : rows) {
    const auto p = ParseCommandLine(r.args);
    // Printing args[1] relies on each row in this table having two arguments.
    EXPECT_NE(p.error.find(r.mentions), std::string::npos) << r.args[0] << " " << r.args[1] << ": " << p.error;
  }
}

TEST(CommandLineTest, TheEndsOfEachRangeAreAccepted) {
  // These are the largest accepted values; level 25 and mode 7, one step further, are refused in
  // the tables above.
  const auto p = ParseCommandLine({"--seconds", "1000000", "--frames", "60000000", "--level", "24", "--mode", "6",
                                   "--gun", "10", "--seed", "4294967295", "--lang", "Korean"});
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.options.seconds, 1e6);
  EXPECT_EQ(p.options.frames, 60000000);
  EXPECT_EQ(p.options.level, 24);
  EXPECT_EQ(p.options.seed, 4294967295u);
  EXPECT_EQ(p.options.language, "Korean");
  // The comparison is exact: 1e-3 has no finite binary form, so a value rounded through float on
  // the way would not match.
  EXPECT_EQ(ParseCommandLine({"--seconds", "1e-3"}).options.seconds, 1e-3);
}

}  // namespace
}  // namespace fs::test
