/*
 * Maps quality levels to their rendering limits and to their names, using the enum's value as the
 * index.
 */
#include "platform/render/RenderQuality.h"

#include <array>

#include "platform/data/Strings.h"

namespace fs {
namespace {

// Must stay in RenderQuality's order, because parsing casts the index back to the enum.
constexpr std::array<std::string_view, 3> kNames = {"low", "medium", "high"};

}  // namespace

const QualityProfile& QualityProfile::Of(RenderQuality quality) {
  // Rows run from Low to High, with values in QualityProfile's field order.
  static const std::array<QualityProfile, 3> profiles = {{
      {0, 0, 0, false, 300, 2},
      {1024, 1, 45, false, 900, 4},
      {1024, 5, 60, true, 2000, 8},
  }};
  return profiles[static_cast<size_t>(quality)];
}

std::optional<RenderQuality> ParseRenderQuality(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (EqualsIgnoringCase(name, kNames[i])) return static_cast<RenderQuality>(i);
  }
  return std::nullopt;
}

std::string_view RenderQualityName(RenderQuality quality) { return kNames[static_cast<size_t>(quality)]; }

}  // namespace fs
