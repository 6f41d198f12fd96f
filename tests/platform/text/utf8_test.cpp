/*
 * Checks that DecodeUtf8 reads characters of one to four bytes and turns each malformed byte into
 * a U+FFFD of its own, so that no input byte is lost.
 */
#include <gtest/gtest.h>

#include "platform/text/Utf8.h"

namespace fs {
namespace {

TEST(Utf8Test, DecodesEveryLengthAndReplacesMalformedBytesOneByOne) {
  struct Case {
    std::string_view text;
    std::vector<char32_t> values;
  };
  const Case cases[] = {
      {"", {}},
      {"A", {U'A'}},
      {"é", {0xE9}},
      {"한", {0xD55C}},
      {"\xF0\x9F\x98\x80", {0x1F600}},
      {"a\xFF" "b", {U'a', 0xFFFD, U'b'}},              // not a lead byte
      {"\xED\x95", {0xFFFD, 0xFFFD}},                    // truncated
      {"\xC0\xAF", {0xFFFD, 0xFFFD}},                    // overlong '/'
      {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},        // a surrogate
      {"\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},  // past U+10FFFF
      {"\xE2\x82" "x", {0xFFFD, 0xFFFD, U'x'}},          // continuation missing
  };
  for (const Case& c : cases) {
    const auto cps = DecodeUtf8(c.text);
    std::vector<char32_t> values;
    uint32_t next = 0;
    for (const CodePoint& cp : cps) {
      values.push_back(cp.value);
      // Offsets must follow on without gap or overlap, replaced bytes included: the three bytes of
      // the 0xFF row give offsets 0, 1 and 2, and next ends at 3, the size of the text.
      EXPECT_EQ(cp.offset, next) << "every byte belongs to one code point";
      next += cp.length;
    }
    EXPECT_EQ(next, c.text.size());
    EXPECT_EQ(values, c.values) << testing::PrintToString(c.text);
  }
}

}  // namespace
}  // namespace fs
