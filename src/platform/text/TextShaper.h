#pragma once
// Text shaping and layout for every script the game shows: UTF-8 in, positioned glyph quads
// out, drawn from a glyph atlas by any renderer.
//
// `Shape` splits the text into paragraphs at line feeds and each paragraph into runs of one
// script, direction and face (see ScriptRuns.h), shapes every run with HarfBuzz (Arabic
// joining, Devanagari conjuncts and vowel signs, CJK, Hangul, kerning), breaks lines to the
// style's width (see LineBreaking.h), orders each line's runs for display (right-to-left runs
// read from the right) and aligns the lines. The glyphs it needs are rasterised into the atlas.
//
// UI text is redrawn every frame, so results are cached by text and style: asking again for
// the same text at the same style returns the stored layout without shaping anything.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <hb.h>

#include "platform/text/FontSet.h"
#include "platform/text/GlyphAtlas.h"

namespace fs {

struct ItemisedParagraph;

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  /// Pixels per em, rounded to a whole pixel (so glyph bitmaps are shared and crisp).
  float pixelSize = 24;
  /// Lines are broken to fit this width in pixels; 0 lays each paragraph on one line.
  float maxWidth = 0;
  /// Where each line sits in the layout box (see `ShapedText`).
  TextAlign align = TextAlign::Left;
  /// Distance between baselines as a multiple of the fonts' natural line height.
  float lineSpacing = 1;
};

/// One textured rectangle to draw: a glyph's bitmap placed on screen.
struct TextQuad {
  glm::vec2 min{0};  // pixels, from the layout box's top-left, y down
  glm::vec2 max{0};
  glm::vec2 uvMin{0};  // in the atlas page, 0..1, v down
  glm::vec2 uvMax{0};
  int page = 0;  // atlas page
};

/// One shaped glyph, for hit tests, carets and checks of the shaping itself.
struct ShapedGlyph {
  uint32_t glyph;      // glyph id in its font; 0 is the font's .notdef (no glyph for it)
  int font;            // index in the font set
  uint32_t cluster;    // byte offset in the text of the first character it draws
  glm::vec2 origin;    // where the glyph is drawn: its pen position on the baseline plus the
                       // shaper's offset (marks sit above or beside their base), pixels,
                       // from the box's top-left
  float advance;       // pixels
  int line;
  bool rightToLeft;    // part of a right-to-left run
};

struct ShapedText {
  /// Line by line, each line left to right on screen.
  std::vector<ShapedGlyph> glyphs;
  /// Only the glyphs with ink (spaces have none), in the same order.
  std::vector<TextQuad> quads;
  /// Widest line × the height of all lines, pixels: the size to lay the text out with.
  glm::vec2 size{0};
  int lineCount = 0;
  /// Pixels from one baseline to the next, and from the box's top to the first baseline.
  float lineHeight = 0;
  float ascent = 0;
};

class TextShaper {
 public:
  /// The default faces (see FontSet.h); throws `FontError` when one is not installed.
  TextShaper();
  explicit TextShaper(std::unique_ptr<FontSet> fonts,
                      int atlasPageSize = GlyphAtlas::kDefaultPageSize);
  ~TextShaper();
  TextShaper(const TextShaper&) = delete;
  TextShaper& operator=(const TextShaper&) = delete;

  /// The layout of `text` (UTF-8) at `style`. The layout box is `style.maxWidth` wide when it
  /// is set, else as wide as the widest line; quads and glyphs are placed from its top-left.
  /// The reference stays valid until the next call.
  const ShapedText& Shape(std::string_view text, const TextStyle& style);
  /// The size `Shape` gives, pixels.
  glm::vec2 Measure(std::string_view text, const TextStyle& style) { return Shape(text, style).size; }

  GlyphAtlas& atlas() { return atlas_; }
  const FontSet& fonts() const { return *fonts_; }
  size_t cachedCount() const { return cache_.size(); }

 private:
  struct CacheKeyView {
    std::string_view text;
    int pixelSize;
    float maxWidth;
    TextAlign align;
    float lineSpacing;
    bool operator==(const CacheKeyView&) const = default;
  };
  struct CacheKey {
    std::string text;
    int pixelSize;
    float maxWidth;
    TextAlign align;
    float lineSpacing;
    CacheKeyView view() const { return {text, pixelSize, maxWidth, align, lineSpacing}; }
  };
  // Lookups take a view, so a frame's cache hits copy no string.
  struct CacheHash {
    using is_transparent = void;
    size_t operator()(const CacheKeyView& k) const;
    size_t operator()(const CacheKey& k) const { return (*this)(k.view()); }
  };
  struct CacheEqual {
    using is_transparent = void;
    static CacheKeyView ViewOf(const CacheKeyView& k) { return k; }
    static CacheKeyView ViewOf(const CacheKey& k) { return k.view(); }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const { return ViewOf(a) == ViewOf(b); }
  };
  struct CacheEntry {
    ShapedText text;
    uint64_t lastUse = 0;
  };
  // A shaped glyph of one run before lines are known, in pixels.
  struct RunGlyph {
    uint32_t glyph;
    uint32_t cluster;  // byte in the paragraph
    float advance;
    glm::vec2 offset;  // from the pen, y up
  };

  ShapedText Layout(std::string_view text, int pixelSize, const TextStyle& style);
  void LayoutParagraph(std::string_view paragraph, uint32_t paragraphOffset, int pixelSize,
                       float maxWidth, ShapedText& out, std::vector<float>& lineWidths,
                       std::vector<bool>& fontsUsed);
  std::vector<RunGlyph> ShapeRun(std::string_view paragraph, const ItemisedParagraph& items,
                                 size_t run, float scale);
  void EvictStale();

  std::unique_ptr<FontSet> fonts_;
  GlyphAtlas atlas_;
  hb_buffer_t* buffer_;
  std::unordered_map<CacheKey, CacheEntry, CacheHash, CacheEqual> cache_;
  uint64_t useCounter_ = 0;
};

}  // namespace fs
