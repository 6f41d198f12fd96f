#pragma once
// Decodes the PNG or JPEG bytes of a model's embedded image into RGBA texels, through stb_image
// (the stb library the UI toolkit already links).
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/model/Model.h"

namespace fs {

/// Texels a side an image may have: a larger one is refused before its texels are allocated.
inline constexpr int kMaxModelImageSide = 4096;

/// Fills `out` from `size` bytes at `bytes`; on a fault (not an image, truncated, too large)
/// returns false with one line in `error` and leaves `out` empty.
bool DecodeImage(const uint8_t* bytes, size_t size, ModelImage& out, std::string& error);

}  // namespace fs
