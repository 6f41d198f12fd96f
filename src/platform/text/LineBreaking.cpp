#include "platform/text/LineBreaking.h"

#include <algorithm>

namespace fs {
namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\u3000' || c == U'\t'; }

// Characters a line must not start with: closing punctuation, and the small kana and marks
// that belong to the character before them.
bool NoLineStart(char32_t c) {
  static constexpr char32_t kList[] = {
      U'!',      U')',      U',',      U'.',      U':',      U';',      U'?',      U']',
      U'}',      U'%',      U'\u2026', U'\u3001', U'\u3002', U'\u3005', U'\u3009', U'\u300B',
      U'\u300D', U'\u300F', U'\u3011', U'\u30FC', U'\uFF01', U'\uFF09', U'\uFF0C', U'\uFF0E',
      U'\uFF1A', U'\uFF1B', U'\uFF1F', U'\u3041', U'\u3043', U'\u3045', U'\u3047', U'\u3049',
      U'\u3063', U'\u3083', U'\u3085', U'\u3087', U'\u30A1', U'\u30A3', U'\u30A5', U'\u30A7',
      U'\u30A9', U'\u30C3', U'\u30E3', U'\u30E5', U'\u30E7'};
  return std::find(std::begin(kList), std::end(kList), c) != std::end(kList);
}

// Opening punctuation: a line must not end with it.
bool NoLineEnd(char32_t c) {
  static constexpr char32_t kList[] = {U'(',      U'[',      U'{',      U'\u3008', U'\u300A',
                                       U'\u300C', U'\u300E', U'\u3010', U'\uFF08'};
  return std::find(std::begin(kList), std::end(kList), c) != std::end(kList);
}

}  // namespace

std::vector<LineSpan> BreakLines(const ItemisedParagraph& paragraph, std::span<const float> advances,
                                 std::span<const uint8_t> clusterStart, float maxWidth) {
  const auto& cps = paragraph.codePoints;
  const uint32_t n = static_cast<uint32_t>(cps.size());
  const auto space = [&](uint32_t i) { return IsSpace(cps[i].value); };

  std::vector<float> before(n + 1, 0);  // width of the code points before each index
  for (uint32_t i = 0; i < n; ++i) before[i + 1] = before[i] + advances[i];
  const auto trimmed = [&](uint32_t begin, uint32_t end) {
    while (end > begin && space(end - 1)) --end;
    return end;
  };
  const auto width = [&](uint32_t begin, uint32_t end) {
    return before[trimmed(begin, end)] - before[begin];
  };

  std::vector<LineSpan> lines;
  const auto emit = [&](uint32_t begin, uint32_t next) {
    lines.push_back({begin, trimmed(begin, next), next});
  };
  if (maxWidth <= 0 || n == 0) {
    emit(0, n);
    return lines;
  }

  // 1. Where a line may start.
  std::vector<uint32_t> opportunities;
  for (uint32_t j = 1; j < n; ++j) {
    const char32_t prev = cps[j - 1].value;
    const char32_t cur = cps[j].value;
    bool allowed = false;
    if (space(j - 1)) {
      allowed = !space(j);
    } else if (space(j)) {
      allowed = false;
    } else if (prev == U'-') {
      allowed = j >= 2 && !space(j - 2);
    } else if (BreaksBetweenCharacters(paragraph.scripts[j - 1]) ||
               BreaksBetweenCharacters(paragraph.scripts[j])) {
      allowed = !NoLineStart(cur) && !NoLineEnd(prev);
    }
    if (allowed && clusterStart[j]) opportunities.push_back(j);
  }
  opportunities.push_back(n);

  // 2. Greedy filling: take the furthest opportunity that fits; when none does, cut the word
  //    at the last cluster that fits (at least one cluster per line).
  uint32_t begin = 0;
  uint32_t best = 0;
  for (size_t k = 0; k < opportunities.size();) {
    const uint32_t j = opportunities[k];
    if (width(begin, j) <= maxWidth) {
      best = j;
      ++k;
      continue;
    }
    if (best > begin) {
      emit(begin, best);
      begin = best;
      continue;
    }
    uint32_t cut = begin + 1;
    while (cut < j && !clusterStart[cut]) ++cut;
    for (uint32_t c = cut + 1; c < j; ++c) {
      if (clusterStart[c] && before[c] - before[begin] <= maxWidth) cut = c;
    }
    emit(begin, cut);
    begin = best = cut;
  }
  if (begin < n || lines.empty()) emit(begin, n);
  return lines;
}

}  // namespace fs
