// Per-frame cost of the UI tree headless: a mission HUD of 60 widgets (joystick, look pad,
// touch buttons, sliders, toggles, texts and images) laid out, hit-tested by a finger dragging
// on the look pad and another tapping a button, and drawn into the draw list.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/input/InputSystem.h"
#include "platform/runtime/Runtime.h"
#include "platform/touch/TouchButton.h"
#include "platform/touch/TouchJoystick.h"
#include "platform/touch/TouchLookPad.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widgets.h"

namespace {

using namespace fs;

// Returns a tally kept by hand: 2 + 12 + 4 + 4 + 20 + 18 = 60. The canvas is not counted, and a
// widget added here must raise the tally too, or the reported counter will be wrong.
int BuildHud() {
  int widgets = 0;
  Canvas& canvas = CreateCanvas("Hud");
  Transform& root = canvas.transform();
  TouchLookPad::Create(root);
  TouchJoystick::Create(root);
  widgets += 2;
  for (int i = 0; i < 12; ++i, ++widgets) {
    // Four columns going left and three rows going up from the corner anchor {1, 0}. The row
    // relies on integer division before the cast: button 5 is column 1, row 1, at (-190, 190).
    const glm::vec2 at{-40 - 150 * static_cast<float>(i % 4), 40 + 150 * static_cast<float>(i / 4)};
    TouchButton::Create(root, "Button" + std::to_string(i), "Fire1", "B", {1, 0}, at, 120);
  }
  for (int i = 0; i < 4; ++i, ++widgets) {
    Slider& s = CreateSlider(root, "Slider" + std::to_string(i), 0, 1, 0.5f);
    s.rectTransform().anchoredPosition = {0, 300 - 50 * static_cast<float>(i)};
  }
  for (int i = 0; i < 4; ++i, ++widgets) {
    Toggle& t = CreateToggle(root, "Toggle" + std::to_string(i), "Auto", i % 2 == 0);
    t.rectTransform().Place({0, 1}, {20, -20 - 60 * static_cast<float>(i)}, {240, 48});
  }
  for (int i = 0; i < 20; ++i, ++widgets) {
    Text& t = CreateText(root, "Text" + std::to_string(i), "Kills 3/7", 28, TextAnchor::UpperRight);
    t.rectTransform().Place({1, 1}, {-20, -20 - 30 * static_cast<float>(i)}, {300, 30});
    // Every second text uses best fit, so both settings are part of the cost.
    t.bestFit = i % 2 == 0;
  }
  for (int i = 0; i < 18; ++i, ++widgets) {
    Image& im = CreateImage(root, "Image" + std::to_string(i), {1, 0, 0, 0.8f}, Image::Shape::RoundedRect);
    // Offsets run from -400 to 365, and the step of 45 leaves a gap of 5 between images 40 wide.
    im.rectTransform().Place({0.5f, 1}, {-400 + 45 * static_cast<float>(i), -40}, {40, 20});
    im.type = Image::Type::Filled;
    im.fillAmount = 0.5f;
  }
  return widgets;
}

void BM_UiTreeFrame(benchmark::State& state) {
  RuntimeOptions options;
  options.logToFile = false;
  Runtime runtime(options);
  InputSystem& input = runtime.AddSystem(std::make_unique<InputSystem>(false));
  UiSystem& ui = runtime.AddSystem(std::make_unique<UiSystem>());
  const int widgets = BuildHud();
  // The tree gets a frame before Locate searches it below.
  runtime.Frame(1.0 / 60.0);

  ScriptedInput& script = input.scripted();
  // Finger 0 goes down once and is never lifted, so the timed loop measures a drag in progress.
  script.BeginTouch(0, {700, 200});
  // The result is dereferenced unchecked, so a button of this name must be there to find.
  const glm::vec2 button = *ui.Locate("Button0");
  runtime.Frame(1.0 / 60.0);
  float x = 700;
  int frame = 0;
  for (auto _ : state) {
    // The finger moves 3 units a frame up to 1102, the first value past 1100, then jumps back to
    // 700.
    x = x > 1100 ? 700 : x + 3;
    script.MoveTouch(0, {x, 200});
    // Taps on the first frame and every twentieth after it, with finger 1 so that the drag of
    // finger 0 goes on.
    if (frame++ % 20 == 0) script.Tap(1, button);
    // Calling these steps directly, not through Frame, leaves the rest of the runtime out of the
    // timing. Input is polled first so that the UI works on this frame's touches.
    input.PollInput();
    ui.PollInput();
    ui.Render();
    benchmark::DoNotOptimize(ui.drawList().commands.data());
  }
  state.counters["widgets"] = widgets;
  // Read after the loop, so it describes the draw list as the last Render left it, not a total.
  state.counters["commands"] = static_cast<double>(ui.drawList().commands.size());
}
BENCHMARK(BM_UiTreeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
