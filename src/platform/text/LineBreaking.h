#pragma once
// Where a paragraph's lines end when it must fit a width.
//
// A line may end after a run of spaces, after a hyphen inside a word, and between two
// characters of a script written without spaces (Chinese, Japanese) unless that would start a
// line with closing punctuation or end one with opening punctuation. Lines are filled
// greedily; a word wider than the whole width is cut between its clusters. Spaces at the end
// of a line take no width.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/text/ScriptRuns.h"

namespace fs {

/// A line as code point indices of its paragraph: it draws [begin, end); the spaces in
/// [end, next) are dropped and the following line starts at `next`.
struct LineSpan {
  uint32_t begin;
  uint32_t end;
  uint32_t next;
};

/// Breaks `paragraph` into lines no wider than `maxWidth` pixels (0: no limit, one line).
/// `advances` holds each code point's width in pixels (a cluster's width on its first code
/// point) and `clusterStart` marks the code points a line may be cut before inside a word.
/// An empty paragraph is one empty line.
std::vector<LineSpan> BreakLines(const ItemisedParagraph& paragraph, std::span<const float> advances,
                                 std::span<const uint8_t> clusterStart, float maxWidth);

}  // namespace fs
