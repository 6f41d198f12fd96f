/*
 * Keeps two lists in step, indexed by atlas page: the texture's name and whether it has storage
 * yet. TextureOf may hand out a name long before there are pixels behind it; Upload creates the
 * storage on a page's first pass and afterwards refills only dirty pages.
 */
#include "platform/render/GlyphTextures.h"

#include "platform/render/Gl.h"
#include "platform/text/GlyphAtlas.h"

namespace fs {

GlyphTextures::~GlyphTextures() {
  if (!textures_.empty()) glDeleteTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
}

// Grows both lists up to `page`, so asking for page 2 first also makes textures 0 and 1. `page`
// must not be negative.
unsigned GlyphTextures::TextureOf(int page) {
  while (static_cast<int>(textures_.size()) <= page) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    textures_.push_back(texture);
    allocated_.push_back(false);
  }
  return textures_[page];
}

void GlyphTextures::Upload(GlyphAtlas& atlas) {
  const int size = atlas.pageSize();
  for (int page = 0; page < static_cast<int>(atlas.pages().size()); ++page) {
    const GlyphAtlas::Page& pixels = atlas.pages()[page];
    const GLuint texture = TextureOf(page);
    // A clean page still goes up once, because its texture has no storage before that.
    if (!pixels.dirty && allocated_[page]) continue;
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (allocated_[page]) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size, size, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    } else {
      // Quads sit on whole pixels at one texel a pixel, so linear filtering only softens
      // text that a transform scales.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
      allocated_[page] = true;
    }
    atlas.MarkClean(page);
  }
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace fs
