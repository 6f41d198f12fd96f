#pragma once
// The texture a playing clip's pictures are shown through: made at the clip's size on the
// first picture, refilled in place for every later one. Needs the renderer's GL context.
#include <cstdint>

namespace fs {

struct VideoPicture;

class VideoTexture {
 public:
  VideoTexture() = default;
  ~VideoTexture();
  VideoTexture(const VideoTexture&) = delete;
  VideoTexture& operator=(const VideoTexture&) = delete;

  /// Copies `picture` into the texture (re-made when its size changed).
  void Upload(const VideoPicture& picture);
  /// The texture's name, 0 before the first picture.
  uint32_t name() const { return texture_; }

 private:
  uint32_t texture_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace fs
