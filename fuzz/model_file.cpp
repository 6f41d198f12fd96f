// The model reader fed any bytes as a .glb and as a .gltf: it gives a model or an error line,
// never a crash, a hang or a leak. A model it gives is whole: every index names a vertex of its
// part, every weighted joint a joint of its skin, every part's node and skin exist, and parents
// come before their children.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/model/Model.h"
#include "support/Check.h"
#include "support/ScratchFile.h"

namespace {

void CheckWhole(const fs::Model& model) {
  for (size_t n = 0; n < model.nodes.size(); ++n) FUZZ_CHECK(model.nodes[n].parent < static_cast<int>(n));
  for (const fs::ModelPart& part : model.parts) {
    FUZZ_CHECK(part.node >= 0 && part.node < static_cast<int>(model.nodes.size()));
    FUZZ_CHECK(part.skin < static_cast<int>(model.skins.size()));
    FUZZ_CHECK(part.indices.size() % 3 == 0);
    for (uint32_t i : part.indices) FUZZ_CHECK(i < part.vertices.size());
    if (part.skin < 0) continue;
    const size_t joints = model.skins[static_cast<size_t>(part.skin)].joints.size();
    for (const fs::ModelVertex& v : part.vertices) {
      for (int j = 0; j < 4; ++j) FUZZ_CHECK(v.weights[j] <= 0 || v.joints[j] < static_cast<float>(joints));
    }
  }
  for (const fs::ModelSkin& skin : model.skins) {
    FUZZ_CHECK(skin.joints.size() == skin.inverseBind.size());
    for (int j : skin.joints) FUZZ_CHECK(j >= 0 && j < static_cast<int>(model.nodes.size()));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const char* name : {"model.glb", "model.gltf"}) {
    const auto file = fs::fuzz::WriteBytes(fs::fuzz::ScratchDirectory() / name, data, size);
    std::string error;
    const auto model = fs::LoadModel(file, error);
    FUZZ_CHECK(model || !error.empty());
    if (model) CheckWhole(*model);
  }
  return 0;
}
