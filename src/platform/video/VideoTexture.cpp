/*
 * Keeps one GL texture for a clip's pictures: `Upload` checks the picture, creates the name on
 * first use, then either allocates storage or refills it, with the stored size deciding which.
 */
#include "platform/video/VideoTexture.h"

#include "platform/render/Gl.h"
#include "platform/video/VideoDecoder.h"

namespace fs {

VideoTexture::~VideoTexture() {
  // Without an upload there is no name and no GL call, so destruction then needs no context.
  if (texture_ != 0) glDeleteTextures(1, &texture_);
}

void VideoTexture::Upload(const VideoPicture& picture) {
  const size_t bytes = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4;
  if (picture.width <= 0 || picture.height <= 0 || picture.rgba.size() < bytes) return;
  if (texture_ == 0) {
    glGenTextures(1, &texture_);
    if (texture_ == 0) return;
  }
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  if (picture.width != width_ || picture.height != height_) {
    // Set along with the storage because GL's default minifying filter expects mipmaps, and only
    // level 0 is filled here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.rgba.data());
    width_ = picture.width;
    height_ = picture.height;
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
  }
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace fs
