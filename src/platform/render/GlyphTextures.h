#pragma once
// The GL textures of the glyph atlas's pages, one per page. The UI's text quads name a page's
// texture while the draw list is built; the pages that gained glyphs meanwhile are uploaded
// before the list is drawn.
#include <vector>

namespace fs {

class GlyphAtlas;

class GlyphTextures {
 public:
  GlyphTextures() = default;
  ~GlyphTextures();
  GlyphTextures(const GlyphTextures&) = delete;
  GlyphTextures& operator=(const GlyphTextures&) = delete;

  /// The texture name of atlas page `page`, made the first time it is asked for. Needs the GL
  /// context.
  unsigned TextureOf(int page);
  /// Uploads every page that is dirty or has never been uploaded, and marks it clean.
  void Upload(GlyphAtlas& atlas);

 private:
  std::vector<unsigned> textures_;
  std::vector<bool> allocated_;  // storage made with the page's size
};

}  // namespace fs
