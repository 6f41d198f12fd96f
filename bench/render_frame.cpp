// Cost of one presented frame at 1280x720: 300 lit primitives under sky and fog, and a
// full-screen UI of 60 widgets with text. Needs a display (run under `xvfb-run -a`); with
// Mesa's software renderer the frame should stay within 16.7 ms.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <fmt/format.h>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LightingPreset.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "HiddenWindow.h"

namespace fs {
namespace {

class WidgetGrid final : public UiDrawSource {
 public:
  explicit WidgetGrid(int widgets) : widgets_(widgets) {}
  const UiDrawList& BuildDrawList(glm::vec2 screen) override {
    list_.screenSize = screen;
    list_.commands.clear();
    using Kind = UiDrawCommand::Kind;
    const Kind kinds[] = {Kind::Rect, Kind::Text, Kind::RectOutline, Kind::Circle, Kind::Text, Kind::Line};
    for (int i = 0; i < widgets_; ++i) {
      const glm::vec2 cell(screen.x / 10, screen.y / 6);
      const glm::vec2 min = glm::vec2(i % 10, i / 10) * cell + glm::vec2(6);
      UiDrawCommand& c = list_.commands.emplace_back();
      c.kind = kinds[i % 6];
      c.min = min;
      c.max = min + cell - glm::vec2(12);
      c.color = {1, 1, 1, 0.8f};
      c.rounding = 6;
      c.thickness = 2;
      c.fillAmount = i % 4 == 0 ? 0.6f : 1.0f;
      if (c.kind == Kind::Text) {
        c.text = fmt::format("Widget {} of sixty", i + 1);
        c.fontSize = 22;
        c.align = UiDrawCommand::Align::Center;
      }
    }
    return list_;
  }

 private:
  int widgets_;
  UiDrawList list_;
};

void BM_RenderFrame(benchmark::State& state) {
  RuntimeOptions options;
  options.dataDirectory = std::filesystem::temp_directory_path() / "fieldstrike-bench-render";
  options.logToFile = false;
  Runtime runtime(options);
  std::unique_ptr<Renderer> made = OpenHiddenRenderer(state);
  if (!made) return;
  Renderer& renderer = runtime.AddSystem(std::move(made));
  runtime.time().vSyncCount = 0;
  WidgetGrid ui(static_cast<int>(state.range(1)));
  renderer.AddUiSource(&ui);

  SceneObject& cameraObject = CreateObject("Main Camera");
  cameraObject.transform().SetPosition({0, 6, -12});
  cameraObject.transform().SetEulerAngles({18, 0, 0});
  cameraObject.AddComponent<Camera>();
  SceneObject& sunObject = CreateObject("Sun");
  sunObject.transform().SetEulerAngles({50, -30, 0});
  LightingPreset::Find("day")->ApplyTo(RenderSettings::Current(), sunObject.AddComponent<Light>());
  for (int i = 0; i < state.range(0); ++i) {
    SceneObject& o = CreateObject(fmt::format("Prop{}", i));
    o.transform().SetPosition({(i % 20 - 9.5f) * 2.0f, 0.5f, (i / 20) * 3.0f});
    o.AddComponent<MeshRenderer>(static_cast<PrimitiveKind>(i % 5),
                                 Material::Opaque({0.3f + 0.002f * i, 0.5f, 0.7f - 0.002f * i, 1}));
  }
  runtime.Frame(1.0 / 60);  // wakes the objects and warms the caches

  for (auto _ : state) runtime.Frame(1.0 / 60);
  state.counters["meshes"] = renderer.stats().meshes;
  state.counters["ui_commands"] = renderer.stats().uiCommands;
}
// Arguments: primitives, UI widgets. The first row is the target; the others split its cost.
BENCHMARK(BM_RenderFrame)
    ->Args({300, 60})
    ->Args({300, 0})
    ->Args({0, 60})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace fs

BENCHMARK_MAIN();
