/*
 * Builds the black loading cover with its title, tip line, progress slider and flag logos, and
 * links them to the script on the same object. It returns the cover inactive, so the caller has to
 * activate it.
 */
#include "scenes/MenuScreens.h"

#include "core/LoadingSlider_Script.h"
#include "frontend/PhraseLabel.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Widgets.h"
#include "scenes/FlagLogos.h"

namespace fs {

SceneObject& MakeLoadingScreen(Transform& canvas) {
  Image& cover = CreatePanel(canvas, "LoadingScreen", {0, 0, 0, 1});
  Transform& c = cover.transform();
  auto& script = cover.gameObject().AddComponent<LoadingSlider_Script>();
  Text& title = CreateText(c, "Loading", "", 48);
  title.color = {0.86f, 0.52f, 0.12f, 1};
  // The text is created empty because this call supplies it from the phrase key.
  Translate(title, "Loading");
  title.rectTransform().Place({0.5f, 0.5f}, {0, 60}, {600, 80});
  Text& tip = CreateText(c, "Tip", "", 26);
  tip.color = {0.95f, 0.93f, 0.85f, 1};
  tip.rectTransform().Place({0.5f, 0.5f}, {0, -40}, {1000, 60});
  script.randomText_Container = tip;
  script.randomLoadingTexts = {"Take head shots to earn maximum coins...", "Buy high specs weapons to save yourself...",
                               "Use special glasses to see hidden enemies..."};
  Slider& bar = CreateSlider(c, "Slider", 0, 1, 0);
  bar.rectTransform().Place({0.5f, 0}, {0, 80}, {800, 24});
  script.slider = bar;
  const FlagLogos logos = MakeFlagLogos(c);
  // In the top corner, clear of the bar.
  for (SceneObject* flag : {logos.american, logos.german, logos.russian}) {
    // The three flags share one spot, so they would cover each other if shown together.
    RectTransform::Of(*flag).Place({1, 1}, {-40, -40}, {180, 120});
  }
  script.American_Logo = logos.american;
  script.German_Logo = logos.german;
  script.Russian_Logo = logos.russian;
  // Hidden last, after the script has its references.
  cover.gameObject().SetActive(false);
  return cover.gameObject();
}

}  // namespace fs
