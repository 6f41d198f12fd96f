/*
 * Owns the runtime of a test and advances it in fixed frames; a restart replaces the runtime but
 * keeps the directory.
 */
#include "support/RuntimeTest.h"

#include <cmath>

namespace fs::test {

namespace {
RuntimeOptions OptionsFor(const std::filesystem::path& dir, uint32_t seed = 1) {
  RuntimeOptions o;
  o.dataDirectory = dir;
  o.seed = seed;
  return o;
}
}  // namespace

RuntimeTest::RuntimeTest() : runtime_(std::make_unique<Runtime>(OptionsFor(dir_.path()))) {}

RuntimeTest::~RuntimeTest() = default;

void RuntimeTest::TearDown() { runtime_.reset(); }

void RuntimeTest::Step(double seconds) {
  // Rounding absorbs the error of the division: 0.5 s gives 30 frames, even if the quotient lands
  // just under 30.
  StepFrames(static_cast<int>(std::llround(seconds / kFrame)));
}

void RuntimeTest::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) runtime_->Frame(kFrame);
}

void RuntimeTest::Restart(uint32_t seed, Data data) {
  // The old runtime must end before its files are deleted or a new one opens them.
  runtime_.reset();
  if (data == Data::Emptied) {
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) std::filesystem::remove_all(entry);
  }
  runtime_ = std::make_unique<Runtime>(OptionsFor(dir_.path(), seed));
}

}  // namespace fs::test
