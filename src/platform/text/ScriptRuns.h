#pragma once
// Splits a paragraph into runs that can each be shaped in one go: one script, one direction,
// one face.
//
// Scripts come from the Unicode database; spaces, punctuation and digits take the script of
// the text around them. Directions follow a reduced form of the Unicode bidirectional algorithm
// that covers UI text (no explicit embeddings, isolates or bracket pairs): the paragraph takes
// the direction of its first strong letter; right-to-left letters get level 1; left-to-right
// letters level 0, or 2 inside a right-to-left paragraph; digits read left to right at level 2
// among right-to-left text; neutrals between two letters of one direction take it, others the
// paragraph's. Odd levels run right to left.
#include <cstdint>
#include <string_view>
#include <vector>

#include <hb.h>

#include "platform/text/Utf8.h"

namespace fs {

class FontSet;

struct TextRun {
  uint32_t begin;      // first byte, in the paragraph
  uint32_t end;        // one past the last byte
  hb_script_t script;  // what the run is shaped as
  uint8_t level;       // bidirectional level; odd runs right to left
  int font;            // index in the font set
  bool rightToLeft() const { return (level & 1) != 0; }
};

struct ItemisedParagraph {
  std::vector<CodePoint> codePoints;
  std::vector<hb_script_t> scripts;  // per code point, after neutrals took their neighbours'
  uint8_t paragraphLevel = 0;        // 1 when the paragraph reads right to left
  std::vector<TextRun> runs;         // in logical order, covering every byte
};

/// Itemises one paragraph (text without line feeds).
ItemisedParagraph ItemiseParagraph(std::string_view paragraph, const FontSet& fonts);

/// True for characters of scripts written without spaces between words (Chinese, Japanese),
/// between which a line may break.
bool BreaksBetweenCharacters(hb_script_t script);

}  // namespace fs
