#pragma once
// Screenshots: an RGBA image and its PNG file.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fs {

struct RgbaImage {
  int width = 0;   // pixels
  int height = 0;  // pixels
  std::vector<uint8_t> rgba;  // 4 bytes a pixel, rows from the top
  bool empty() const { return width <= 0 || height <= 0; }
};

/// Writes `image` as a PNG file; on failure returns false with one line in `error`.
bool WritePng(const std::filesystem::path& file, const RgbaImage& image, std::string& error);

}  // namespace fs
