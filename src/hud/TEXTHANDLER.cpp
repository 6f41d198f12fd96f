/*
 * Start launches one endless routine that waits a second, then writes each table line into the
 * text and holds it for that line's own time.
 */
#include "hud/TEXTHANDLER.h"

#include "platform/ui/Text.h"

namespace fs {
namespace {

struct Tip {
  const char* line;
  double seconds;  // shown this long, in game time
};

// One round lasts 2 + 2 + 2 + 1 = 7 seconds.
constexpr Tip kTips[] = {
    {"Tips: Use Scop For head Shot", 2},
    {"Tips: Collect Weapon From Enviroment", 2},
    {"Tips: Vest For your Protecion", 2},
    {"Tips: Upgrade Weapon For better Perfromence", 1},
};

}  // namespace

void TEXTHANDLER::Start() { StartRoutine(ShowTips()); }

Routine TEXTHANDLER::ShowTips() {
  co_await Seconds(1);
  for (;;) {
    for (const Tip& tip : kTips) {
      if (text) text->text = tip.line;
      co_await Seconds(tip.seconds);
    }
  }
}

}  // namespace fs
