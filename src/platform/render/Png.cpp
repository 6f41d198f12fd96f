#include "platform/render/Png.h"

#include <stb_image_write.h>

#include <fmt/format.h>

namespace fs {

bool WritePng(const std::filesystem::path& file, const RgbaImage& image, std::string& error) {
  if (image.empty() || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
    error = fmt::format("no image to write to {}", file.string());
    return false;
  }
  if (!stbi_write_png(file.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    error = fmt::format("cannot write {}", file.string());
    return false;
  }
  return true;
}

}  // namespace fs
