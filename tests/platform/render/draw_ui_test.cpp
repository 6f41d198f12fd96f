/*
 * Sends single UI commands through DrawUi into ImGui's background draw list and checks the
 * vertices, clip rectangles and texture ids that come out. The fixture opens one ImGui frame per
 * test, while the text shaper is shared by the whole suite. Draw measures only the vertices its
 * own command appended, because the list keeps growing until the frame ends. Tests that look into
 * the list after a Draw rely on that too: the latest command's output is at its end.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <cfloat>
#include <optional>

#include "platform/render/DrawUi.h"
#include "platform/text/TextShaper.h"

namespace fs {
namespace {

using Kind = UiDrawCommand::Kind;
using Align = UiDrawCommand::Align;
using Fill = UiDrawCommand::Fill;

// Starts inside out, so the first vertex taken in sets both corners.
struct Box {
  glm::vec2 min{FLT_MAX}, max{-FLT_MAX};
};

// ImGui without a GPU: a context, its font atlas and a frame, enough to fill draw lists. Atlas
// page n stands for the texture id n + 1.
class DrawUiTest : public ::testing::Test {
 protected:
  static constexpr glm::vec2 kDisplay{1280, 720};

  // The check keeps an existing shaper if the suite is set up again, as when tests are repeated in
  // one process.
  static void SetUpTestSuite() {
    if (!shaper_) shaper_ = std::make_unique<TextShaper>();
  }
  // The added one keeps page 0 from becoming a null texture pointer.
  static void* PageTexture(int page) { return reinterpret_cast<void*>(static_cast<intptr_t>(page + 1)); }

  DrawUiTest() {
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // A null name stops ImGui from loading or saving a settings file, so no state carries over
    // between runs.
    io.IniFilename = nullptr;
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    // Called for its side effect of building the font atlas, which has to exist before NewFrame.
    // The pixels themselves are not used.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    io.DisplaySize = ImVec2(kDisplay.x, kDisplay.y);
    io.DeltaTime = 1.0f / 60;
    ImGui::NewFrame();
  }
  ~DrawUiTest() override {
    // Closes the frame opened in the constructor. Nothing is rendered, so EndFrame is enough.
    ImGui::EndFrame();
    ImGui::DestroyContext(context_);
  }

  // The bounds of the vertices one command adds, or nothing when it adds none.
  std::optional<Box> Draw(const UiDrawCommand& command, glm::vec2 listScreen = kDisplay) {
    ImDrawList& dl = *ImGui::GetBackgroundDrawList();
    // Earlier draws in the same test left their vertices in the list, so the bounds start from
    // here.
    const int first = dl.VtxBuffer.Size;
    UiDrawList list;
    list.screenSize = listScreen;
    list.commands.push_back(command);
    // DrawUi gets both sizes, the one the list was laid out for and the one it is drawn at. They
    // are equal unless a test passes its own listScreen.
    DrawUi(list, dl, UiTextPath{*shaper_, PageTexture}, kDisplay);
    if (dl.VtxBuffer.Size == first) return std::nullopt;
    Box box;
    for (int i = first; i < dl.VtxBuffer.Size; ++i) {
      const glm::vec2 p(dl.VtxBuffer[i].pos.x, dl.VtxBuffer[i].pos.y);
      box.min = glm::min(box.min, p);
      box.max = glm::max(box.max, p);
    }
    return box;
  }

  static UiDrawCommand Command(Kind kind, glm::vec2 min, glm::vec2 max) {
    UiDrawCommand c;
    c.kind = kind;
    c.min = min;
    c.max = max;
    return c;
  }

 private:
  ImGuiContext* context_;
  static inline std::unique_ptr<TextShaper> shaper_;
};

TEST_F(DrawUiTest, ShapesCoverWhatTheirFillAsks) {
  struct Case {
    const char* what;
    UiDrawCommand command;
    glm::vec2 listScreen;
    Box expected;
  };
  // By default the shape is filled whole, so a case names only the fill it is about.
  auto cmd = [](Kind kind, glm::vec2 min, glm::vec2 max, float fill = 1, Fill how = Fill::Horizontal) {
    UiDrawCommand c = Command(kind, min, max);
    c.fillAmount = fill;
    c.fill = how;
    return c;
  };
  // The rect is 200 wide and 100 high. A horizontal fill of 0.25 keeps 50 pixels from the left and
  // ends at x = 150; a vertical fill of 0.5 keeps the lower half, which starts at y = 150 as y
  // grows downwards. The last case is laid out for 640 by 360, so each coordinate doubles on the
  // display.
  const Case cases[] = {
      {"full rect", cmd(Kind::Rect, {100, 100}, {300, 200}), kDisplay, {{100, 100}, {300, 200}}},
      {"horizontal fill grows from the left", cmd(Kind::Rect, {100, 100}, {300, 200}, 0.25f), kDisplay,
       {{100, 100}, {150, 200}}},
      {"vertical fill grows from the bottom", cmd(Kind::Rect, {100, 100}, {300, 200}, 0.5f, Fill::Vertical), kDisplay,
       {{100, 150}, {300, 200}}},
      {"circle in its box", cmd(Kind::Circle, {400, 100}, {500, 200}), kDisplay, {{400, 100}, {500, 200}}},
      {"half a disc clockwise from the top is its right half", cmd(Kind::Circle, {400, 100}, {500, 200}, 0.5f, Fill::Radial360),
       kDisplay, {{450, 100}, {500, 200}}},
      {"outline", cmd(Kind::RectOutline, {10, 10}, {50, 30}), kDisplay, {{10, 10}, {50, 30}}},
      {"line", cmd(Kind::Line, {10, 400}, {200, 400}), kDisplay, {{10, 400}, {200, 400}}},
      {"a list laid out for half the size is scaled up", cmd(Kind::Rect, {100, 100}, {300, 200}), kDisplay * 0.5f,
       {{200, 200}, {600, 400}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<Box> box = Draw(c.command, c.listScreen);
    ASSERT_TRUE(box);
    // Anti-aliasing and line thickness add up to two and a half pixels around the shape.
    EXPECT_NEAR(box->min.x, c.expected.min.x, 2.5f);
    EXPECT_NEAR(box->min.y, c.expected.min.y, 2.5f);
    EXPECT_NEAR(box->max.x, c.expected.max.x, 2.5f);
    EXPECT_NEAR(box->max.y, c.expected.max.y, 2.5f);
  }
}

// Zero fill, zero alpha and a text command given no text must each add no vertices at all, not
// even ones that cover no area.
TEST_F(DrawUiTest, NothingToSeeDrawsNothing) {
  UiDrawCommand empty = Command(Kind::Rect, {0, 0}, {100, 100});
  empty.fillAmount = 0;
  EXPECT_FALSE(Draw(empty));
  UiDrawCommand clear = Command(Kind::Rect, {0, 0}, {100, 100});
  clear.color.a = 0;
  EXPECT_FALSE(Draw(clear));
  UiDrawCommand noText = Command(Kind::Text, {0, 0}, {100, 100});
  EXPECT_FALSE(Draw(noText));
}

TEST_F(DrawUiTest, RadialRectFillIsClippedToTheRect) {
  UiDrawCommand quarter = Command(Kind::Rect, {100, 100}, {300, 200});
  quarter.fill = Fill::Radial360;
  quarter.fillAmount = 0.25f;
  const std::optional<Box> box = Draw(quarter);
  ASSERT_TRUE(box);
  // The centre is (200, 150), and a quarter turn clockwise from the top stays right of it and
  // above it, with one pixel of slack. Only these inner edges are checked on the vertices; the
  // rect's outer edges are checked through the clip rectangle below.
  EXPECT_GE(box->min.x, 199);  // the top-right quarter turn
  EXPECT_LE(box->max.y, 151);
  const ImDrawList& dl = *ImGui::GetBackgroundDrawList();
  ImVec4 clip{};
  // The draw list can end in a command with no elements, so the clip rectangle is taken from the
  // last one that draws something.
  for (const ImDrawCmd& c : dl.CmdBuffer) {
    if (c.ElemCount > 0) clip = c.ClipRect;
  }
  EXPECT_EQ(glm::vec4(clip.x, clip.y, clip.z, clip.w), glm::vec4(100, 100, 300, 200));
}

TEST_F(DrawUiTest, TextIsAlignedAndWrappedInItsRect) {
  struct Case {
    const char* what;
    Align align;
    bool verticalCenter;
    const char* text;
    float width;
  };
  const glm::vec2 min{100, 100};
  const float height = 200;
  const Case cases[] = {
      {"left, top", Align::Left, false, "Mission", 400},
      {"centred both ways", Align::Center, true, "Mission", 400},
      {"right", Align::Right, true, "Mission", 400},
      {"wrapped in a narrow box", Align::Center, true, "Kill all enemies to complete the mission", 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UiDrawCommand text = Command(Kind::Text, min, min + glm::vec2(c.width, height));
    text.text = c.text;
    text.fontSize = 30;
    text.align = c.align;
    text.verticalCenter = c.verticalCenter;
    const std::optional<Box> box = Draw(text);
    ASSERT_TRUE(box);
    // The gaps between the text and the sides of its rect. Left or right alignment makes one of
    // them nearly zero, centring makes them equal, and neither may fall below -1, where text would
    // stick out.
    const float left = box->min.x - min.x, right = min.x + c.width - box->max.x;
    EXPECT_GE(left, -1);
    EXPECT_GE(right, -1);
    switch (c.align) {
      case Align::Left: EXPECT_LT(left, 4); break;
      case Align::Right: EXPECT_LT(right, 4); break;
      case Align::Center: EXPECT_NEAR(left, right, 4); break;
    }
    if (c.verticalCenter) {
      // The rect runs from y = 100 to 300, so the middle of the text must be within 6 pixels of
      // 200.
      EXPECT_NEAR((box->min.y + box->max.y) * 0.5f, min.y + height * 0.5f, 6);
    } else {
      EXPECT_LT(box->min.y - min.y, 8);
    }
    // The drawn height in units of the font size stands in for a line count. At size 30 a single
    // line must stay under 36 pixels and the wrapped text must exceed 45; only the wrapped case is
    // narrower than 300.
    const float lines = (box->max.y - box->min.y) / text.fontSize;
    if (c.width < 300) {
      EXPECT_GT(lines, 1.5f);
    } else {
      EXPECT_LT(lines, 1.2f);
    }
  }
}

TEST_F(DrawUiTest, TextOfEveryScriptIsDrawnFromTheGlyphAtlas) {
  // Korean, Arabic, Hindi and Chinese, so the text path meets syllable blocks, right-to-left
  // joined letters, combining signs and ideographs.
  for (const char* text : {"종료하시겠습니까?", "هل تريد الخروج؟", "क्या आप बाहर निकलना चाहते हैं?", "开始游戏"}) {
    SCOPED_TRACE(text);
    ImDrawList& dl = *ImGui::GetBackgroundDrawList();
    // Taken before Draw so that the loop below sees this label's vertices alone. It is an index
    // because the buffer may move as it grows.
    const int first = dl.VtxBuffer.Size;
    UiDrawCommand label = Command(Kind::Text, {100, 300}, {700, 360});
    label.text = text;
    label.align = Align::Right;
    const std::optional<Box> box = Draw(label);
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->max.x, 700, 4) << "right-aligned in its rect";
    // Texture coordinates outside 0 to 1 would sample beyond the atlas page.
    for (int i = first; i < dl.VtxBuffer.Size; ++i) {
      EXPECT_GE(dl.VtxBuffer[i].uv.x, 0);
      EXPECT_LE(dl.VtxBuffer[i].uv.x, 1);
      EXPECT_GE(dl.VtxBuffer[i].uv.y, 0);
      EXPECT_LE(dl.VtxBuffer[i].uv.y, 1);
    }
    const ImDrawCmd* last = nullptr;
    for (const ImDrawCmd& c : dl.CmdBuffer) {
      if (c.ElemCount > 0) last = &c;
    }
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->TextureId, PageTexture(0)) << "one draw command, textured by the atlas page";
  }
}

}  // namespace
}  // namespace fs
