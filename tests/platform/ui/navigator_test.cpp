#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Slider.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiNavigator.h"
#include "platform/ui/Widgets.h"

namespace fs::test {
namespace {

// A 2 x 2 grid of buttons (A B over C D) on a canvas, the navigator after the UI system as
// the game installs it.
class NavigatorTest : public UiFixture {
 protected:
  NavigatorTest() : nav(runtime().AddSystem(std::make_unique<UiNavigator>())) {
    canvas = &CreateCanvas("Menu");
    const std::pair<const char*, glm::vec2> grid[] = {{"A", {-200, 150}}, {"B", {200, 150}}, {"C", {-200, -150}}, {"D", {200, -150}}};
    for (const auto& [name, at] : grid) Add(canvas->transform(), name, at);
    StepFrames(1);
  }

  Button& Add(Transform& parent, std::string name, glm::vec2 at) {
    Button& b = CreateButton(parent, name, name);
    b.rectTransform().anchoredPosition = at;
    b.onClick.AddListener([this, name] { clicks.push_back(name); });
    return b;
  }
  std::string Focused() const { return nav.focused() ? nav.focused()->gameObject().name() : ""; }
  void Key(KeyCode key) {
    script().TapKey(key);
    StepFrames(2);
  }
  void Pad(PadButton button) {
    script().SetPadButton(button, true);
    StepFrames(1);
    script().SetPadButton(button, false);
    StepFrames(1);
  }

