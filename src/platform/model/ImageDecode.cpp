/*
 * Checks an image's size from its header, has stb_image decode it to four 8-bit channels, and
 * copies the texels into `out`, which is emptied first and filled only on success.
 */
#include "platform/model/ImageDecode.h"

#include <stb_image.h>

#include <climits>
#include <cstring>

#include <fmt/format.h>

namespace fs {

bool DecodeImage(const uint8_t* bytes, size_t size, ModelImage& out, std::string& error) {
  out = {};
  // stb_image takes the length as an int, so a larger size could not be passed on whole.
  if (!bytes || size == 0 || size > static_cast<size_t>(INT_MAX)) {
    error = "no image bytes";
    return false;
  }
  const int length = static_cast<int>(size);
  int width = 0, height = 0, channels = 0;
  // The header first, so a huge image is refused before its texels are allocated.
  if (!stbi_info_from_memory(bytes, length, &width, &height, &channels)) {
    error = fmt::format("not an image ({})", stbi_failure_reason() ? stbi_failure_reason() : "unknown format");
    return false;
  }
  if (width <= 0 || height <= 0 || width > kMaxModelImageSide || height > kMaxModelImageSide) {
    error = fmt::format("an image of {}x{} texels is over the {} a side allowed", width, height, kMaxModelImageSide);
    return false;
  }
  // The 4 asks for RGBA whatever the file holds; `channels` still receives the file's own count,
  // so the copy below multiplies by 4 instead.
  stbi_uc* texels = stbi_load_from_memory(bytes, length, &width, &height, &channels, 4);
  if (!texels) {
    error = fmt::format("the image does not decode ({})", stbi_failure_reason() ? stbi_failure_reason() : "unknown fault");
    return false;
  }
  out.width = width;
  out.height = height;
  out.rgba.assign(texels, texels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  stbi_image_free(texels);
  return true;
}

}  // namespace fs
