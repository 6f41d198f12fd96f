#pragma once
// A runtime with the scripted input system and the UI system, as the game has them headless.
#include <gtest/gtest.h>

#include <memory>

#include "platform/input/InputSystem.h"
#include "platform/ui/UiSystem.h"
#include "support/RuntimeTest.h"

namespace fs::test {

class UiFixture : public RuntimeTest {
 protected:
  UiFixture()
      : input(runtime().AddSystem(std::make_unique<InputSystem>(false))),
        ui(runtime().AddSystem(std::make_unique<UiSystem>())) {}

  ScriptedInput& script() { return input.scripted(); }
  /// The centre of an object's laid-out rectangle, in window pixels.
  glm::vec2 CentreOf(const RectTransform& rect) {
    ui.Layout();
    return rect.screenRect().center();
  }

  InputSystem& input;
  UiSystem& ui;
};

}  // namespace fs::test
