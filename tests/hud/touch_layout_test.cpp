// The player's touch layout in a real mission: a moved and resized control is drawn and touched
// where the layout puts it and no longer where it was, the mirrored layout swaps the stick and
// the fire button across the screen, the opacity fades the controls, a hand-edited layout that
// does not read falls back to the game's places, and all of it is kept across a relaunch.
#include "core/TouchLayout.h"
#include "mission/MissionTest.h"
#include "platform/input/Input.h"
#include "platform/object/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace fs::test {
namespace {

constexpr const char* kShape = "1.78";  // the headless 1280x720 screen

class TouchLayoutTest : public MissionTest {
 protected:
  // Level 2: the first level keeps some controls back for its tutorial.
  void SetUp() override {
    StartMission(0, 1);
    StepFrames(2);
  }
  static UiRect RectOf(const char* name) {
    SceneObject* control = FindObject(name);
    EXPECT_TRUE(control) << name;
    return control ? RectTransform::Of(*control).screenRect() : UiRect{};
  }
  /// Whether a finger down at `pixels` holds the named input.
  bool TouchHolds(glm::vec2 pixels, const char* input) {
    Input::Scripted().BeginTouch(3, pixels);
    StepFrames(2);
    const bool held = Input::GetButton(input);
    Input::Scripted().EndTouch(3);
    StepFrames(2);
    return held;
  }
};

TEST_F(TouchLayoutTest, AnEditedControlIsTouchedWhereTheLayoutPutsIt) {
  const UiRect before = RectOf("Jump");
  ASSERT_TRUE(TouchHolds(before.center(), "Jump"));

  TouchLayout::Set(kShape, "Jump", {{-300, -200}, 1.5f});
  StepFrames(2);
  const UiRect after = RectOf("Jump");
  // Canvas units are pixels on the 1280x720 screen; y up in the layout, down on the screen.
  // The pivot is the bottom right corner: the control grows up and to the left from it.
  EXPECT_NEAR(after.center().x - before.center().x, -300 - (after.size().x - before.size().x) / 2, 1);
  EXPECT_NEAR(after.center().y - before.center().y, 200 - (after.size().y - before.size().y) / 2, 1);
  EXPECT_NEAR(after.size().x, before.size().x * 1.5f, 0.5f);
  EXPECT_TRUE(TouchHolds(after.center(), "Jump"));
  EXPECT_FALSE(TouchHolds(before.center(), "Jump"));

  Relaunch();
  StartMission(0, 1);
  StepFrames(2);
  EXPECT_NEAR(RectOf("Jump").center().x, after.center().x, 1);
  TouchLayout::Reset(kShape);
  StepFrames(2);
  EXPECT_NEAR(RectOf("Jump").center().x, before.center().x, 1);
}

TEST_F(TouchLayoutTest, TheMirroredLayoutSwapsSidesAndTheOpacityFades) {
  const char* leftSide[] = {"Joystick", "Run"};
  const char* rightSide[] = {"Fire", "Reload", "Zoom", "Jump"};
  for (const char* name : leftSide) ASSERT_LT(RectOf(name).center().x, 640) << name;
  for (const char* name : rightSide) ASSERT_GT(RectOf(name).center().x, 640) << name;
  const UiRect fire = RectOf("Fire");

  TouchLayout::SetMirrored(kShape, true);
  StepFrames(2);
  for (const char* name : leftSide) EXPECT_GT(RectOf(name).center().x, 640) << name;
  for (const char* name : rightSide) EXPECT_LT(RectOf(name).center().x, 640) << name;
  // Reflected, not merely moved: as far from the left edge as it was from the right.
  EXPECT_NEAR(RectOf("Fire").min.x, 1280 - fire.max.x, 1);
  EXPECT_TRUE(TouchHolds(RectOf("Fire").center(), "Fire1"));

  // An edit moves a mirrored control the mirrored way.
  TouchLayout::Set(kShape, "Fire", {{-100, 0}, 1});
  StepFrames(2);
  EXPECT_NEAR(RectOf("Fire").min.x, 1280 - fire.max.x + 100, 1);

  TouchLayout::SetOpacity(kShape, 0.4f);
  StepFrames(1);
  EXPECT_FLOAT_EQ(FindObject("Fire")->GetComponent<CanvasGroup>()->alpha, 0.4f);
}

TEST_F(TouchLayoutTest, TheEditorFromThePauseScreenDragsAndResizesTheRealControls) {
  ASSERT_TRUE(Press("Pause"));
  StepFrames(1);
  ASSERT_TRUE(Press("Settings"));
  ASSERT_TRUE(Press("SettingsTab_TouchLayout"));
  ASSERT_TRUE(Press("TouchMirrored"));
  EXPECT_TRUE(TouchLayout::Mirrored(kShape));
  ASSERT_TRUE(Press("TouchMirrored"));
  ASSERT_TRUE(Press("EditTouchLayout"));
  StepFrames(2);
  EXPECT_TRUE(FindObject("TouchLayoutEditor"));
  EXPECT_FALSE(FindObject("SettingsScreen"));
  EXPECT_FALSE(FindObject("PauseDialogueBox"));

  // Mid-drag the control follows the finger; the move is kept when it lifts.
  const UiRect before = RectOf("Jump");
  glm::vec2 finger = before.center();
  Input::Scripted().BeginTouch(4, finger);
  StepFrames(1);
  for (int i = 0; i < 10; ++i) {
    finger += glm::vec2(-10, 5);
    Input::Scripted().MoveTouch(4, finger);
    StepFrames(1);
  }
  StepFrames(1);
  EXPECT_NEAR(RectOf("Jump").center().x, before.center().x - 100, 1);
  EXPECT_NEAR(RectOf("Jump").center().y, before.center().y + 50, 1);
  Input::Scripted().EndTouch(4);
  StepFrames(1);
  EXPECT_EQ(TouchLayout::Get(kShape, "Jump").offset, glm::vec2(-100, -50));

  ASSERT_TRUE(Press("TouchEditorBigger"));
  EXPECT_NEAR(TouchLayout::Get(kShape, "Jump").scale, 1.15f, 1e-4f);
  ASSERT_TRUE(Press("TouchEditorDone"));
  StepFrames(1);
  EXPECT_FALSE(FindObject("TouchLayoutEditor"));
  EXPECT_TRUE(FindObject("SettingsScreen"));
  EXPECT_TRUE(FindObject("PauseDialogueBox"));
}

TEST_F(TouchLayoutTest, AStoredLayoutThatDoesNotReadFallsBackToTheGamesPlaces) {
  struct Row {
    const char* stored;
    TouchPlacement jump;
  };
  const Row rows[] = {
      {"Jump:10,20,1.5", {{10, 20}, 1.5f}},
      {"Jump:10,20", {}},
      {"Jump:x,20,1", {}},
      {":1,2,3;Jump:5,5,9", {{5, 5}, TouchPlacement::kMaxScale}},
      {"Jump:1e9,-1e9,0", {{TouchPlacement::kMaxOffset, -TouchPlacement::kMaxOffset}, TouchPlacement::kMinScale}},
      {"Fire:1,2,1;;Jump:nan,3,1", {}},
      {"Jump:3,4,1.2;garbage", {{3, 4}, 1.2f}},
  };
  for (const Row& r : rows) {
    Prefs::SetString(std::string("TouchLayout.") + kShape, r.stored);
    const TouchPlacement p = TouchLayout::Get(kShape, "Jump");
    EXPECT_EQ(p.offset, r.jump.offset) << r.stored;
    EXPECT_FLOAT_EQ(p.scale, r.jump.scale) << r.stored;
  }
  Prefs::SetFloat(std::string("TouchOpacity.") + kShape, 7);
  EXPECT_FLOAT_EQ(TouchLayout::Opacity(kShape), 1);
  // Each screen shape keeps its own.
  TouchLayout::Set("2.22", "Jump", {{50, 0}, 1});
  EXPECT_EQ(TouchLayout::Get("2.22", "Jump").offset, glm::vec2(50, 0));
  EXPECT_EQ(TouchLayout::Shape({2400, 1080}), "2.22");
}

}  // namespace
}  // namespace fs::test
