/*
 * Checks how text becomes lines, glyph positions and textured quads. The first case feeds the line
 * breaker made-up advances, and the others read the ShapedText that a TextShaper returns. The
 * atlas cases build their own shapers, since glyphs drawn for other tests would change the page
 * counts and dirty flags they look at.
 */
#include <algorithm>

#include "TextFixture.h"
#include "platform/text/LineBreaking.h"
#include "platform/text/ScriptRuns.h"

namespace fs::test {
namespace {

class LayoutTest : public TextTest {};

// The breaker alone, every character 10 px wide: which lines come out.
TEST_F(LayoutTest, LinesBreakAtSpacesHyphensAndBetweenIdeographs) {
  struct Case {
    std::string_view text;
    float width;
    std::vector<std::string_view> lines;
  };
  // At 10 px a character, "aa bb" fills 50 exactly and the space at the break is dropped; width 0
  // means no wrapping. In "加载中..." at 40 the first four characters would fit, but a line may not
  // start with a full stop, so 中 moves down with the dots. At 30 "中..." is itself too wide and has
  // to be cut.
  const Case cases[] = {
      {"aa bb cc", 50, {"aa bb", "cc"}},
      {"aa bb cc", 40, {"aa", "bb", "cc"}},
      {"aa bb cc", 0, {"aa bb cc"}},
      {"aa   bb", 30, {"aa", "bb"}},
      {"abcdefgh", 30, {"abc", "def", "gh"}},
      {"PARE-BALLES", 60, {"PARE-", "BALLES"}},
      {"-5 left", 40, {"-5", "left"}},
      {"中文测试。好", 30, {"中文测", "试。好"}},
      {"加载中...", 40, {"加载", "中..."}},
      {"加载中...", 30, {"加载", "中..", "."}},
      {"「提示」好", 30, {"「提", "示」好"}},
      {"한국어 플레이", 40, {"한국어", "플레이"}},
      {"", 30, {""}},
  };
  for (const Case& c : cases) {
    const ItemisedParagraph items = ItemiseParagraph(c.text, shaper().fonts());
    const size_t n = items.codePoints.size();
    const std::vector<float> advances(n, 10);
    // Marks each code point as the start of a cluster, so the breaker may cut a long word between
    // any two of them.
    const std::vector<uint8_t> clusterStart(n, 1);
    std::vector<std::string_view> lines;
    for (const LineSpan& line : BreakLines(items, advances, clusterStart, c.width)) {
      // Line spans count code points while substr wants bytes. An end equal to n has no code point
      // to look up, so it maps to the size of the text.
      const auto byte = [&](uint32_t i) { return i < n ? items.codePoints[i].offset : c.text.size(); };
      lines.push_back(c.text.substr(byte(line.begin), byte(line.end) - byte(line.begin)));
    }
    EXPECT_EQ(lines, c.lines) << c.text << " in " << c.width;
  }
}

TEST_F(LayoutTest, WrappedLinesFitTheWidthAndStackDown) {
  struct Case {
    std::string_view text;
    float width;
  };
  const Case cases[] = {
      {"Take head shots to earn maximum coins...", 180},
      {"اشترِ سترة واقية أو قنابل يدوية لإنهاء هذه المهمة بسهولة", 200},
      {"इस मिशन को आसानी से पूरा करने के लिए बुलेटप्रूफ़ जैकेट या ग्रेनेड खरीदें", 220},
      {"防弹ベストか手榴弾を買えば、このミッションを楽にクリアできます", 160},
      {"Supercalifragilisticexpialidocious", 90},
  };
  for (const Case& c : cases) {
    const ShapedText& shaped = shaper().Shape(c.text, {.pixelSize = 20, .maxWidth = c.width});
    EXPECT_GE(shaped.lineCount, 2) << c.text;
    EXPECT_LE(shaped.size.x, c.width) << c.text;
    EXPECT_FLOAT_EQ(shaped.size.y, shaped.lineHeight * static_cast<float>(shaped.lineCount));
    for (const ShapedGlyph& g : shaped.glyphs) {
      EXPECT_GE(g.origin.x, 0) << c.text;
      EXPECT_LE(g.origin.x + g.advance, c.width + 0.01f) << c.text;
      const float baseline = shaped.ascent + shaped.lineHeight * static_cast<float>(g.line);
      // Marks can sit above or below the baseline, so half a line height is allowed; that is still
      // tight enough to catch a glyph placed on the wrong line.
      EXPECT_NEAR(g.origin.y, baseline, shaped.lineHeight / 2) << c.text;
    }
    EXPECT_EQ(shaped.glyphs.back().line, shaped.lineCount - 1);
  }
}

TEST_F(LayoutTest, LinesAlignInsideTheBox) {
  struct Case {
    TextAlign align;
    float start;  // pen position of the first glyph, as a share of the free width
  };
  const Case cases[] = {{TextAlign::Left, 0}, {TextAlign::Center, 0.5f}, {TextAlign::Right, 1}};
  for (const Case& c : cases) {
    for (std::string_view text : {"Play", "العب", "플레이"}) {
      const ShapedText& shaped =
          shaper().Shape(text, {.pixelSize = 24, .maxWidth = 300, .align = c.align});
      // A word 100 px wide leaves 200 free, so it starts at 0, 100 or 200 for the three
      // alignments. The tolerance leaves room for rounding to a whole pixel.
      const float free = 300 - shaped.size.x;
      EXPECT_NEAR(shaped.glyphs.front().origin.x, free * c.start, 0.51f) << text;
    }
  }
}

TEST_F(LayoutTest, LineFeedsAlwaysBreak) {
  const ShapedText& shaped = shaper().Shape("Yes\nNo\r\n\nOk", {.pixelSize = 20});
  EXPECT_EQ(shaped.lineCount, 4);
  std::vector<int> lines;
  for (const ShapedGlyph& g : shaped.glyphs) lines.push_back(g.line);
  EXPECT_EQ(lines, (std::vector<int>{0, 0, 0, 1, 1, 3, 3}));
}

TEST_F(LayoutTest, QuadsSampleTheirGlyphsInsideTheAtlas) {
  // Pages of 128 pixels are small enough for these texts to overflow one. The factors of 128 below
  // turn texture coordinates back into texels and must match this size.
  TextShaper small(std::make_unique<FontSet>(), 128);
  const char* texts[] = {"Would You Like To Exit", "종료하시겠습니까?", "هل تريد الخروج؟",
                         "क्या आप बाहर निकलना चाहते हैं?", "确定要退出吗？", "Хотите выйти?"};
  for (const char* text : texts) {
    const ShapedText& shaped = small.Shape(text, {.pixelSize = 28});
    ASSERT_FALSE(shaped.quads.empty());
    for (const TextQuad& q : shaped.quads) {
      ASSERT_GE(q.page, 0);
      ASSERT_LT(q.page, static_cast<int>(small.atlas().pages().size()));
      EXPECT_GE(q.uvMin.x, 0);
      EXPECT_GE(q.uvMin.y, 0);
      EXPECT_LE(q.uvMax.x, 1);
      EXPECT_LE(q.uvMax.y, 1);
      EXPECT_FLOAT_EQ((q.uvMax.x - q.uvMin.x) * 128, q.max.x - q.min.x) << "one texel a pixel";
      EXPECT_FLOAT_EQ((q.uvMax.y - q.uvMin.y) * 128, q.max.y - q.min.y);
      // The texels under the quad hold the glyph: some coverage, none outside the rectangle.
      const auto& page = small.atlas().pages()[q.page];
      int ink = 0;
      for (int y = static_cast<int>(q.uvMin.y * 128); y < static_cast<int>(q.uvMax.y * 128); ++y) {
        for (int x = static_cast<int>(q.uvMin.x * 128); x < static_cast<int>(q.uvMax.x * 128); ++x) {
          // Four bytes make a texel and the one at offset 3 is alpha, which is counted here as
          // ink.
          ink += page.rgba[(static_cast<size_t>(y) * 128 + x) * 4 + 3] > 0;
        }
      }
      EXPECT_GT(ink, 0);
    }
  }
  EXPECT_GT(small.atlas().pages().size(), 1u) << "a full page opens another";
}

TEST_F(LayoutTest, PagesAreDirtyUntilUploadedAndAgainWhenTheyGainAGlyph) {
  TextShaper own(std::make_unique<FontSet>());
  own.Shape("Loading", {.pixelSize = 20});
  ASSERT_EQ(own.atlas().pages().size(), 1u);
  EXPECT_TRUE(own.atlas().pages()[0].dirty);
  own.atlas().MarkClean(0);
  const size_t glyphs = own.atlas().glyphCount();
  own.Shape("Loading", {.pixelSize = 20});
  // "Lading" uses only letters that "Loading" has already put in the atlas at this size.
  own.Shape("Lading", {.pixelSize = 20});
  EXPECT_FALSE(own.atlas().pages()[0].dirty) << "no new glyph";
  EXPECT_EQ(own.atlas().glyphCount(), glyphs);
  // One pixel more in size needs new images of the same letters, so the page has to be uploaded
  // again.
  own.Shape("Loading", {.pixelSize = 21});
  EXPECT_TRUE(own.atlas().pages()[0].dirty);
}

}  // namespace
}  // namespace fs::test
