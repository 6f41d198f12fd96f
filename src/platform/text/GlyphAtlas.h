#pragma once
// Rasterised glyphs packed into square RGBA pages that a renderer uploads as textures.
//
// A glyph is rasterised the first time it is asked for at a pixel size and kept for good.
// Pages never move or resize: when one is full a new page is opened, so a glyph's page and UV
// rectangle stay valid for the atlas's life. Texels are white with the glyph's coverage in
// alpha (straight alpha), so a quad's vertex colour tints the text. A page that gained glyphs
// is marked dirty until the renderer has uploaded it and calls `MarkClean`.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace fs {

class Font;

class GlyphAtlas {
 public:
  static constexpr int kDefaultPageSize = 1024;

  /// A page of `pageSize` × `pageSize` texels, row-major from the top, 4 bytes each.
  struct Page {
    std::vector<uint8_t> rgba;
    bool dirty = true;
  };

  /// Where a glyph's bitmap is and how it sits on the pen position.
  struct Entry {
    int page = -1;            // -1: nothing to draw (a space, or a glyph too big for a page)
    glm::ivec2 position{0};   // top-left texel in the page
    glm::ivec2 size{0};       // texels (= pixels on screen)
    glm::ivec2 bearing{0};    // from the pen position to the bitmap's top-left, x right, y up
    glm::vec2 uvMin{0};       // texture coordinates of the bitmap, 0..1, v down
    glm::vec2 uvMax{0};
  };

  explicit GlyphAtlas(int pageSize = kDefaultPageSize);

  /// The entry of glyph `glyph` of `font` at `pixelSize` pixels per em, rasterising it on
  /// first use. `fontId` names the font in the atlas's keys. The reference stays valid.
  const Entry& Get(const Font& font, int fontId, uint32_t glyph, int pixelSize);

  int pageSize() const { return pageSize_; }
  const std::vector<Page>& pages() const { return pages_; }
  void MarkClean(int page) { pages_[page].dirty = false; }
  size_t glyphCount() const { return entries_.size(); }

 private:
  Entry Rasterise(const Font& font, uint32_t glyph, int pixelSize);
  /// Finds room for a w × h bitmap (with a texel of padding), opening a page when needed.
  bool Allocate(int w, int h, int& page, glm::ivec2& position);
  void OpenPage();

  int pageSize_;
  std::vector<Page> pages_;
  // Shelf packing on the newest page: glyphs fill a row left to right, a new row starts
  // under the tallest glyph of the current one.
  int shelfX_ = 0;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
  std::unordered_map<uint64_t, Entry> entries_;
};

}  // namespace fs
