#pragma once
// The fixture of the front-end tests: the game's runtime with the menu scene loaded, and
// presses by button name through the path a finger takes.
#include <string_view>

#include "core/Constants.h"
#include "frontend/MainMenu_ViewPresenter.h"
#include "frontend/MenuManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UiSystem.h"
#include "services/RemoteValues.h"
#include "support/GameTest.h"

namespace fs::test {

class MenuTest : public GameTest {
 protected:
  MenuTest() {
    RemoteValues::ResetForTests();
    MainMenu_ViewPresenter::isAd = false;
  }
  ~MenuTest() override { MainMenu_ViewPresenter::isAd = false; }

  /// Loads the menu and runs its first frames (Start of every panel shown).
  void OpenMenu(const char* scene = "MainMenu") {
    Load(scene);
    StepFrames(2);
  }
  bool Press(std::string_view name) { return runtime().GetSystem<UiSystem>()->PressButton(name); }
  MenuManager& menu() { return *MenuManager::Instance; }
  /// True when an object of this name is active in the hierarchy.
  static bool Shown(std::string_view name) { return FindObject(name) != nullptr; }
  template <class T>
  static bool Shown(const Ref<T>& component) {
    return component && component->gameObject().activeInHierarchy();
  }
  static bool Shown(const Ref<SceneObject>& object) { return object && object->activeInHierarchy(); }
  /// Gives consent as a player would and leaves the title panel free to press.
  void Consent() {
    ASSERT_TRUE(Press("AcceptButton"));
    ASSERT_TRUE(Press("OkButton"));
    if (Shown("CountryPopup")) {
      ASSERT_TRUE(Press("Country_0"));
    }
    StepFrames(1);
  }
};

}  // namespace fs::test
