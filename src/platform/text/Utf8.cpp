/*
 * Steps through the text front to back with a strict decoder, moving one byte past whatever it
 * rejects, so decoding always ends and offsets rise without gaps.
 */
#include "platform/text/Utf8.h"

namespace fs {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Decodes the sequence at `i`; returns its length, or 0 when it is malformed (bad lead byte,
// missing continuation, overlong form, surrogate or beyond U+10FFFF).
uint32_t DecodeOne(std::string_view text, size_t i, char32_t& out) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[i + k]); };
  const unsigned char lead = byte(0);
  uint32_t length;
  char32_t value;
  char32_t minimum;
  if (lead < 0x80) {
    out = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, value = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  // Must precede the loop, because `byte` does no bounds check of its own.
  if (i + length > text.size()) return 0;
  for (uint32_t k = 1; k < length; ++k) {
    if (!IsContinuation(byte(k))) return 0;
    value = (value << 6) | (byte(k) & 0x3F);
  }
  // The bytes C0 80 decode to 0, below the two-byte minimum of 0x80, so they are rejected as
  // overlong.
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  out = value;
  return length;
}

}  // namespace

std::vector<CodePoint> DecodeUtf8(std::string_view text) {
  std::vector<CodePoint> out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    char32_t value;
    uint32_t length = DecodeOne(text, i, value);
    if (length == 0) {
      value = kReplacement;
      length = 1;
    }
    out.push_back({value, static_cast<uint32_t>(i), length});
    // For E2 82 41 this yields U+FFFD at 0, U+FFFD at 1 and 'A' at 2.
    i += length;
  }
  return out;
}

}  // namespace fs
