#include "platform/text/ScriptRuns.h"

#include "platform/text/FontSet.h"

namespace fs {
namespace {

enum class BidiClass : uint8_t { Left, Right, Number, Neutral };

bool IsRealScript(hb_script_t s) {
  return s != HB_SCRIPT_COMMON && s != HB_SCRIPT_INHERITED && s != HB_SCRIPT_UNKNOWN;
}

bool IsRtlScript(hb_script_t s) {
  return IsRealScript(s) && hb_script_get_horizontal_direction(s) == HB_DIRECTION_RTL;
}

// Level of a character resolved to a direction, in a paragraph of level `p`.
uint8_t LevelOf(BidiClass direction, uint8_t p) {
  return direction == BidiClass::Right ? 1 : (p ? 2 : 0);
}

}  // namespace

bool BreaksBetweenCharacters(hb_script_t script) {
  return script == HB_SCRIPT_HAN || script == HB_SCRIPT_HIRAGANA ||
         script == HB_SCRIPT_KATAKANA || script == HB_SCRIPT_BOPOMOFO;
}

ItemisedParagraph ItemiseParagraph(std::string_view paragraph, const FontSet& fonts) {
  ItemisedParagraph out;
  out.codePoints = DecodeUtf8(paragraph);
  const auto& cps = out.codePoints;
  const size_t n = cps.size();
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();

  // 1. Script and bidirectional class of each character as the database has them; a
  //    combining mark takes the class of the character it sits on.
  std::vector<hb_script_t> raw(n);
  std::vector<BidiClass> cls(n);
  for (size_t i = 0; i < n; ++i) {
    raw[i] = hb_unicode_script(unicode, cps[i].value);
    if (hb_unicode_general_category(unicode, cps[i].value) ==
        HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER) {
      cls[i] = BidiClass::Number;
    } else if (raw[i] == HB_SCRIPT_INHERITED) {
      cls[i] = i > 0 ? cls[i - 1] : BidiClass::Neutral;
    } else if (!IsRealScript(raw[i])) {
      cls[i] = BidiClass::Neutral;
    } else {
      cls[i] = IsRtlScript(raw[i]) ? BidiClass::Right : BidiClass::Left;
    }
  }

  // 2. Common and inherited characters take the script before them (or, at the start, the
  //    first one after them).
  out.scripts = raw;
  hb_script_t last = HB_SCRIPT_COMMON;
  for (size_t i = 0; i < n; ++i) {
    if (IsRealScript(raw[i])) {
      last = raw[i];
    } else {
      out.scripts[i] = last;
    }
  }
  hb_script_t next = HB_SCRIPT_COMMON;
  for (size_t i = n; i-- > 0;) {
    if (IsRealScript(raw[i])) next = raw[i];
    if (!IsRealScript(out.scripts[i])) out.scripts[i] = next;
  }

  // 3. Paragraph direction: that of the first strong letter.
  for (BidiClass c : cls) {
    if (c == BidiClass::Left || c == BidiClass::Right) {
      out.paragraphLevel = c == BidiClass::Right ? 1 : 0;
      break;
    }
  }
  const uint8_t p = out.paragraphLevel;
  const BidiClass paragraphDirection = p ? BidiClass::Right : BidiClass::Left;

  // 4. Levels of letters and digits. A digit after a left-to-right letter (or at the start of
  //    a left-to-right paragraph) counts as left to right, any other as right to left, both
  //    for its own level and for the neutrals beside it.
  std::vector<uint8_t> levels(n, p);
  std::vector<BidiClass> direction(n, BidiClass::Neutral);
  BidiClass lastStrong = paragraphDirection;
  for (size_t i = 0; i < n; ++i) {
    switch (cls[i]) {
      case BidiClass::Left:
      case BidiClass::Right:
        lastStrong = cls[i];
        direction[i] = cls[i];
        levels[i] = LevelOf(cls[i], p);
        break;
      case BidiClass::Number:
        direction[i] = lastStrong == BidiClass::Left ? BidiClass::Left : BidiClass::Right;
        levels[i] = (p == 0 && direction[i] == BidiClass::Left) ? 0 : 2;
        break;
      case BidiClass::Neutral:
        break;
    }
  }

  // 5. Neutrals between two characters of one direction take it; others the paragraph's.
  for (size_t a = 0; a < n;) {
    if (cls[a] != BidiClass::Neutral) {
      ++a;
      continue;
    }
    size_t b = a;
    while (b < n && cls[b] == BidiClass::Neutral) ++b;
    const BidiClass before = a > 0 ? direction[a - 1] : paragraphDirection;
    const BidiClass after = b < n ? direction[b] : paragraphDirection;
    const BidiClass resolved = before == after ? before : paragraphDirection;
    for (size_t i = a; i < b; ++i) levels[i] = LevelOf(resolved, p);
    a = b;
  }

  // 6. Face of each character: marks stay on their base's face, and spaces and punctuation on
  //    the face before them when it has them, so neither splits a run.
  std::vector<int> font(n);
  for (size_t i = 0; i < n; ++i) {
    const bool followsPrevious =
        i > 0 && (raw[i] == HB_SCRIPT_INHERITED ||
                  (!IsRealScript(raw[i]) && fonts.font(font[i - 1]).Has(cps[i].value)));
    font[i] = followsPrevious ? font[i - 1] : fonts.Pick(out.scripts[i], cps[i].value);
  }

  // 7. Runs: maximal stretches of one level, script and face. A run whose direction is not
  //    its script's (digits among Arabic, punctuation among the other direction) is shaped as
  //    common text so no script shaper sees a direction it does not expect.
  for (size_t i = 0; i < n;) {
    size_t j = i + 1;
    while (j < n && levels[j] == levels[i] && out.scripts[j] == out.scripts[i] &&
           font[j] == font[i]) {
      ++j;
    }
    hb_script_t script = out.scripts[i];
    const bool runRtl = (levels[i] & 1) != 0;
    if (IsRealScript(script) && IsRtlScript(script) != runRtl) script = HB_SCRIPT_COMMON;
    const uint32_t end = j < n ? cps[j].offset : static_cast<uint32_t>(paragraph.size());
    out.runs.push_back({cps[i].offset, end, script, levels[i], font[i]});
    i = j;
  }
  return out;
}

}  // namespace fs
