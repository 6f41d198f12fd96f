// The text shaper on any bytes (UTF-8 or not) at any style the UI can ask for: the last bytes
// of an input choose the style, the rest is the text. The layout must hold together: every
// glyph points into the text and onto a line, every line feed starts a line.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/text/TextShaper.h"
#include "support/Check.h"

namespace {

// Glyphs stay in the atlas for good; a shaper is renewed once its atlas holds this many pages,
// so hours of random code points at random sizes do not read as a leak.
constexpr size_t kAtlasPagesKept = 16;

fs::TextStyle ConsumeStyle(FuzzedDataProvider& input) {
  fs::TextStyle style;
  style.pixelSize = static_cast<float>(input.ConsumeIntegralInRange(1, 96));
  style.maxWidth = input.ConsumeBool() ? 0.0f : static_cast<float>(input.ConsumeIntegralInRange(0, 1600));
  style.align = input.PickValueInArray({fs::TextAlign::Left, fs::TextAlign::Center, fs::TextAlign::Right});
  style.lineSpacing = input.PickValueInArray({1.0f, 0.8f, 1.5f});
  return style;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::unique_ptr<fs::TextShaper> shaper;
  if (!shaper || shaper->atlas().pages().size() > kAtlasPagesKept) {
    shaper.reset();
    shaper = std::make_unique<fs::TextShaper>();
  }
  FuzzedDataProvider input(data, size);
  const fs::TextStyle style = ConsumeStyle(input);
  const std::string text = input.ConsumeRemainingBytesAsString();

  const fs::ShapedText& shaped = shaper->Shape(text, style);
  const auto lineFeeds = std::count(text.begin(), text.end(), '\n');
  FUZZ_CHECK(shaped.lineCount >= lineFeeds + 1);
  FUZZ_CHECK(shaped.quads.size() <= shaped.glyphs.size());
  FUZZ_CHECK(std::isfinite(shaped.size.x) && std::isfinite(shaped.size.y) && shaped.size.x >= 0);
  for (const fs::ShapedGlyph& g : shaped.glyphs) {
    FUZZ_CHECK(g.cluster < text.size());
    FUZZ_CHECK(g.line >= 0 && g.line < shaped.lineCount);
    FUZZ_CHECK(g.font >= 0 && g.font < shaper->fonts().size());
    FUZZ_CHECK(std::isfinite(g.origin.x) && std::isfinite(g.origin.y));
  }
  return 0;
}
