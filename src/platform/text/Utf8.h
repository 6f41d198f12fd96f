#pragma once
// UTF-8 decoding for text layout: code points with the bytes they came from.
#include <cstdint>
#include <string_view>
#include <vector>

namespace fs {

struct CodePoint {
  char32_t value;
  uint32_t offset;  // of its first byte in the text
  uint32_t length;  // bytes
};

/// The code points of `text`. A malformed or truncated sequence decodes to U+FFFD, one byte at
/// a time, so every byte belongs to exactly one code point.
std::vector<CodePoint> DecodeUtf8(std::string_view text);

}  // namespace fs
