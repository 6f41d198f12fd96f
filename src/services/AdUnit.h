#pragma once
// What every ad unit component keeps: its ordered list of ad-unit identifiers (the waterfall),
// the index being tried, whether a load is under way or an ad is held, and the ad itself.
#include <memory>
#include <string>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/services/ads/Ad.h"

namespace fs {

class AdNetwork;
class MainThreadQueue;

class AdUnit : public Behaviour {
 public:
  /// Ad-unit identifiers in waterfall order (a setting).
  std::vector<std::string> AdUnitID;
  /// Index in `AdUnitID` being tried; back to 0 after a show, a close or an exhausted waterfall.
  int AdCount = 0;
  /// A load is under way, or a loaded ad is held.
  bool AdLoading = false;
  /// The loaded ad; empty when none.
  std::shared_ptr<Ad> AdView;
  /// The player's answer to the consent dialog, as last read; not passed to the service.
  bool Consent = true;

 protected:
  /// Reads `Consent` from the preference "userConsent" (non-zero: given).
  void RefreshConsent();
  /// The runtime's ad network and main-thread queue; nullptr, with a trace line, when this run
  /// has no ad service.
  static AdNetwork* Network();
  static MainThreadQueue* Queue();
};

}  // namespace fs
