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
/// Writes `image` as a new PNG file `name` in `folder`, for names that come from outside the
/// program: `name` must be a plain file name (`IsPlainFileName`), an existing file of that
/// name is never written over, and neither the file nor the folder is reached through a
/// symbolic link. On failure returns false with one line in `error`.
bool WriteNewPng(const std::filesystem::path& folder, const std::string& name, const RgbaImage& image,
                 std::string& error);

}  // namespace fs
