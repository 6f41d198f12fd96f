// The HUD's small widgets on their own: hit marker, crosshair, objective arrow, typewriter,
// tips line, frame-rate readout, clip chain and toggle set.
#include <cmath>
#include <string>

#include "core/Constants.h"
#include "hud/ArrowFollow.h"
#include "hud/ClipDisablerAfterDelayScript.h"
#include "hud/DynamicReticle.h"
#include "hud/FPSDisplay.h"
#include "hud/TEXTHANDLER.h"
#include "hud/ToggleHandling_Script.h"
#include "hud/UITextTypeWriter.h"
#include "hud/TargetRenderer.h"
#include "npc/companion.h"
#include "hud/hitDirection.h"
#include "npc/AI.h"
#include "platform/object/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "support/GameTest.h"

namespace fs::test {
namespace {

class WidgetTest : public GameTest {
 protected:
  WidgetTest() { ResetSession(); }
  Transform& canvas() {
    // Created on first use, so tests without UI elements build no canvas, and later calls in the
    // same test share one.
    if (!canvas_) canvas_ = &CreateCanvas("Canvas").transform();
    return *canvas_;
  }
  Ref<Transform> canvas_;
};

TEST_F(WidgetTest, TheHitMarkerTurnsByWhereTheShotCameFrom) {
  struct Case {
    const char* attacker;
    glm::vec3 offset;  // from the player, in the player's frame
    float markerZ;     // degrees
  };
  SceneObject& player = CreateObject("Player");
  player.transform().SetPosition({5, 0, 5});
  auto& hit = CreateObject("HitDirection", &canvas()).AddComponent<hitDirection>();
  Image& marker = CreateImage(canvas(), "Marker", {1, 0, 0, 1});
  hit.target = &player.transform();
  hit.direction = marker;
  SceneObject& attacker = CreateObject("Attacker");
  // Two headings show that the angle is relative to the player: TransformPoint carries the offset
  // along with the player's turn, so the expected marker angle is the same for both.
  for (const float heading : {0.0f, 90.0f}) {
    player.transform().SetEulerAngles({0, heading, 0});
    for (const Case c : {Case{"ahead", {0, 0, 10}, 180}, Case{"behind", {0, 0, -10}, 0},
                         Case{"left", {-10, 0, 0}, 90}, Case{"right", {10, 0, 0}, -90}}) {
      SCOPED_TRACE(testing::Message() << c.attacker << " heading " << heading);
      attacker.transform().SetPosition(player.transform().TransformPoint(c.offset));
      hit.showHitDirection(attacker.transform(), true);
      // Magnitudes only, because 180 and -180 degrees are the same turn. The two checks below
      // settle the side.
      EXPECT_NEAR(std::abs(hit.rot), std::abs(c.markerZ), 0.01f);
      // A turn by z takes up (0, 1) to (-sin z, cos z): 90 degrees for a shot from the left gives
      // (-1, 0), which points left, and 180 for one from ahead gives (0, -1).
      const glm::vec3 turned = marker.transform().localRotation() * glm::vec3(0, 1, 0);
      const float expected = glm::radians(c.markerZ);
      EXPECT_NEAR(turned.x, -std::sin(expected), 1e-4f);
      EXPECT_NEAR(turned.y, std::cos(expected), 1e-4f);
      EXPECT_TRUE(marker.gameObject().activeSelf());
    }
  }
  hit.showHitDirection(attacker.transform(), false);
  EXPECT_FALSE(marker.gameObject().activeSelf());
}

TEST_F(WidgetTest, TheCrosshairWidensWhileFiringAndAStillOneNeverMoves) {
  Image& image = CreateImage(canvas(), "Crosshair", {1, 1, 1, 1});
  auto& reticle = image.gameObject().AddComponent<DynamicReticle>();
  reticle.relaxSize = reticle.currentSize = 60;
  reticle.maxSize = 120;
  reticle.speed = 8;
  reticle.OnButtonIsFiring(true);
  Step(1);
  // Of the 60 units between the two sizes at most 0.1 may be left after a second.
  EXPECT_NEAR(reticle.currentSize, 120, 0.1f);
  EXPECT_NEAR(image.rectTransform().sizeDelta.x, reticle.currentSize, 1e-4f);
  reticle.OnButtonIsFiring(false);
  Step(1);
  EXPECT_NEAR(reticle.currentSize, 60, 0.1f);
  reticle.speed = 0;
  reticle.OnButtonIsFiring(true);
  Step(1);
  EXPECT_NEAR(reticle.currentSize, 60, 0.1f);
}

TEST_F(WidgetTest, TheArrowPointsAtTheNearestEnemyFirstRegisteredOnTies) {
  // Matches the killCounter of 3 set at the end, which tells the arrow that all enemies are down.
  Constants::totalEnemies = 3;
  auto& arrow = CreateObject(ArrowFollow::kObjectName).AddComponent<ArrowFollow>();
  SceneObject& east = CreateObject("East");
  east.transform().SetPosition({10, 0, 0});
  SceneObject& west = CreateObject("West");
  west.transform().SetPosition({-10, 0, 0});
  SceneObject& friendly = CreateObject("Friend");
  // At distance 2 the friend is nearer than either enemy at 10, so the arrow would turn to it if
  // AddNPC took it in.
  friendly.transform().SetPosition({0, 0, 2});
  friendly.AddComponent<companion>();
  auto& eastAi = east.AddComponent<AI>();
  west.AddComponent<AI>();
  arrow.AddNPC(east);
  arrow.AddNPC(west);
  arrow.AddNPC(friendly);
  ASSERT_EQ(arrow.Npcs.size(), 2u);
  StepFrames(1);
  EXPECT_EQ(arrow.index, 0);
  EXPECT_NEAR(arrow.transform().forward().x, 1, 1e-4f);
  arrow.UnregisterNPC(eastAi);
  StepFrames(1);
  // The two lists run in parallel, one distance for each enemy, so a removal has to shorten both.
  EXPECT_EQ(arrow.Npcs.size(), arrow.distance.size());
  EXPECT_NEAR(arrow.transform().forward().x, -1, 1e-4f);
  // An enemy gone without unregistering leaves the list too; with all down and nothing left
  // to pick up the arrow goes for good.
  Destroy(west);
  Constants::killCounter = 3;
  StepFrames(2);
  EXPECT_FALSE(arrow.gameObject().activeSelf());
}

TEST_F(WidgetTest, TheArrowIsNeverShownInTheFreeAndZombieModes) {
  Prefs::SetInt("ChapterSelected", 4);
  auto& arrow = CreateObject(ArrowFollow::kObjectName).AddComponent<ArrowFollow>();
  StepFrames(1);
  EXPECT_FALSE(arrow.gameObject().activeSelf());
}

TEST_F(WidgetTest, TheTypewriterBreaksLinesAtSlashesInRealTimeWhilePaused) {
  Text& text = CreateText(canvas(), "Story", "placeholder");
  auto& writer = text.gameObject().AddComponent<UITextTypeWriter>();
  writer.story = "Go/Now";
  writer.speed = 0.1f;
  Time::SetTimeScale(0);
  StepFrames(1);
  // The first frame already clears the placeholder, before the delay has passed.
  EXPECT_EQ(text.text, "");
  // Typing begins after the start delay with one character at once, then one each 0.1 s: at 0.05 s
  // there is G, at 0.25 s also o and the line break, at 0.75 s the whole text.
  Step(UITextTypeWriter::kStartDelay + 0.05);
  EXPECT_EQ(text.text, "G");
  Step(0.2);
  EXPECT_EQ(text.text, "Go\n");
  Step(0.5);
  EXPECT_EQ(text.text, "Go\nNow");
}

TEST_F(WidgetTest, TheTipsLineFollowsGameTime) {
  Text& text = CreateText(canvas(), "Tips", "");
  CreateObject("Tips").AddComponent<TEXTHANDLER>().text = text;
  // The steps sample the tips at about 1.1, 3.1, 7.1 and 8.1 s of game time; the last reading
  // shows the cycle starting again.
  Step(1.1);
  EXPECT_EQ(text.text, "Tips: Use Scop For head Shot");
  Step(2);
  EXPECT_EQ(text.text, "Tips: Collect Weapon From Enviroment");
  Time::SetTimeScale(0);
  // Ten real seconds are more than the 4 game seconds that bring the next tip below, so a widget
  // on real time would have changed.
  Step(10);
  EXPECT_EQ(text.text, "Tips: Collect Weapon From Enviroment");
  Time::SetTimeScale(1);
  Step(4);
  EXPECT_EQ(text.text, "Tips: Upgrade Weapon For better Perfromence");
  Step(1);
  EXPECT_EQ(text.text, "Tips: Use Scop For head Shot");
}

TEST_F(WidgetTest, TheFrameRateReadoutIsColouredByTheRate) {
  struct Case {
    double framesPerSecond;
    const char* text;
    glm::vec4 color;
  };
  Text& text = CreateText(canvas(), "FPS", "");
  auto& display = CreateObject("FPSDisplay").AddComponent<FPSDisplay>();
  display.fpsText = text;
  StepFrames(1);
  // One rate from each colour band: red at 8, yellow at 25, green at 60. The 80 frames at the top
  // of each round last 10 s, 3.2 s and about 1.3 s.
  for (const Case c : {Case{8, "8.00 FPS", {1, 0, 0, 1}}, Case{25, "25.00 FPS", {1, 0.92156863f, 0.015686275f, 1}},
                       Case{60, "60.00 FPS", {0, 1, 0, 1}}}) {
    SCOPED_TRACE(c.framesPerSecond);
    // A whole interval at this rate, after whatever reading was under way.
    for (int i = 0; i < 80; ++i) runtime().Frame(1.0 / c.framesPerSecond);
    // Clearing the running sums by hand starts a fresh interval, so that the reading averages
    // frames of this rate alone.
    display.accum = 0;
    display.frames = 0;
    display.timeleft = display.updateInterval;
    // The last frame starts no later than the interval's end and so carries the total past it; the
    // 1e-6 keeps rounding in t from dropping that frame.
    for (double t = 0; t < display.updateInterval + 1e-6; t += 1.0 / c.framesPerSecond) {
      runtime().Frame(1.0 / c.framesPerSecond);
    }
    EXPECT_EQ(text.text, c.text);
    EXPECT_EQ(text.color, c.color);
  }
}

TEST_F(WidgetTest, ChainedClipsPlayOneAfterAnother) {
  SceneObject& first = CreateObject("Clip1");
  SceneObject& second = CreateObject("Clip2");
  // Inactive before its component is added, so that it waits until the first clip ends and enables
  // it.
  second.SetActive(false);
  auto& a = first.AddComponent<ClipDisablerAfterDelayScript>();
  a.timeToDisableThisClip = 1;
  a.EnableNextClip = second;
  second.AddComponent<ClipDisablerAfterDelayScript>().timeToDisableThisClip = 2;
  Step(1.05);
  EXPECT_FALSE(first.activeSelf());
  EXPECT_TRUE(second.activeSelf());
  Step(2);
  EXPECT_FALSE(second.activeSelf());
}

TEST_F(WidgetTest, ChoosingAToggleSwitchesTheLastChoiceOffAndOkWaitsForAName) {
  auto& set = CreateObject("Options").AddComponent<ToggleHandling_Script>();
  for (int i = 0; i < 3; ++i) {
    Toggle& toggle = CreateToggle(canvas(), "Option" + std::to_string(i), "", false);
    // The listener ignores the new value and passes only the index, which has to match the
    // toggle's place in Toggle_Array. It holds set by reference and i by copy, as i is gone once
    // the loop ends.
    toggle.onValueChanged.AddListener([&set, i](bool) { set.Perform_Restriction(i); });
    set.Toggle_Array.emplace_back(toggle);
  }
  Text& name = CreateText(canvas(), "Name", "");
  Button& ok = CreateButton(canvas(), "Ok", "OK");
  set.Player_Name = name;
  set.Ok_Button = ok;
  set.Toggle_Array[0]->SetIsOn(true);
  set.Toggle_Array[2]->SetIsOn(true);
  EXPECT_FALSE(set.Toggle_Array[0]->isOn());
  EXPECT_EQ(Prefs::GetInt("My_Option"), 2);
  EXPECT_TRUE(set.Toggle_Selected);
  // The button follows the name in the frame update, so each check needs a frame first.
  StepFrames(1);
  EXPECT_FALSE(ok.interactable());
  name.text = "Ace";
  StepFrames(1);
  EXPECT_TRUE(ok.interactable());
}

TEST_F(WidgetTest, SpecialGlassesOutlineTargetsAndLetShotsThrough) {
  SceneObject& target = CreateObject("Target");
  const Material normal = Material::Opaque({0.2f, 0.4f, 0.2f, 1});
  auto& mesh = target.AddComponent<MeshRenderer>(PrimitiveKind::Box, normal);
  auto& box = target.AddComponent<BoxCollider>(glm::vec3(1));
  auto& look = target.AddComponent<TargetRenderer>();
  StepFrames(1);
  EXPECT_TRUE(box.enabled());
  EXPECT_EQ(mesh.material.color, normal.color);
  // The second round shows that the outlined look was not stored as the normal one during the
  // first.
  for (int round = 0; round < 2; ++round) {
    Constants::transparent = true;
    StepFrames(1);
    EXPECT_FALSE(box.enabled());
    EXPECT_TRUE(mesh.material.outline);
    Constants::transparent = false;
    StepFrames(1);
    EXPECT_TRUE(box.enabled());
    EXPECT_FALSE(mesh.material.outline);
    EXPECT_EQ(mesh.material.color, look.normalMaterial.color);
  }
}

}  // namespace
}  // namespace fs::test
