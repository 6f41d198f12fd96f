// A fixed-seed headless mission plays the same frames every time: the playtester fights a
// chapter 1 level twice on one seed and the runs agree frame by frame, while another seed
// plays differently (the enemies' and the guns' spread draw from the seeded generator).
#include <memory>

#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "core/Constants.h"
#include "core/GameStartup.h"
#include "platform/prefs/Prefs.h"
#include "support/Determinism.h"

namespace fs::test {
namespace {

class MissionDeterminismTest : public DeterminismTest {
 protected:
  /// The start of `--headless --autoplay --scene GamePlay --mode 0 --level N`.
  Start ChapterOneLevel(int level) {
    return [this, level] {
      Prefs::SetInt(Constants::lastLevelUnlock + "0", level + 1);
      ApplyGameStartOptions({0, level});
      Constants::gunSelected = 1;  // the menu's first gun, as the program gives a direct start
      runtime().AddSystem(std::make_unique<Autoplay>(runtime(), Autoplay::Settings{0, level, std::nullopt}));
      Load("GamePlay");
    };
  }
};

TEST_F(MissionDeterminismTest, AChapterOneFightRepeatsOnItsSeed) {
  // The chapter's last level, 23 seconds of game time: the briefing is read and accepted, the
  // fourteen enemies fire and are shot down, their bodies fall and settle, and the first of
  // them are cleared away (a destroy that once went in memory order, and with it the solver's).
  ExpectRepeatable(ChapterOneLevel(20), 1400);
}

}  // namespace
}  // namespace fs::test
