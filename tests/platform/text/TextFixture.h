#pragma once
// One shaper for a whole test program: opening the fonts is the slow part, and every test
// works on its own strings.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "platform/text/TextShaper.h"

namespace fs::test {

class TextTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!shaper_) shaper_ = std::make_unique<TextShaper>();
  }
  static TextShaper& shaper() { return *shaper_; }

  /// The index of the face whose file is `fileName`.
  static int FontNamed(std::string_view fileName) {
    for (int i = 0; i < shaper().fonts().size(); ++i) {
      if (shaper().fonts().font(i).path().filename() == fileName) return i;
    }
    ADD_FAILURE() << "no face " << fileName;
    return -1;
  }

 private:
  static inline std::unique_ptr<TextShaper> shaper_;
};

}  // namespace fs::test
