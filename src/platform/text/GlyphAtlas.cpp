/*
 * Gives each glyph, at each pixel size, a place in a set of texture pages. `Get` looks in the
 * cache and on a miss calls `Rasterise`, which renders through FreeType, asks `Allocate` for room
 * and copies the coverage in. `Allocate` packs only the newest page and calls `OpenPage` when that
 * one is full.
 */
#include "platform/text/GlyphAtlas.h"

#include <algorithm>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/log/Log.h"
#include "platform/text/FontSet.h"

namespace fs {
namespace {

constexpr int kPadding = 1;  // texels between glyphs, so filtering never bleeds a neighbour in

// Font id in the top 8 bits, size in the next 24, glyph in the low 32: font 3, 20 px, glyph 65
// gives 0x0300001400000041. Ids must stay below 256, since 256 would share its keys with 0.
uint64_t KeyOf(int fontId, uint32_t glyph, int pixelSize) {
  return (static_cast<uint64_t>(fontId & 0xFF) << 56) |
         (static_cast<uint64_t>(pixelSize & 0xFFFFFF) << 32) | glyph;
}

}  // namespace

GlyphAtlas::GlyphAtlas(int pageSize) : pageSize_(pageSize) {}

const GlyphAtlas::Entry& GlyphAtlas::Get(const Font& font, int fontId, uint32_t glyph,
                                         int pixelSize) {
  const uint64_t key = KeyOf(fontId, glyph, pixelSize);
  if (auto it = entries_.find(key); it != entries_.end()) return it->second;
  // A failed glyph is stored too, with page -1, so it is traced once and not tried again.
  // References into an unordered_map survive rehashing.
  return entries_.emplace(key, Rasterise(font, glyph, pixelSize)).first->second;
}

GlyphAtlas::Entry GlyphAtlas::Rasterise(const Font& font, uint32_t glyph, int pixelSize) {
  Entry entry;
  FT_Face face = font.ftFace();
  // The size is state of the shared face, so it is set before each load. Embedded bitmaps are
  // skipped so that the outline is rendered.
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
      FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
    Log::Tracef("Text: glyph {} of {} cannot be rasterised at {} px", glyph,
                font.path().filename().string(), pixelSize);
    return entry;
  }
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  const int w = static_cast<int>(bitmap.width);
  const int h = static_cast<int>(bitmap.rows);
  entry.bearing = {slot->bitmap_left, slot->bitmap_top};
  if (w == 0 || h == 0) return entry;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
    Log::Tracef("Text: glyph {} of {} is not a grey bitmap", glyph, font.path().filename().string());
    return entry;
  }
  if (!Allocate(w, h, entry.page, entry.position)) {
    Log::Tracef("Text: a {}x{} glyph does not fit a {} px atlas page", w, h, pageSize_);
    return entry;
  }

  // Taken only after `Allocate`, which may add a page and so move the elements of `pages_`.
  Page& page = pages_[entry.page];
  for (int y = 0; y < h; ++y) {
    // Rows are `pitch` bytes apart, which may be more than the width.
    const uint8_t* src = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
    // On a 1024 page with position (10, 5), row 2 starts at (7 * 1024 + 10) * 4 = 28712.
    uint8_t* dst = page.rgba.data() +
                   (static_cast<size_t>(entry.position.y + y) * pageSize_ + entry.position.x) * 4;
    for (int x = 0; x < w; ++x) {
      dst[x * 4 + 0] = 255;
      dst[x * 4 + 1] = 255;
      dst[x * 4 + 2] = 255;
      dst[x * 4 + 3] = src[x];
    }
  }
  page.dirty = true;
  entry.size = {w, h};
  const float s = 1.0f / static_cast<float>(pageSize_);
  // On a 1024 page, x 256 with width 64 gives u from 0.25 to 0.3125.
  entry.uvMin = glm::vec2(entry.position) * s;
  entry.uvMax = glm::vec2(entry.position + entry.size) * s;
  return entry;
}

bool GlyphAtlas::Allocate(int w, int h, int& page, glm::ivec2& position) {
  if (w + kPadding > pageSize_ || h + kPadding > pageSize_) return false;
  if (pages_.empty()) OpenPage();
  // With `shelfX_` at 1000 on a 1024 page, a glyph 30 wide needs 1031 and moves to a new row. This
  // comes before the page check, which needs the new `shelfY_`.
  if (shelfX_ + w + kPadding > pageSize_) {  // row full: start the next one
    shelfY_ += shelfHeight_;
    shelfX_ = kPadding;
    shelfHeight_ = 0;
  }
  if (shelfY_ + h + kPadding > pageSize_) OpenPage();  // page full
  page = static_cast<int>(pages_.size()) - 1;
  position = {shelfX_, shelfY_};
  shelfX_ += w + kPadding;
  // The padding counts in the height, so the next row starts one texel clear of the tallest glyph.
  shelfHeight_ = std::max(shelfHeight_, h + kPadding);
  return true;
}

void GlyphAtlas::OpenPage() {
  Page page;
  // Transparent white, so bilinear filtering at a glyph's edge fades to the same colour.
  page.rgba.resize(static_cast<size_t>(pageSize_) * pageSize_ * 4);
  for (size_t i = 0; i < page.rgba.size(); i += 4) {
    page.rgba[i] = page.rgba[i + 1] = page.rgba[i + 2] = 255;
    page.rgba[i + 3] = 0;
  }
  // The page goes last, where `Allocate` looks, and the shelf restarts for it; space left on
  // earlier pages is not used again.
  pages_.push_back(std::move(page));
  shelfX_ = kPadding;
  shelfY_ = kPadding;
  shelfHeight_ = 0;
}

}  // namespace fs
