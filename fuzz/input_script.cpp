// The input-script parser (`--script FILE`) on any text: it returns steps or one error line,
// never both, and what it accepts keeps the order and ranges the script player relies on.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/InputScript.h"
#include "support/Check.h"
#include "support/ScratchFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::ParsedInputScript parsed = fs::ParseInputScript(std::string(fs::fuzz::AsText(data, size)), "fuzz.txt");
  if (!parsed.error.empty()) {
    FUZZ_CHECK(parsed.script.steps.empty());
    FUZZ_CHECK(parsed.error.starts_with("fuzz.txt:"));
    return 0;
  }
  int line = 0;
  double seconds = 0;
  for (const fs::ScriptStep& step : parsed.script.steps) {
    FUZZ_CHECK(step.line > line && step.seconds >= seconds);
    FUZZ_CHECK(step.fingerId >= 0 && step.fingerId < 10);
    // Numbers reach the mouse, the sticks and the clock: none may be infinite or NaN.
    FUZZ_CHECK(std::isfinite(step.seconds) && std::isfinite(step.value));
    FUZZ_CHECK(std::isfinite(step.point.x) && std::isfinite(step.point.y));
    line = step.line;
    seconds = step.seconds;
  }
  return 0;
}
