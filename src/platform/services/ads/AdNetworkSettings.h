#pragma once
// How the simulated ad network behaves: start-up time, and per ad-unit identifier how often a
// load fills, how long it takes and how long the ad plays. Read from the "ads" section of
// assets/config/services.json:
//
//   "ads": {
//     "seed": 7,                      // the fill draws' own generator (game randomness is apart)
//     "initLatencySeconds": 0.5,
//     "closeAtEnd": false,            // optional; headless runs close ads at their end anyway
//     "defaults": { "fillRate": 1, "latencySeconds": 0.3, "lengthSeconds": 5 },
//     "units": {
//       "rewarded-1": { "fillRate": 0.8 },
//       "rewarded-2": { "pattern": ["fail", "fail", "fill"] }
//     }
//   }
//
// A unit's missing settings come from "defaults". A pattern decides the answers to that
// identifier's loads in order, starting over after its last entry, and takes the place of the
// fill rate: a waterfall can be made to fail a set number of times and then fill.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace fs {

class ConfigNode;

struct AdUnitSettings {
  double fillRate = 1;         // chance, 0 to 1, that a load fills (when there is no pattern)
  double latencySeconds = 0.3; // real seconds from a request to its answer
  double lengthSeconds = 5;    // real seconds a shown ad plays before it has been watched
  std::vector<bool> pattern;   // true: the load fills; empty: draw by fill rate
};

struct AdNetworkSettings {
  uint32_t seed = 7;
  double initLatencySeconds = 0.5;  // real seconds from Initialize to its completion
  bool closeAtEnd = false;          // an ad that has played its length closes by itself
  AdUnitSettings defaults;
  std::map<std::string, AdUnitSettings, std::less<>> units;

  /// The settings of an identifier: its own, else the defaults.
  const AdUnitSettings& For(const std::string& unitId) const;
};

/// Reads the "ads" section of a services file; throws `ConfigError` naming the path and the
/// fault.
AdNetworkSettings ReadAdNetworkSettings(const ConfigNode& root);

}  // namespace fs
