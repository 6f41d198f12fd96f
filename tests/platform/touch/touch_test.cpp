/*
 * Drives the on-screen joystick, look pad and buttons with scripted fingers and a mouse, and reads
 * the outcome through Input's axes and named buttons. Cases create controls on the fixture's
 * canvas and step a frame before they use screen positions. From then on they script an event,
 * step a frame and read, since a scripted event is seen only in the next frame. Window y runs down
 * while the axes run up, so vertical signs flip.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/touch/TouchButton.h"
#include "platform/touch/TouchJoystick.h"
#include "platform/touch/TouchLookPad.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/Widgets.h"

namespace fs::test {
namespace {

class TouchTest : public UiFixture {
 protected:
  // The base fixture is built before this initialiser runs, so CreateCanvas can be called here.
  TouchTest() : canvas(CreateCanvas("Controls")) {}
  Canvas& canvas;
};

TEST_F(TouchTest, TheJoystickReadsItsKnobsOffsetFromTheCentre) {
  TouchJoystick& stick = TouchJoystick::Create(canvas.transform());
  StepFrames(1);
  const UiRect ring = stick.rectTransform().screenRect();
  const glm::vec2 centre = ring.center();
  const float radius = ring.size().x / 2;
  struct Row {
    const char* what;
    float deadZone;
    glm::vec2 offset;  // in radii, window y down
    glm::vec2 value;   // y up
  };
  // The dead zone is cut out and the rest stretched back to full range: (0.6 - 0.2) / (1 - 0.2) =
  // 0.5. Offsets past the ring are shortened to length 1, so (2, -2) becomes 0.70711 on both axes.
  const Row rows[] = {
      {"centre", 0, {0, 0}, {0, 0}},
      {"right edge", 0, {1, 0}, {1, 0}},
      {"left edge", 0, {-1, 0}, {-1, 0}},
      {"top edge", 0, {0, -1}, {0, 1}},
      {"bottom edge", 0, {0, 1}, {0, -1}},
      {"half way right", 0, {0.5f, 0}, {0.5f, 0}},
      {"beyond the edge", 0, {3, 0}, {1, 0}},
      {"diagonal beyond", 0, {2, -2}, {0.70711f, 0.70711f}},
      {"inside the dead zone", 0.2f, {0.1f, 0}, {0, 0}},
      {"past the dead zone", 0.2f, {0.6f, 0}, {0.5f, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    stick.deadZone = r.deadZone;
    // The finger lands inside the ring first and so belongs to the stick; the rows that then move
    // it outside the ring must still steer.
    script().BeginTouch(0, centre);
    StepFrames(1);
    script().MoveTouch(0, centre + r.offset * radius);
    StepFrames(1);
    EXPECT_NEAR(Input::GetAxisRaw("Horizontal"), r.value.x, 1e-4);
    EXPECT_NEAR(Input::GetAxisRaw("Vertical"), r.value.y, 1e-4);
    // The stick must not show up in the layer for devices, even while the plain reading follows
    // it.
    EXPECT_NEAR(Input::GetAxisRaw("Horizontal", InputLayer::Devices), 0, 1e-6);
    script().EndTouch(0);
    StepFrames(1);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0);
    EXPECT_EQ(stick.knob->anchoredPosition, glm::vec2(0));
  }
}

TEST_F(TouchTest, TheKnobIsDrawnWhereTheFingerIsAndAMouseDragWorksToo) {
  TouchJoystick& stick = TouchJoystick::Create(canvas.transform());
  StepFrames(1);
  const UiRect ring = stick.rectTransform().screenRect();
  script().MoveMouse(ring.center());
  script().HoldMouseButton(kMouseLeft);
  StepFrames(1);
  // One ring height from the centre is two radii, so the axis has to stop at 1.
  script().MoveMouse(ring.center() + glm::vec2(0, -ring.size().y));  // well past the top
  StepFrames(1);
  EXPECT_NEAR(Input::GetAxis("Vertical"), 1, 1e-5);
  const auto& commands = ui.drawList().commands;
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].kind, UiDrawCommand::Kind::CircleOutline);
  EXPECT_EQ(commands[1].kind, UiDrawCommand::Kind::Circle);
  // The sum of top and bottom is twice the knob's middle, so this compares the middle with the
  // ring's top.
  EXPECT_NEAR(commands[1].min.y + commands[1].max.y, 2 * ring.min.y, 1e-3);  // the knob sits on the top edge
  script().ReleaseMouseButton(kMouseLeft);
  StepFrames(1);
  EXPECT_EQ(Input::GetAxis("Vertical"), 0);
}

TEST_F(TouchTest, TheLookPadTurnsEachFramesDragIntoMouseAxes) {
  TouchLookPad& pad = TouchLookPad::Create(canvas.transform());
  Button& fire = TouchButton::Create(canvas.transform(), "Fire", "Fire1", "FIRE", {1, 0}, {-40, 40});
  StepFrames(1);
  // Rows are multiplied by this scale, so the expected look values hold at whatever scale the
  // canvas is drawn: 5 units give 0.5, and 100 units would give 10 but are capped at 1.
  const float perUnit = pad.rectTransform().pixelScale().x;
  struct Row {
    glm::vec2 move;  // window pixels
    glm::vec2 look;  // axes, y up
  };
  const Row rows[] = {
      {{5, 0}, {0.5f, 0}},
      {{0, 0}, {0, 0}},  // a finger resting does not turn the view
      {{-2, -4}, {-0.2f, 0.4f}},
      {{100, 0}, {1, 0}},
  };
  glm::vec2 at{900, 300};
  script().BeginTouch(0, at);
  StepFrames(1);
  for (const Row& r : rows) {
    // The finger stays down and its position adds up over the rows, so each reading must cover
    // only that frame's move.
    at += r.move * perUnit;
    script().MoveTouch(0, at);
    StepFrames(1);
    EXPECT_NEAR(Input::GetAxisRaw("Mouse X"), r.look.x, 1e-5);
    EXPECT_NEAR(Input::GetAxisRaw("Mouse Y"), r.look.y, 1e-5);
  }
  script().EndTouch(0);
  // A finger that lands on the fire button over the pad fires and does not look.
  const glm::vec2 button = CentreOf(fire.rectTransform());
  script().BeginTouch(1, button);
  StepFrames(1);
  // The same drag on the pad would turn the view, so a zero axis shows that the button kept the
  // finger.
  script().MoveTouch(1, button + glm::vec2(10, 0));
  StepFrames(1);
  EXPECT_EQ(Input::GetAxisRaw("Mouse X"), 0);
  EXPECT_TRUE(Input::GetButton("Fire1"));
}

TEST_F(TouchTest, AMouseClickOnAScreenButtonIsNotATriggerPullButOneOnTheLookPadIs) {
  TouchLookPad::Create(canvas.transform());
  Button& zoom = TouchButton::Create(canvas.transform(), "Zoom", "Zoom", "ZOOM", {1, 0}, {-40, 40});
  int clicks = 0;
  zoom.onClick.AddListener([&] { ++clicks; });
  StepFrames(1);
  struct Row {
    const char* what;
    glm::vec2 at;
    bool firing;
    int clicks;
  };
  // The clicks column is a running total: the zoom row makes it 1, and the pad row must leave it
  // there.
  const Row rows[] = {
      {"on the zoom button", CentreOf(zoom.rectTransform()), false, 1},
      {"on the look pad", {900, 300}, true, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    script().MoveMouse(r.at);
    script().HoldMouseButton(kMouseLeft);
    StepFrames(1);
    EXPECT_EQ(Input::GetButtonDown("Fire1"), r.firing);
    StepFrames(1);
    EXPECT_EQ(Input::GetButton("Fire1"), r.firing);
    // The mouse button itself still reads as held in both rows; only Fire1 is kept back by a
    // screen button.
    EXPECT_TRUE(Input::GetMouseButton(kMouseLeft));
    script().ReleaseMouseButton(kMouseLeft);
    StepFrames(1);
    // This can fail only in the zoom row, where a press that never fired must not end in a release
    // of Fire1.
    EXPECT_FALSE(Input::GetButtonUp("Fire1") && !r.firing);
    EXPECT_EQ(clicks, r.clicks);
    // The next press anywhere is the game's again.
    script().MoveMouse({900, 300});
    script().HoldMouseButton(kMouseLeft);
    StepFrames(1);
    EXPECT_TRUE(Input::GetButton("Fire1"));
    script().ReleaseMouseButton(kMouseLeft);
    StepFrames(1);
  }
}

TEST_F(TouchTest, AHeldTouchButtonReadsAsAHeldNamedInput) {
  Button& fire = TouchButton::Create(canvas.transform(), "Fire", "Fire1", "FIRE", {1, 0}, {-40, 40});
  int clicks = 0;
  fire.onClick.AddListener([&] { ++clicks; });
  StepFrames(1);
  const glm::vec2 at = CentreOf(fire.rectTransform());

  struct Frame {
    std::function<void()> act;
    bool held, down, up;
    int clicks;
  };
  // Down and up last a single frame each, and the click comes with the release, not the press. A
  // drift of 5 pixels does not let go. The last row leaves finger 1 down, which the check after
  // the loop relies on.
  const Frame frames[] = {
      {[&] { script().BeginTouch(0, at); }, true, true, false, 0},
      {[] {}, true, false, false, 0},
      {[&] { script().MoveTouch(0, at + glm::vec2(5, 5)); }, true, false, false, 0},
      {[&] { script().EndTouch(0); }, false, false, true, 1},
      {[] {}, false, false, false, 1},
      {[&] { script().BeginTouch(1, at); }, true, true, false, 1},
  };
  for (size_t i = 0; i < std::size(frames); ++i) {
    SCOPED_TRACE(i);
    frames[i].act();
    StepFrames(1);
    EXPECT_EQ(Input::GetButton("Fire1"), frames[i].held);
    EXPECT_EQ(Input::GetButtonDown("Fire1"), frames[i].down);
    EXPECT_EQ(Input::GetButtonUp("Fire1"), frames[i].up);
    EXPECT_EQ(clicks, frames[i].clicks);
  }
  // Hiding the button while it is held lets go of the input at once.
  fire.gameObject().SetActive(false);
  // No frame is stepped after hiding, so the release must be visible straight away; it is gone a
  // frame later, and it does not count as a click.
  EXPECT_FALSE(Input::GetButton("Fire1"));
  EXPECT_TRUE(Input::GetButtonUp("Fire1"));
  StepFrames(1);
  EXPECT_FALSE(Input::GetButtonUp("Fire1"));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace fs::test
