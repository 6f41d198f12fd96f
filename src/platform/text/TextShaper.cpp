#include "platform/text/TextShaper.h"

#include <algorithm>
#include <cmath>

#include "platform/text/LineBreaking.h"
#include "platform/text/ScriptRuns.h"

namespace fs {
namespace {

// How many layouts the cache keeps before it drops those not asked for lately: far more
// than one screen's labels, so only text that stopped being shown (old counter values) goes.
constexpr size_t kCacheCapacity = 4096;

// Orders a line's runs for display (rule L2 of the bidirectional algorithm): from the highest
// level down to the lowest odd one, every stretch of runs at that level or above is reversed.
// Each run's glyphs are already in display order from the shaper.
template <class Piece>
void ReorderForDisplay(std::vector<Piece>& pieces) {
  if (pieces.empty()) return;
  uint8_t highest = 0;
  uint8_t lowestOdd = 255;
  for (const Piece& p : pieces) {
    highest = std::max(highest, p.level);
    if (p.level & 1) lowestOdd = std::min(lowestOdd, p.level);
  }
  for (int level = highest; level >= lowestOdd && level > 0; --level) {
    for (size_t i = 0; i < pieces.size();) {
      if (pieces[i].level < level) {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < pieces.size() && pieces[j].level >= level) ++j;
      std::reverse(pieces.begin() + static_cast<ptrdiff_t>(i),
                   pieces.begin() + static_cast<ptrdiff_t>(j));
      i = j;
    }
  }
}

}  // namespace

size_t TextShaper::CacheHash::operator()(const CacheKeyView& k) const {
  size_t h = std::hash<std::string_view>{}(k.text);
  const auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
  mix(std::hash<int>{}(k.pixelSize));
  mix(std::hash<float>{}(k.maxWidth));
  mix(static_cast<size_t>(k.align));
  mix(std::hash<float>{}(k.lineSpacing));
  return h;
}

TextShaper::TextShaper() : TextShaper(std::make_unique<FontSet>()) {}

TextShaper::TextShaper(std::unique_ptr<FontSet> fonts, int atlasPageSize)
    : fonts_(std::move(fonts)), atlas_(atlasPageSize), buffer_(hb_buffer_create()) {}

TextShaper::~TextShaper() { hb_buffer_destroy(buffer_); }

const ShapedText& TextShaper::Shape(std::string_view text, const TextStyle& style) {
  const int pixelSize = std::max(1, static_cast<int>(std::lround(style.pixelSize)));
  const CacheKeyView key{text, pixelSize, std::max(0.0f, style.maxWidth), style.align,
                         style.lineSpacing};
  ++useCounter_;
  if (auto it = cache_.find(key); it != cache_.end()) {
    it->second.lastUse = useCounter_;
    return it->second.text;
  }
  if (cache_.size() >= kCacheCapacity) EvictStale();
  CacheEntry entry{Layout(text, pixelSize, style), useCounter_};
  CacheKey stored{std::string(text), key.pixelSize, key.maxWidth, key.align, key.lineSpacing};
  return cache_.emplace(std::move(stored), std::move(entry)).first->second.text;
}

void TextShaper::EvictStale() {
  // At most half the capacity was used in the last half-capacity calls, so this frees at
  // least half the cache.
  const uint64_t keepFrom = useCounter_ > kCacheCapacity / 2 ? useCounter_ - kCacheCapacity / 2 : 0;
  std::erase_if(cache_, [&](const auto& item) { return item.second.lastUse < keepFrom; });
}

ShapedText TextShaper::Layout(std::string_view text, int pixelSize, const TextStyle& style) {
  ShapedText out;
  const float maxWidth = std::max(0.0f, style.maxWidth);
  std::vector<float> lineWidths;
  std::vector<bool> fontsUsed(static_cast<size_t>(fonts_->size()), false);

  // 1. Paragraphs (a line feed always breaks; a carriage return before it is dropped), each
  //    shaped and broken into lines, glyphs placed along x.
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view paragraph = text.substr(start, end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    LayoutParagraph(paragraph, static_cast<uint32_t>(start), pixelSize, maxWidth, out,
                    lineWidths, fontsUsed);
    start = end + 1;
  }
  out.lineCount = static_cast<int>(lineWidths.size());

  // 2. Vertical metrics: the tallest ascent and deepest descent among the faces used, so
  //    lines keep one spacing whatever mix of scripts they hold.
  if (std::none_of(fontsUsed.begin(), fontsUsed.end(), [](bool b) { return b; })) {
    fontsUsed[0] = true;
  }
  float ascent = 0;
  float descent = 0;
  for (int f = 0; f < fonts_->size(); ++f) {
    if (!fontsUsed[f]) continue;
    const Font& font = fonts_->font(f);
    const float scale = static_cast<float>(pixelSize) / font.unitsPerEm();
    ascent = std::max(ascent, font.ascender() * scale);
    descent = std::max(descent, font.descender() * scale);
  }
  out.ascent = std::ceil(ascent);
  out.lineHeight = std::ceil((ascent + descent) * style.lineSpacing);

  // 3. Alignment inside the box, baselines, and the quads of glyphs with ink.
  const float widest = lineWidths.empty() ? 0 : *std::max_element(lineWidths.begin(), lineWidths.end());
  const float boxWidth = maxWidth > 0 ? maxWidth : widest;
  for (ShapedGlyph& g : out.glyphs) {
    const float slack = boxWidth - lineWidths[g.line];
    const float shift = style.align == TextAlign::Left     ? 0
                        : style.align == TextAlign::Center ? slack / 2
                                                           : slack;
    g.origin.x += shift;
    g.origin.y += out.ascent + out.lineHeight * static_cast<float>(g.line);
    const GlyphAtlas::Entry& e = atlas_.Get(fonts_->font(g.font), g.font, g.glyph, pixelSize);
    if (e.page < 0) continue;
    // Whole pixels, so the atlas texels map one to one onto the screen.
    const glm::vec2 topLeft(std::round(g.origin.x) + static_cast<float>(e.bearing.x),
                            std::round(g.origin.y) - static_cast<float>(e.bearing.y));
    out.quads.push_back({topLeft, topLeft + glm::vec2(e.size), e.uvMin, e.uvMax, e.page});
  }
  out.size = {widest, out.lineHeight * static_cast<float>(out.lineCount)};
  return out;
}

void TextShaper::LayoutParagraph(std::string_view paragraph, uint32_t paragraphOffset,
                                 int pixelSize, float maxWidth, ShapedText& out,
                                 std::vector<float>& lineWidths, std::vector<bool>& fontsUsed) {
  const ItemisedParagraph items = ItemiseParagraph(paragraph, *fonts_);
  const size_t n = items.codePoints.size();

  // 1. Shape each run.
  std::vector<std::vector<RunGlyph>> shaped(items.runs.size());
  for (size_t r = 0; r < items.runs.size(); ++r) {
    const int font = items.runs[r].font;
    fontsUsed[font] = true;
    shaped[r] = ShapeRun(paragraph, items, r,
                         static_cast<float>(pixelSize) / fonts_->font(font).unitsPerEm());
  }

  // 2. Width of each code point (a cluster's on its first) for the line breaker.
  std::vector<uint32_t> codePointAt(paragraph.size() + 1, 0);
  for (size_t i = 0; i < n; ++i) {
    for (uint32_t b = 0; b < items.codePoints[i].length; ++b) {
      codePointAt[items.codePoints[i].offset + b] = static_cast<uint32_t>(i);
    }
  }
  codePointAt[paragraph.size()] = static_cast<uint32_t>(n);
  std::vector<float> advances(n, 0);
  std::vector<uint8_t> clusterStart(n, 0);
  for (const auto& run : shaped) {
    for (const RunGlyph& g : run) {
      const uint32_t cp = codePointAt[g.cluster];
      advances[cp] += g.advance;
      clusterStart[cp] = 1;
    }
  }

  // 3. Lines; for each, its pieces of runs in display order, glyphs placed left to right.
  struct Piece {
    uint8_t level;
    size_t run;
  };
  for (const LineSpan& line : BreakLines(items, advances, clusterStart, maxWidth)) {
    const uint32_t lineIndex = static_cast<uint32_t>(lineWidths.size());
    const uint32_t begin = line.begin < n ? items.codePoints[line.begin].offset : 0;
    const uint32_t end = line.end < n ? items.codePoints[line.end].offset
                                      : static_cast<uint32_t>(paragraph.size());
    std::vector<Piece> pieces;
    for (size_t r = 0; r < items.runs.size(); ++r) {
      if (items.runs[r].begin < end && items.runs[r].end > begin) {
        pieces.push_back({items.runs[r].level, r});
      }
    }
    ReorderForDisplay(pieces);
    float pen = 0;
    for (const Piece& piece : pieces) {
      const TextRun& run = items.runs[piece.run];
      for (const RunGlyph& g : shaped[piece.run]) {
        if (g.cluster < begin || g.cluster >= end) continue;
        out.glyphs.push_back({g.glyph, run.font, paragraphOffset + g.cluster,
                              glm::vec2(pen + g.offset.x, -g.offset.y), g.advance,
                              static_cast<int>(lineIndex), run.rightToLeft()});
        pen += g.advance;
      }
    }
    lineWidths.push_back(pen);
  }
}

std::vector<TextShaper::RunGlyph> TextShaper::ShapeRun(std::string_view paragraph,
                                                       const ItemisedParagraph& items, size_t r,
                                                       float scale) {
  const TextRun& run = items.runs[r];
  hb_buffer_clear_contents(buffer_);
  // The whole paragraph goes in as context, so letters join across a change of face.
  hb_buffer_add_utf8(buffer_, paragraph.data(), static_cast<int>(paragraph.size()), run.begin,
                     static_cast<int>(run.end - run.begin));
  hb_buffer_set_direction(buffer_, run.rightToLeft() ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer_, run.script);
  unsigned flags = HB_BUFFER_FLAG_DEFAULT;
  if (run.begin == 0) flags |= HB_BUFFER_FLAG_BOT;
  if (run.end == paragraph.size()) flags |= HB_BUFFER_FLAG_EOT;
  hb_buffer_set_flags(buffer_, static_cast<hb_buffer_flags_t>(flags));
  hb_shape(fonts_->font(run.font).hbFont(), buffer_, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, &count);
  std::vector<RunGlyph> glyphs(count);
  for (unsigned i = 0; i < count; ++i) {
    glyphs[i] = {info[i].codepoint, info[i].cluster,
                 static_cast<float>(pos[i].x_advance) * scale,
                 glm::vec2(pos[i].x_offset, pos[i].y_offset) * scale};
  }
  return glyphs;
}

}  // namespace fs
