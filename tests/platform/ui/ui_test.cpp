/*
 * Drives the UI headless by pressing a button by name, clicking at a point, or scripting touches
 * and the mouse. Scripted input takes effect when a frame is stepped, while a draw list can be
 * built directly for a given screen size. Tests compare the calls their listeners recorded, or
 * read rectangles, colours and text from the draw commands. Commands come in drawing order and a
 * button adds two, its face and then its label, which the fixed indexes rely on. Canvas positions
 * count upward, window pixels downward from the top.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/UiFixture.h"

namespace fs::test {
namespace {

class UiTest : public UiFixture {
 protected:
  // A canvas with one button, every listener writing into `calls`.
  Button& MakeButton(std::string name, glm::vec2 position = {0, 0}) {
    if (!canvas) canvas = &CreateCanvas("Canvas");
    Button& b = CreateButton(canvas->transform(), name, name);
    b.rectTransform().anchoredPosition = position;
    b.onClick.AddListener([this, name] { calls.push_back(name + " click"); });
    b.onPointerDown.AddListener([this, name] { calls.push_back(name + " down"); });
    b.onPointerUp.AddListener([this, name] { calls.push_back(name + " up"); });
    return b;
  }

  Canvas* canvas = nullptr;
  std::vector<std::string> calls;
};

TEST_F(UiTest, ButtonPressedByNameAndByTouchCallsTheSameListeners) {
  Button& pause = MakeButton("Pause", {-300, 0});
  MakeButton("Resume", {300, 0});
  StepFrames(1);

  EXPECT_TRUE(ui.PressButton("Pause"));
  // The calls of the press by name become the yardstick for the touch and the mouse below: down,
  // up, then click.
  const std::vector<std::string> byName = calls;
  EXPECT_EQ(byName, (std::vector<std::string>{"Pause down", "Pause up", "Pause click"}));

  calls.clear();
  script().Tap(0, CentreOf(pause.rectTransform()));
  StepFrames(2);
  EXPECT_EQ(calls, byName);

  calls.clear();
  script().MoveMouse(CentreOf(pause.rectTransform()));
  script().HoldMouseButton(0);
  StepFrames(1);
  script().ReleaseMouseButton(0);
  StepFrames(1);
  EXPECT_EQ(calls, byName);

  calls.clear();
  EXPECT_FALSE(ui.PressButton("Nothing"));
  EXPECT_TRUE(calls.empty());
}

TEST_F(UiTest, AFingerThatSlidesOffOrLosesItsButtonDoesNotClick) {
  Button& ok = MakeButton("Ok");
  StepFrames(1);
  const glm::vec2 at = CentreOf(ok.rectTransform());

  script().BeginTouch(3, at);
  StepFrames(1);
  // Moving off and lifting fall into the same frame. The press still ends with an up, but 400
  // pixels to the side is off the button, so no click follows.
  script().MoveTouch(3, at + glm::vec2(400, 0));
  script().EndTouch(3);
  StepFrames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"Ok down", "Ok up"}));

  // Hidden while held: the press is let go, nothing clicks, even when the finger lifts on it.
  calls.clear();
  script().BeginTouch(4, at);
  StepFrames(1);
  ok.gameObject().SetActive(false);
  // The frame while it is hidden is what drops the press. The later lift over the visible button
  // then finds no press to finish, so the count stays at two.
  StepFrames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"Ok down", "Ok up"}));
  ok.gameObject().SetActive(true);
  script().EndTouch(4);
  StepFrames(1);
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(UiTest, AHiddenParentHidesAndDisablesItsButtons) {
  canvas = &CreateCanvas("Canvas");
  Image& panel = CreatePanel(canvas->transform(), "PauseDialogue", {0, 0, 0, 0.5f});
  Button& resume = CreateButton(panel.transform(), "Resume", "Resume");
  int clicks = 0;
  resume.onClick.AddListener([&] { ++clicks; });
  StepFrames(1);
  const glm::vec2 at = CentreOf(resume.rectTransform());
  EXPECT_EQ(ui.BuildDrawList({1280, 720}).commands.size(), 3u);  // panel, face, label

  // Only the parent is switched off; the button itself stays active, yet the name, the click and
  // the tap must all miss it.
  panel.gameObject().SetActive(false);
  EXPECT_FALSE(ui.PressButton("Resume"));
  EXPECT_FALSE(ui.ClickAt(at));
  script().Tap(0, at);
  StepFrames(2);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(ui.BuildDrawList({1280, 720}).commands.empty());

  panel.gameObject().SetActive(true);
  EXPECT_TRUE(ui.PressButton("Resume"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, LockedCoveredOrDisabledButtonsDoNotFire) {
  Button& home = MakeButton("Home");
  StepFrames(1);
  // One way to make Home unpressable and how to undo it. The rows run on the same button and leave
  // their components and panels behind, so an unlock has to lift its own block fully or the later
  // rows fail.
  struct Row {
    const char* what;
    std::function<void()> lock;
    std::function<void()> unlock;
  };
  // Filled in by the lock of its row and used by that row's unlock, so the lock must run first.
  Image* cover = nullptr;
  const Row rows[] = {
      {"not interactable", [&] { home.SetInteractable(false); }, [&] { home.SetInteractable(true); }},
      {"component disabled", [&] { home.SetEnabled(false); }, [&] { home.SetEnabled(true); }},
      {"group not interactable", [&] { home.gameObject().AddComponent<CanvasGroup>().interactable = false; },
       [&] { home.gameObject().GetComponent<CanvasGroup>()->interactable = true; }},
      {"covered by a later sibling",
       [&] { cover = &CreatePanel(canvas->transform(), "Blocker", {0, 0, 0, 0.3f}); },
       [&] { cover->raycastTarget = false; }},
      {"covered by a group that blocks",
       [&] { CreatePanel(canvas->transform(), "Fader", {0, 0, 0, 0.3f}).gameObject().AddComponent<CanvasGroup>(); },
       [&] { FindObject("Fader")->GetComponent<CanvasGroup>()->blocksRaycasts = false; }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    calls.clear();
    r.lock();
    // Pressing by name is refused when something lies over the button, just as a pointer would be.
    EXPECT_FALSE(ui.PressButton("Home"));
    EXPECT_TRUE(calls.empty());
    r.unlock();
    EXPECT_TRUE(ui.PressButton("Home"));
    EXPECT_EQ(calls.back(), "Home click");
  }
}

TEST_F(UiTest, TheTopCanvasTakesThePointerAndDrawsLast) {
  Canvas& hud = CreateCanvas("Hud", 0);
  Canvas& dialog = CreateCanvas("Dialog", 5);
  // Made in the other order than they stack, so the sort order has to decide.
  Button& dialogButton = CreateButton(dialog.transform(), "Top", "Top");
  Button& hudButton = CreateButton(hud.transform(), "Bottom", "Bottom");
  int top = 0, bottom = 0;
  dialogButton.onClick.AddListener([&] { ++top; });
  hudButton.onClick.AddListener([&] { ++bottom; });
  StepFrames(1);

  // The middle of a 1280 x 720 window, where both buttons lie since neither was moved.
  EXPECT_TRUE(ui.ClickAt({640, 360}));
  EXPECT_EQ(top, 1);
  EXPECT_EQ(bottom, 0);
  EXPECT_FALSE(ui.PressButton("Bottom"));  // covered by the dialog's button

  const auto& commands = ui.BuildDrawList({1280, 720}).commands;
  ASSERT_EQ(commands.size(), 4u);
  EXPECT_EQ(commands[1].text, "Bottom");
  EXPECT_EQ(commands[3].text, "Top");
}

TEST_F(UiTest, AnchorsAndTheScalerLayOutAtEveryScreenSize) {
  // One layout and where it must land. Position and size are in canvas units with y up; `min` and
  // `max` are pixels with y down.
  struct Row {
    glm::vec2 screen;
    float match;
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
    glm::vec2 min, max;  // expected window pixels
  };
  // The two scales are 800 / 1280 = 0.625 and 480 / 720 = 0.667; a match of 0.5 takes their
  // geometric mean, about 0.645, so an inset of 20 units becomes about 12.9 pixels.
  const float s = std::sqrt(0.625f * (480.f / 720.f));  // a half-and-half blend at 800x480
  // In the first row the box starts 60 units above the bottom and is 240 high, so its top is at
  // 720 - 60 - 240 = 420 and its bottom at 660. With spread anchors the size is added to the span
  // between them, so -40 on 1280 leaves 1240, 20 off each side.
  const Row rows[] = {
      // bottom-left corner, 60 units in
      {{1280, 720}, 0, {0, 0}, {0, 0}, {0, 0}, {60, 60}, {240, 240}, {60, 420}, {300, 660}},
      {{800, 480}, 0, {0, 0}, {0, 0}, {0, 0}, {60, 60}, {240, 240}, {37.5f, 292.5f}, {187.5f, 442.5f}},
      // top-right corner, 20 units in
      {{1280, 720}, 0, {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {100, 50}, {1160, 20}, {1260, 70}},
      {{800, 480}, 1, {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {100, 50}, {720, 480 - 700 * 2 / 3.f}, {786.667f, 480 - 650 * 2 / 3.f}},
      // stretched with a 20-unit inset
      {{1280, 720}, 0, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {20, 20}, {1260, 700}},
      {{800, 480}, 0.5f, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {20 * s, 20 * s}, {800 - 20 * s, 480 - 20 * s}},
      // centred, 100 units above the middle
      {{1280, 720}, 0, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100}, {200, 64}, {540, 228}, {740, 292}},
      {{800, 480}, 1, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100}, {200, 64}, {333.333f, 152}, {466.667f, 194.667f}},
      // a bar along the bottom, full width
      {{800, 480}, 1, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 90}, {0, 420}, {800, 480}},
  };
  Canvas& c = CreateCanvas("Canvas");
  Image& image = CreateImage(c.transform(), "Box", {1, 1, 1, 1});
  RectTransform& r = image.rectTransform();
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.screen.x << "x" << row.screen.y << " match " << row.match << " anchor "
                                    << row.anchorMin.x << "," << row.anchorMin.y);
    // Each row sets the match and all the layout fields, so nothing carries over on the shared
    // image.
    c.matchWidthOrHeight = row.match;
    r.anchorMin = row.anchorMin;
    r.anchorMax = row.anchorMax;
    r.pivot = row.pivot;
    r.anchoredPosition = row.position;
    r.sizeDelta = row.size;
    const auto& commands = ui.BuildDrawList(row.screen).commands;
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_NEAR(commands[0].min.x, row.min.x, 0.01f);
    EXPECT_NEAR(commands[0].min.y, row.min.y, 0.01f);
    EXPECT_NEAR(commands[0].max.x, row.max.x, 0.01f);
    EXPECT_NEAR(commands[0].max.y, row.max.y, 0.01f);
    // Building the list also lays out, so the rectangle must be exactly the one drawn.
    EXPECT_EQ(r.screenRect().min, commands[0].min);
  }
}

TEST_F(UiTest, AnExpandingCanvasScalesByTheTighterSideSoTheReferenceAlwaysFits) {
  struct Row {
    glm::vec2 screen;
    float scale;
  };
  Canvas& c = CreateCanvas("Canvas");
  c.expand = true;
  c.matchWidthOrHeight = 1;  // ignored while expanding
  // The scale is the smaller of width / 1280 and height / 720. At 1024 x 768 that is min(0.8,
  // 1.067) = 0.8, which leaves 1280 x 960 units: the width fits exactly and the height has room to
  // spare.
  for (const Row row : {Row{{1280, 720}, 1}, Row{{800, 480}, 0.625f}, Row{{2400, 1080}, 1.5f},
                        Row{{1024, 768}, 0.8f}, Row{{2560, 1440}, 2}}) {
    SCOPED_TRACE(testing::Message() << row.screen.x << "x" << row.screen.y);
    EXPECT_FLOAT_EQ(c.ScaleFactorFor(row.screen), row.scale);
    const glm::vec2 units = row.screen / row.scale;
    EXPECT_GE(units.x, 1280 - 1e-3f);
    EXPECT_GE(units.y, 720 - 1e-3f);
  }
}

TEST_F(UiTest, ChildrenFollowTheirParentsScaleAndTurn) {
  Canvas& c = CreateCanvas("Canvas");
  Image& parent = CreateImage(c.transform(), "Parent", {1, 1, 1, 1});
  parent.rectTransform().sizeDelta = {200, 64};
  Image& child = CreateImage(parent.transform(), "Child", {1, 1, 1, 1});
  child.rectTransform().Stretch();

  parent.transform().SetLocalScale({2, 0.5f, 1});
  ui.Layout();
  // The parent's 200 x 64 becomes 400 x 32 around the middle (640, 360), so x runs from 440 to 840
  // and y from 344 to 376, and the stretched child fills it.
  EXPECT_EQ(child.rectTransform().screenRect().min, glm::vec2(440, 344));
  EXPECT_EQ(child.rectTransform().screenRect().max, glm::vec2(840, 376));

  // A marker 100 units above a pivot turned a quarter turn counter-clockwise goes to its left.
  parent.transform().SetLocalScale({1, 1, 1});
  child.rectTransform().Place({0.5f, 0.5f}, {0, 100}, {20, 20});
  parent.transform().SetLocalEulerAngles({0, 0, 90});
  ui.Layout();
  EXPECT_NEAR(child.rectTransform().screenRect().center().x, 540, 1e-3f);
  EXPECT_NEAR(child.rectTransform().screenRect().center().y, 360, 1e-3f);
}

TEST_F(UiTest, DrawListCarriesShapesFillsAlphaAndButtonTints) {
  Canvas& c = CreateCanvas("Canvas");
  c.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
  Image& bar = CreateImage(c.transform(), "Health", {1, 0, 0, 1});
  bar.rectTransform().sizeDelta = {200, 20};
  bar.type = Image::Type::Filled;
  bar.fillAmount = 0.25f;
  Image& dial = CreateImage(c.transform(), "Energy", {0, 1, 0, 1}, Image::Shape::Circle);
  dial.type = Image::Type::Filled;
  dial.fillMethod = Image::FillMethod::Radial360;
  dial.fillAmount = 2;  // clamped
  Button& b = CreateButton(c.transform(), "Reload", "R");
  b.rectTransform().anchoredPosition = {0, -200};
  StepFrames(1);

  // A copy, since the list is built again below. In order: bar, dial, the button's face and its
  // label.
  auto commands = ui.BuildDrawList({1280, 720}).commands;
  ASSERT_EQ(commands.size(), 4u);
  // The bar spans 540 to 740; a fill of 0.25 keeps 50 of its 200 pixels, so it ends at 590. The
  // canvas group's alpha of 0.5 is multiplied into the colour.
  EXPECT_EQ(commands[0].min, glm::vec2(540, 350));
  EXPECT_EQ(commands[0].max, glm::vec2(590, 370));  // a quarter, from the left
  EXPECT_EQ(commands[0].color, glm::vec4(1, 0, 0, 0.5f));
  EXPECT_EQ(commands[1].kind, UiDrawCommand::Kind::Circle);
  EXPECT_EQ(commands[1].fill, UiDrawCommand::Fill::Radial360);
  EXPECT_EQ(commands[1].fillAmount, 1);
  EXPECT_GT(commands[2].rounding, 0);
  const glm::vec4 face = commands[2].color;

  b.SetInteractable(false);
  commands = ui.BuildDrawList({1280, 720}).commands;
  EXPECT_EQ(commands[2].color, face * b.disabledColor);

  b.SetInteractable(true);
  // The touch is left down, so the list that the frame itself built shows the button pressed.
  script().BeginTouch(0, CentreOf(b.rectTransform()));
  StepFrames(1);
  EXPECT_EQ(ui.drawList().commands[2].color, face * b.pressedColor);
}

TEST_F(UiTest, ASliderFollowsTheFingerAndReportsEachNewValue) {
  Canvas& c = CreateCanvas("Canvas");
  Slider& slider = CreateSlider(c.transform(), "Sensitivity", 0, 10, 5);
  slider.SetWholeNumbers(true);
  std::vector<float> values;
  slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });
  StepFrames(1);

  // The handle slides along "Handle Slide Area": the slider's 320 units less 10 each side.
  const UiRect area = slider.handleRect()->transform().parent()->gameObject().GetComponent<RectTransform>()->screenRect();
  const float y = area.center().y;
  // 0.21 of a range of 10 is 2.1, rounded to 2 as the slider takes whole numbers. The last move
  // leaves the bar and passes its end: the finger keeps hold of the slider and the value stops at
  // 10.
  script().BeginTouch(1, {area.min.x + area.size().x * 0.21f, y});
  StepFrames(1);
  script().MoveTouch(1, {area.min.x + area.size().x * 0.8f, y});
  StepFrames(1);
  script().MoveTouch(1, {area.max.x + 300, y - 200});  // past the end, off the bar
  StepFrames(1);
  script().EndTouch(1);
  StepFrames(1);
  EXPECT_EQ(values, (std::vector<float>{2, 8, 10}));
  EXPECT_EQ(slider.value(), 10);
  EXPECT_EQ(slider.handleRect()->anchorMin.x, 1);
  EXPECT_EQ(slider.fillRect()->anchorMax.x, 1);

  slider.SetMaxValue(4);  // the value follows the range
  // 10 no longer fits in 0 to 4, so the value is cut to 4 and the listeners hear of it.
  EXPECT_EQ(slider.value(), 4);
  EXPECT_EQ(values.back(), 4);
  slider.SetValueWithoutNotify(1);
  EXPECT_EQ(values.back(), 4);
  // A silent set skips the listeners but still moves the fill: 1 / 4 = 0.25.
  EXPECT_FLOAT_EQ(slider.fillRect()->anchorMax.x, 0.25f);
}

TEST_F(UiTest, TogglesFlipAndAGroupKeepsOneOn) {
  Canvas& c = CreateCanvas("Canvas");
  ToggleGroup& group = c.gameObject().AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> changes;
  for (int i = 0; i < 3; ++i) {
    const std::string name = "Quality" + std::to_string(i);
    Toggle& t = CreateToggle(c.transform(), name, name, i == 0);
    // Spread over 100, 0 and -100, so that no toggle covers another and blocks its press.
    t.rectTransform().anchoredPosition = {0, 100.f - 100.f * static_cast<float>(i)};
    t.SetGroup(&group);
    t.onValueChanged.AddListener([&changes, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
    toggles.push_back(&t);
  }
  StepFrames(1);

  struct Row {
    const char* press;
    bool allowSwitchOff;
    std::vector<bool> on;
    std::vector<std::string> changes;
  };
  // The rows run in order on the same toggles, so each starts from the state the one before left.
  // When the choice moves, the old toggle reports off before the new one reports on.
  const Row rows[] = {
      {"Quality1", false, {false, true, false}, {"Quality0 off", "Quality1 on"}},
      {"Quality1", false, {false, true, false}, {}},  // the one on stays on
      {"Quality2", false, {false, false, true}, {"Quality1 off", "Quality2 on"}},
      {"Quality2", true, {false, false, false}, {"Quality2 off"}},
      {"Quality0", true, {true, false, false}, {"Quality0 on"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.press);
    changes.clear();
    group.allowSwitchOff = r.allowSwitchOff;
    EXPECT_TRUE(ui.PressButton(r.press));
    for (size_t i = 0; i < toggles.size(); ++i) {
      EXPECT_EQ(toggles[i]->isOn(), r.on[i]) << i;
      EXPECT_EQ(toggles[i]->graphic()->enabled(), r.on[i]) << i;
    }
    EXPECT_EQ(changes, r.changes);
  }
}

TEST_F(UiTest, BestFitShrinksTextToItsBox) {
  Canvas& c = CreateCanvas("Canvas");
  Text& t = CreateText(c.transform(), "Title", "MISSION COMPLETE", 60);
  t.rectTransform().sizeDelta = {300, 80};
  EXPECT_EQ(ui.BuildDrawList({1280, 720}).commands[0].fontSize, 60);
  t.bestFit = true;
  t.maxSize = 60;
  const float fitted = ui.BuildDrawList({1280, 720}).commands[0].fontSize;
  EXPECT_LT(fitted, 60);
  // At 1280 x 720 a canvas unit is one pixel, so the drawn size can be measured against the box's
  // 300 units.
  EXPECT_LE(Text::Measure(t.text, fitted).x, 300);
  // Twice the screen, twice the pixels: the fit is made in canvas units.
  EXPECT_EQ(ui.BuildDrawList({2560, 1440}).commands[0].fontSize, 2 * fitted);
}

}  // namespace
}  // namespace fs::test
