/*
 * Runs the whole App inside the test process and checks the exit status it returns: 2 when the
 * start is refused, 1 when the report fails to be written, 0 on success. RunProgram resets the
 * session, parses the arguments and runs, with a temporary folder as the data directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/App.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

namespace fs::test {
namespace {

// Runs the program headless on `dataDir` as the command line would; returns its exit status.
int RunProgram(const std::filesystem::path& dataDir, std::vector<std::string> args) {
  ResetSession();
  args.insert(args.end(), {"--headless", "--data-dir", dataDir.string()});
  const ParsedCommandLine parsed = ParseCommandLine(args);
  // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
  // function returning int.
  EXPECT_EQ(parsed.error, "");
  return App(parsed.options).Run();
}

TEST(ExitStatusTest, AReportThatCannotBeOpenedStopsTheProgramBeforeTheRun) {
  TempDir dir;
  // One path has missing parent folders and the other is itself a folder, so neither can be opened
  // as a file.
  const std::string unwritable[] = {(dir.path() / "no" / "such" / "folder" / "r.json").string(), dir.path().string()};
  for (const std::string& report : unwritable) {
    EXPECT_EQ(RunProgram(dir.path(), {"--frames", "600", "--report", report}), 2) << report;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "prefs.sqlite")) << report << ": the run was started";
  }
}

TEST(ExitStatusTest, AReportThatCannotBeWrittenFailsTheRun) {
  TempDir dir;
  // Linux lets /dev/full be opened but fails writes to it with "no space", which gets past the
  // opening check and yields 1, not 2.
  ASSERT_TRUE(std::filesystem::exists("/dev/full"));
  testing::internal::CaptureStderr();
  const int status = RunProgram(dir.path(), {"--frames", "5", "--report", "/dev/full"});
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  EXPECT_NE(err.find("cannot write the report /dev/full"), std::string::npos) << err;
}

TEST(ExitStatusTest, AWrittenReportReplacesTheOldOneWhole) {
  TempDir dir;
  const auto report = dir.path() / "r.json";
  // The old content is far longer than a report for five frames; without truncation the leftover
  // text would break the JSON parse below.
  std::ofstream(report) << std::string(100000, 'x');
  ASSERT_EQ(RunProgram(dir.path(), {"--frames", "5", "--report", report.string()}), 0);
  std::ifstream in(report);
  EXPECT_EQ(nlohmann::json::parse(in)["frames"], 5);
}

TEST(ExitStatusTest, AGunTheTableDoesNotHaveIsRefused) {
  TempDir dir;
  testing::internal::CaptureStderr();
  // Gun 11 has to pass the parser, as RunProgram expects no parse error; the refusal comes from
  // App.
  const int status = RunProgram(dir.path(), {"--frames", "5", "--gun", "11"});
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 2);
  EXPECT_NE(err.find("--gun: 11 is not a gun (0 to 10)"), std::string::npos) << err;
  EXPECT_EQ(RunProgram(dir.path(), {"--frames", "5", "--gun", "10"}), 0);
}

}  // namespace
}  // namespace fs::test
