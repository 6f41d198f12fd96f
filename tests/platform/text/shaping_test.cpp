/*
 * Checks which glyphs, faces and positions the shaper gives for several scripts, along with
 * measuring, caching and the error for an absent font. Glyphs are tied back to the text through
 * cluster, the byte offset of the character they came from. Joined and reordered forms are
 * recognised by comparing glyph numbers with those of the same characters shaped alone.
 */
#include <algorithm>
#include <map>

#include "TextFixture.h"
#include "platform/services/localization/PhraseTables.h"
#include "platform/text/Utf8.h"

namespace fs::test {
namespace {

class ShapingTest : public TextTest {
 protected:
  // The result is a reference to the shaper's cached entry, not a copy. The size case reads it
  // again after measuring other text, so entries must stay in place as the cache is used.
  static const ShapedText& Shape(std::string_view text, float size = 32) {
    return shaper().Shape(text, {.pixelSize = size});
  }
  // The glyph a character gets alone, where it has no neighbour to join or combine with.
  static uint32_t AloneGlyph(std::string_view character) { return Shape(character).glyphs.at(0).glyph; }
};

TEST_F(ShapingTest, ArabicLettersJoinAndReadRightToLeft) {
  const std::string_view word = "تهانينا";  // every letter joins its neighbours
  const ShapedText& shaped = Shape(word);
  ASSERT_FALSE(shaped.glyphs.empty());
  // Sorting a copy by cluster restores reading order, in which each glyph of a right-to-left word
  // must lie left of the one before it.
  std::vector<ShapedGlyph> logical = shaped.glyphs;
  std::sort(logical.begin(), logical.end(),
            [](const ShapedGlyph& a, const ShapedGlyph& b) { return a.cluster < b.cluster; });
  for (size_t i = 0; i < logical.size(); ++i) {
    EXPECT_TRUE(logical[i].rightToLeft);
    EXPECT_EQ(logical[i].font, FontNamed("NotoSansArabicUI-Regular.ttf"));
    if (i > 0) {
      EXPECT_LT(logical[i].origin.x, logical[i - 1].origin.x) << "glyph " << i;
    }
  }
  int joined = 0;
  for (const CodePoint& cp : DecodeUtf8(word)) {
    // Finds the first glyph that starts at this letter's byte. A letter merged into its neighbour
    // would have none and fail the assertion below.
    const auto it = std::find_if(logical.begin(), logical.end(),
                                 [&](const ShapedGlyph& g) { return g.cluster == cp.offset; });
    ASSERT_NE(it, logical.end());
    // A glyph that differs from the letter's form on its own counts as joined.
    joined += it->glyph != AloneGlyph(word.substr(cp.offset, cp.length));
  }
  EXPECT_EQ(joined, static_cast<int>(DecodeUtf8(word).size()))
      << "each letter takes its initial, medial or final form";
}

TEST_F(ShapingTest, HindiFormsConjunctsAndPlacesTheIVowelSignFirst) {
  const std::string_view word = "हिन्दी";  // ह ि न ् द ी
  const ShapedText& shaped = Shape(word);
  EXPECT_LT(shaped.glyphs.size(), DecodeUtf8(word).size()) << "the virama joins न and द";
  ASSERT_FALSE(shaped.glyphs.empty());
  // Glyph 0 is the one a font uses for characters it does not have.
  for (const ShapedGlyph& g : shaped.glyphs) EXPECT_NE(g.glyph, 0u);
  // The vowel sign is second in the text but first on screen, so the first glyph must not be the
  // plain consonant.
  const uint32_t leftmost = shaped.glyphs.front().glyph;
  EXPECT_NE(leftmost, AloneGlyph("ह"))
      << "the vowel sign ि is drawn left of the consonant it follows";
}

TEST_F(ShapingTest, EachScriptIsDrawnByItsOwnFace) {
  struct Case {
    std::string_view text;
    std::string_view face;
  };
  const Case cases[] = {
      {"한국어 플레이", "wqy-microhei.ttc"},        {"开始游戏", "wqy-microhei.ttc"},
      {"日本語 プレイ", "wqy-microhei.ttc"},        {"Русский", "DejaVuSans.ttf"},
      {"Français", "DejaVuSans.ttf"},              {"हिन्दी", "NotoSansDevanagariUI-Regular.ttf"},
      {"العربية", "NotoSansArabicUI-Regular.ttf"},
  };
  for (const Case& c : cases) {
    for (const ShapedGlyph& g : Shape(c.text).glyphs) {
      EXPECT_NE(g.glyph, 0u) << c.text;
      // This covers the spaces too, so the space inside "한국어 플레이" must come from the same face as
      // the letters around it.
      EXPECT_EQ(g.font, FontNamed(c.face)) << c.text << " at byte " << g.cluster;
    }
  }
}

TEST_F(ShapingTest, EveryShippedTranslationHasAGlyphForEachCharacter) {
  const auto tables = ShippedPhraseTables();
  for (size_t l = 0; l < kLanguages.size(); ++l) {
    // Tables and languages are matched by index, so both must keep the same order.
    for (const auto& [key, text] : tables->byLanguage[l]) {
      for (const ShapedGlyph& g : Shape(text, 20).glyphs) {
        EXPECT_NE(g.glyph, 0u) << kLanguages[l].name << " \"" << key << "\" byte " << g.cluster;
      }
    }
    EXPECT_NE(Shape(kLanguages[l].nativeName).glyphs.at(0).glyph, 0u);
  }
}

// Display order of mixed text: `order` lists pieces of the text from left to right on screen.
TEST_F(ShapingTest, MixedDirectionsAreOrderedForDisplay) {
  struct Case {
    std::string_view text;
    std::vector<std::string_view> order;
  };
  const Case cases[] = {
      {"الهدف: 4", {"4", "الهدف"}},
      {"حققت: 12", {"12", "حققت"}},
      {"Hello عربي world", {"Hello", "عربي", "world"}},
      {"Level 5", {"Level", "5"}},
      {"المستوى Level", {"Level", "المستوى"}},
  };
  for (const Case& c : cases) {
    const ShapedText& shaped = Shape(c.text);
    std::vector<float> left;
    for (std::string_view piece : c.order) {
      // A piece owns the glyphs whose cluster lies in its byte range, and the smallest x among
      // them is its left edge. In "الهدف: 4" the digit is last in the text, yet its edge must be
      // the smaller one because the line runs right to left.
      const uint32_t begin = static_cast<uint32_t>(c.text.find(piece));
      const uint32_t end = begin + static_cast<uint32_t>(piece.size());
      float x = 1e9f;
      for (const ShapedGlyph& g : shaped.glyphs) {
        if (g.cluster >= begin && g.cluster < end) x = std::min(x, g.origin.x);
      }
      left.push_back(x);
    }
    EXPECT_TRUE(std::is_sorted(left.begin(), left.end())) << c.text;
  }
}

TEST_F(ShapingTest, MeasuredSizeIsTheAdvanceAndTheLineHeight) {
  const ShapedText& one = Shape("Play");
  float advance = 0;
  for (const ShapedGlyph& g : one.glyphs) advance += g.advance;
  EXPECT_FLOAT_EQ(one.size.x, advance);
  EXPECT_FLOAT_EQ(one.size.y, one.lineHeight);
  EXPECT_GT(one.lineHeight, 32.0f * 0.9f);
  EXPECT_EQ(shaper().Measure("Play\nBuy", {.pixelSize = 32}).y, 2 * one.lineHeight);
  // Twice the pixel size should give about twice the width; 1.9 leaves room for rounded advances.
  EXPECT_GT(shaper().Measure("Play", {.pixelSize = 64}).x, 1.9f * one.size.x);
}

TEST_F(ShapingTest, TheSameTextAndStyleComeFromTheCache) {
  const ShapedText* first = &shaper().Shape("Maximum Reward", {.pixelSize = 30});
  const size_t cached = shaper().cachedCount();
  // The string is put together at run time, so the match must come from its characters and not
  // from the address of a literal.
  const ShapedText* again = &shaper().Shape(std::string("Maximum ") + "Reward", {.pixelSize = 30});
  EXPECT_EQ(first, again);
  EXPECT_EQ(shaper().cachedCount(), cached);
  shaper().Shape("Maximum Reward", {.pixelSize = 31});
  shaper().Shape("Maximum Reward", {.pixelSize = 30, .align = TextAlign::Right});
  // Size and alignment are both part of the cache key, so each call adds an entry. The shaper is
  // shared by the suite, so another test that shaped these same styles earlier would upset the
  // count.
  EXPECT_EQ(shaper().cachedCount(), cached + 2);
}

TEST(FontSetTest, AMissingFontNamesTheFileAndThePackage) {
  const std::vector<FontSpec> specs = {{"NoSuchFace-Regular.ttf", "fonts-no-such-face", 0, {}}};
  try {
    FontSet fonts(specs);
    ADD_FAILURE() << "opened";
  } catch (const FontError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("NoSuchFace-Regular.ttf"), std::string::npos) << what;
    EXPECT_NE(what.find("fonts-no-such-face"), std::string::npos) << what;
    // The font set was built without a root of its own, so the message must name the default one
    // as the place searched.
    EXPECT_NE(what.find(FontSet::kDefaultRoot), std::string::npos) << what;
  }
}

}  // namespace
}  // namespace fs::test
