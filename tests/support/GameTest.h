#pragma once
// The fixture of game tests: a fresh runtime on the fixed clock with the facilities the game
// itself installs when headless (physics, navigation, animation, input, UI, the recording audio
// device ...), preferences in a temporary directory.
#include "app/App.h"
#include "support/RuntimeTest.h"

namespace fs::test {

class GameTest : public RuntimeTest {
 protected:
  GameTest() {
    AppOptions options;
    options.headless = true;
    InstallFacilities(runtime(), options);
  }
};

}  // namespace fs::test