  UiNavigator& nav;
  Canvas* canvas = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(NavigatorTest, KeysThePadsButtonsAndItsStickWalkTheGridAndPress) {
  struct Device {
    const char* name;
    std::function<void(int)> move;  // 0 left, 1 right, 2 up, 3 down
    std::function<void()> press;
  };
  const Device devices[] = {
      {"keyboard",
       [&](int d) { Key(std::array{KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow, KeyCode::DownArrow}[d]); },
       [&] { Key(KeyCode::Return); }},
      {"d-pad",
       [&](int d) { Pad(std::array{PadButton::DpadLeft, PadButton::DpadRight, PadButton::DpadUp, PadButton::DpadDown}[d]); },
       [&] { Pad(PadButton::A); }},
      {"left stick",
       [&](int d) {
         const PadAxis axis = d < 2 ? PadAxis::LeftX : PadAxis::LeftY;
         script().SetPadAxis(axis, std::array{-0.9f, 0.9f, 0.9f, -0.9f}[d]);
         StepFrames(1);
         script().SetPadAxis(axis, 0);
         StepFrames(1);
       },
       [&] { Pad(PadButton::A); }},
  };
  for (const Device& device : devices) {
    SCOPED_TRACE(device.name);
    clicks.clear();
    // The first move shows the focus where a reader starts, without moving or pressing.
    device.move(1);
    EXPECT_EQ(Focused(), "A");
    EXPECT_TRUE(nav.ringShown());
    device.move(1);
    EXPECT_EQ(Focused(), "B");
    device.move(1);  // nothing further right: stays
    EXPECT_EQ(Focused(), "B");
    device.move(3);
    EXPECT_EQ(Focused(), "D");
    device.move(0);
    EXPECT_EQ(Focused(), "C");
    device.move(2);
    EXPECT_EQ(Focused(), "A");
    EXPECT_TRUE(clicks.empty());
    device.press();
    EXPECT_EQ(clicks, std::vector<std::string>{"A"});
    // The mouse takes over: the ring goes, the focus waits for the next key.
    script().MoveMouseBy({5, 0});
    StepFrames(1);
    EXPECT_FALSE(nav.ringShown());
  }
}

TEST_F(NavigatorTest, TheRingIsDrawnLastAroundTheFocusAndEnterFirstShowsIt) {
  Key(KeyCode::Return);  // nothing in focus yet: shows it, presses nothing
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(Focused(), "A");
  const auto& commands = ui.BuildDrawList({1280, 720}).commands;
  ASSERT_FALSE(commands.empty());
  EXPECT_EQ(commands.back().kind, UiDrawCommand::Kind::RectOutline);
  const UiRect a = nav.focused()->rectTransform().screenRect();
  EXPECT_LT(commands.back().min.x, a.min.x);
  EXPECT_GT(commands.back().max.x, a.max.x);
}

TEST_F(NavigatorTest, ADialogueTakesTheFocusAndWhatItCoversNeverFires) {
  Key(KeyCode::RightArrow);
  Key(KeyCode::RightArrow);
  ASSERT_EQ(Focused(), "B");
  Canvas& dialog = CreateCanvas("Dialog", 5);
  CreatePanel(dialog.transform(), "Shade", {0, 0, 0, 0.6f}).rectTransform().anchorMin = glm::vec2(0);
  FindObject("Shade")->GetComponent<RectTransform>()->anchorMax = glm::vec2(1);
  Add(dialog.transform(), "OK", {0, 0});
  StepFrames(1);
  EXPECT_EQ(Focused(), "OK");
  for (KeyCode k : {KeyCode::LeftArrow, KeyCode::UpArrow, KeyCode::RightArrow, KeyCode::DownArrow}) {
    Key(k);
    EXPECT_EQ(Focused(), "OK");
  }
  Key(KeyCode::Return);
  EXPECT_EQ(clicks, std::vector<std::string>{"OK"});
}

TEST_F(NavigatorTest, AButtonThatLocksItselfWhenPressedPassesTheFocusAlongItsRow) {
  // "I Accept" turns into "Accepted" and takes no more presses: the focus goes to the button
  // beside it, not back to the top of the dialogue.
  Button& a = *FindObject("A")->GetComponent<Button>();
  a.onClick.AddListener([&a] { a.SetInteractable(false); });
  Key(KeyCode::Return);
  Key(KeyCode::Return);
  ASSERT_EQ(clicks, std::vector<std::string>{"A"});
  EXPECT_EQ(Focused(), "B");
  Key(KeyCode::Return);
  EXPECT_EQ(clicks, (std::vector<std::string>{"A", "B"}));
}

TEST_F(NavigatorTest, InPlayTheKeysAreTheGamesAndHeldDirectionsRepeat) {
  input.SetPointerCaptureWanted(true);
  Key(KeyCode::RightArrow);
  Key(KeyCode::Return);
  EXPECT_EQ(Focused(), "");
  EXPECT_TRUE(clicks.empty());
  input.SetPointerCaptureWanted(false);

  // A row of five: a held arrow moves once, then again after the delay, then at the interval.
  for (int i = 0; i < 5; ++i) Add(canvas->transform(), "R" + std::to_string(i), {-400.f + 200.f * i, 300});
  StepFrames(1);
  Key(KeyCode::UpArrow);  // shows the focus on R0, the top left
  ASSERT_EQ(Focused(), "R0");
  script().HoldKey(KeyCode::RightArrow);
  StepFrames(1);
  EXPECT_EQ(Focused(), "R1");
  Step(UiNavigator::kRepeatDelay - 0.05);
  EXPECT_EQ(Focused(), "R1");
  Step(0.05 + UiNavigator::kRepeatInterval + 0.01);
  EXPECT_EQ(Focused(), "R3");
  script().ReleaseKey(KeyCode::RightArrow);
  StepFrames(1);
}

TEST_F(NavigatorTest, AFocusedSliderStepsWithLeftAndRight) {
  Slider& volume = CreateSlider(canvas->transform(), "Volume", 0, 1, 0.5f);
  volume.rectTransform().anchoredPosition = {0, 300};
  StepFrames(1);
  Key(KeyCode::DownArrow);
  ASSERT_EQ(Focused(), "Volume");
  Key(KeyCode::RightArrow);
  EXPECT_NEAR(volume.value(), 0.6f, 1e-5);
  Key(KeyCode::LeftArrow);
  Key(KeyCode::LeftArrow);
  EXPECT_NEAR(volume.value(), 0.4f, 1e-5);
  EXPECT_EQ(Focused(), "Volume");
}

}  // namespace
}  // namespace fs::test
