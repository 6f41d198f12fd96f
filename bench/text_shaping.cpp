// Cost of the UI's text per frame: 60 labels in a mix of scripts, shaped and looked up in the
// atlas. With the cache warm (the usual frame) it should stay under 0.05 ms; a label whose text
// changed (a counter ticking) pays a full shaping.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/services/localization/PhraseTables.h"
#include "platform/text/TextShaper.h"

namespace {

std::vector<std::string> SixtyLabels() {
  const auto tables = fs::ShippedPhraseTables();
  const char* keys[] = {"Play", "Option", "Total Enemies", "Maximum Reward", "Loading",
                        "Would You Like To Exit"};
  std::vector<std::string> labels;
  for (size_t l = 0; labels.size() < 60; l = (l + 1) % fs::kLanguages.size()) {
    labels.push_back(tables->byLanguage[l].at(keys[labels.size() % 6]));
    labels.push_back(std::to_string(labels.size()) + "/21");
  }
  return labels;
}

// What a renderer reads of each quad to build its vertices.
float DrawQuads(const fs::ShapedText& text) {
  float sum = 0;
  for (const fs::TextQuad& q : text.quads) sum += q.min.x + q.max.y + q.uvMin.x + q.uvMax.y;
  return sum;
}

void BM_SixtyLabelsWarm(benchmark::State& state) {
  fs::TextShaper shaper;
  const std::vector<std::string> labels = SixtyLabels();
  const fs::TextStyle style{.pixelSize = 24, .maxWidth = 320, .align = fs::TextAlign::Center};
  for (const std::string& label : labels) shaper.Shape(label, style);
  for (auto _ : state) {
    float sum = 0;
    for (const std::string& label : labels) sum += DrawQuads(shaper.Shape(label, style));
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(labels.size()));
}
BENCHMARK(BM_SixtyLabelsWarm)->Unit(benchmark::kMicrosecond);

void BM_ShapeNewLabel(benchmark::State& state) {
  fs::TextShaper shaper;
  const char* texts[] = {"Total Enemies ", "إجمالي الأعداء ", "कुल दुश्मन ", "전체 적 "};
  const std::string prefix = texts[state.range(0)];
  int counter = 0;
  shaper.Shape(prefix + "0123456789", {.pixelSize = 24});  // glyphs in the atlas
  for (auto _ : state) {
    benchmark::DoNotOptimize(DrawQuads(shaper.Shape(prefix + std::to_string(counter++), {.pixelSize = 24})));
  }
}
BENCHMARK(BM_ShapeNewLabel)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
