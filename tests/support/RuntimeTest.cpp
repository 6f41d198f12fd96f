#include "support/RuntimeTest.h"

#include <cmath>

namespace fs::test {

namespace {
RuntimeOptions OptionsFor(const std::filesystem::path& dir) {
  RuntimeOptions o;
  o.dataDirectory = dir;
  o.seed = 1;
  return o;
}
}  // namespace

RuntimeTest::RuntimeTest() : runtime_(std::make_unique<Runtime>(OptionsFor(dir_.path()))) {}

RuntimeTest::~RuntimeTest() = default;

void RuntimeTest::TearDown() { runtime_.reset(); }

void RuntimeTest::Step(double seconds) {
  StepFrames(static_cast<int>(std::llround(seconds / kFrame)));
}

void RuntimeTest::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) runtime_->Frame(kFrame);
}

void RuntimeTest::Restart() {
  runtime_.reset();
  runtime_ = std::make_unique<Runtime>(OptionsFor(dir_.path()));
}

}  // namespace fs::test
