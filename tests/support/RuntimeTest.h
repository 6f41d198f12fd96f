#pragma once
// The fixture of runtime and game tests: a fresh runtime on the fixed 60 Hz clock, its
// preferences in a temporary directory, stepped frame by frame.
#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime/Runtime.h"
#include "support/TempDir.h"

namespace fs::test {

class RuntimeTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  RuntimeTest();
  ~RuntimeTest() override;
  /// Ends the runtime while the test's own members still exist: teardown callbacks
  /// (OnDisable, OnDestroy) may still write to them.
  void TearDown() override;

  Runtime& runtime() { return *runtime_; }
  const std::filesystem::path& dataDirectory() const { return dir_.path(); }
  /// Runs frames of 1/60 s until `seconds` of real time have passed.
  void Step(double seconds);
  void StepFrames(int frames);
  /// What a restart does with the data directory's files (preferences, the debug log).
  enum class Data { Kept, Emptied };
  /// Drops the runtime and makes a new one on the same data directory (a restart), its
  /// random generator seeded with `seed` as `--seed` would; `Emptied` starts it as a fresh
  /// install.
  void Restart(uint32_t seed = 1, Data data = Data::Kept);

 private:
  TempDir dir_;
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace fs::test
