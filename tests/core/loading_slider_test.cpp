/*
 * Runs LoadingSlider_Script on a small screen built by hand, checking that the tips take turns
 * each second and that the stored country decides which flags show. `Screen` wires the script
 * before a frame is stepped, so a test must write the country first.
 */
#include "core/LoadingSlider_Script.h"
#include "platform/object/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "support/GameTest.h"

namespace fs::test {
namespace {

class LoadingSliderTest : public GameTest {
 protected:
  LoadingSlider_Script& Screen(std::vector<std::string> texts) {
    Canvas& canvas = CreateCanvas("Canvas");
    SceneObject& screen = CreateObject("Loading", &canvas.transform());
    auto& script = screen.AddComponent<LoadingSlider_Script>();
    script.randomText_Container = CreateText(screen.transform(), "Tip", "");
    script.randomLoadingTexts = std::move(texts);
    // Only the American logo starts active, so a German or Russian one can show only if the script
    // turns it on.
    for (auto* logo : {&script.American_Logo, &script.German_Logo, &script.Russian_Logo}) {
      *logo = CreateObject("Logo", &screen.transform());
      (*logo)->SetActive(logo == &script.American_Logo);
    }
    return script;
  }
};

TEST_F(LoadingSliderTest, TextsRotateOncePerSecond) {
  LoadingSlider_Script& screen = Screen({"a", "b", "c"});
  std::string seen;
  for (int second = 0; second < 5; ++second) {
    // Samples one frame into each second, then steps the rest of it. Five samples over three tips
    // wrap round to "abcab".
    StepFrames(1);
    seen += screen.randomText_Container->text;
    Step(1 - kFrame);
  }
  EXPECT_EQ(seen, "abcab");
}

TEST_F(LoadingSliderTest, TheChosenCountryShowsItsFlag) {
  struct Row {
    int country;
    bool german;
    bool russian;
  };
  // Country 1 is the Russian flag and 2 the German one; the American logo stays active in all
  // three rows.
  for (const Row r : {Row{0, false, false}, Row{1, false, true}, Row{2, true, false}}) {
    Prefs::SetInt("IsCountrySelected", r.country);
    LoadingSlider_Script& screen = Screen({});
    StepFrames(1);
    EXPECT_TRUE(screen.American_Logo->activeSelf()) << r.country;
    EXPECT_EQ(screen.German_Logo->activeSelf(), r.german) << r.country;
    EXPECT_EQ(screen.Russian_Logo->activeSelf(), r.russian) << r.country;
    // With no tips to pick from, the text must stay empty.
    EXPECT_EQ(screen.randomText_Container->text, "");
    Destroy(screen.gameObject());
  }
}

}  // namespace
}  // namespace fs::test
