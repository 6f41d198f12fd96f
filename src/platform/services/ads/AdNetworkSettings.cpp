/*
 * Turns the "ads" section into settings in layers: built-in values, then the file's defaults, then
 * each unit's own keys. The network later looks units up through For, which falls back to the
 * defaults for an identifier that is not listed.
 */
#include "platform/services/ads/AdNetworkSettings.h"

#include "platform/services/ConfigFile.h"

namespace fs {
namespace {

constexpr double kMaxSeconds = 3600;

// Starts from a copy of `base`, so keys missing from the node keep its values.
AdUnitSettings ReadUnit(const ConfigNode& node, const AdUnitSettings& base) {
  node.ExpectOnly({"fillRate", "latencySeconds", "lengthSeconds", "pattern"});
  AdUnitSettings unit = base;
  if (auto v = node.Find("fillRate")) unit.fillRate = v->Number(0, 1);
  if (auto v = node.Find("latencySeconds")) unit.latencySeconds = v->Number(0, kMaxSeconds);
  if (auto v = node.Find("lengthSeconds")) unit.lengthSeconds = v->Number(0, kMaxSeconds);
  if (auto v = node.Find("pattern")) {
    // A unit's own pattern replaces the inherited one instead of extending it.
    unit.pattern.clear();
    for (const ConfigNode& step : v->Elements()) {
      const std::string s = step.String();
      if (s != "fill" && s != "fail") step.Fail("expected \"fill\" or \"fail\"");
      unit.pattern.push_back(s == "fill");
    }
    // An empty pattern means "draw by fill rate" elsewhere, so an empty list is refused here.
    if (unit.pattern.empty()) v->Fail("expected at least one \"fill\" or \"fail\"");
  }
  return unit;
}

}  // namespace

// The reference points into this object, so it must not outlive it.
const AdUnitSettings& AdNetworkSettings::For(const std::string& unitId) const {
  auto it = units.find(unitId);
  return it == units.end() ? defaults : it->second;
}

AdNetworkSettings ReadAdNetworkSettings(const ConfigNode& root) {
  const ConfigNode ads = root["ads"];
  ads.ExpectOnly({"seed", "initLatencySeconds", "closeAtEnd", "defaults", "units"});
  AdNetworkSettings settings;
  if (auto v = ads.Find("seed")) settings.seed = static_cast<uint32_t>(v->Integer(0, 1 << 30));
  if (auto v = ads.Find("initLatencySeconds")) settings.initLatencySeconds = v->Number(0, kMaxSeconds);
  if (auto v = ads.Find("closeAtEnd")) settings.closeAtEnd = v->Bool();
  // Read before the units whatever their order in the file, because each unit copies the result:
  // with a default latency of 0.3, a unit giving just a fillRate of 0.8 also waits 0.3 s.
  if (auto v = ads.Find("defaults")) settings.defaults = ReadUnit(*v, settings.defaults);
  if (auto v = ads.Find("units")) {
    for (const auto& [id, node] : v->Members()) {
      if (id.empty()) node.Fail("an ad-unit identifier cannot be empty");
      settings.units.emplace(id, ReadUnit(node, settings.defaults));
    }
  }
  return settings;
}

}  // namespace fs
