/*
 * Gives ad units their consent flag and their access to the ad network and the main-thread queue.
 * Both services are looked up in the runtime on each call, so callers must handle a nullptr.
 */
#include "services/AdUnit.h"

#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/ads/AdNetwork.h"
#include "platform/services/ads/MainThreadQueue.h"

namespace fs {

void AdUnit::RefreshConsent() { Consent = Prefs::GetInt("userConsent") != 0; }

AdNetwork* AdUnit::Network() {
  AdNetwork* network = Runtime::Get().GetSystem<AdNetwork>();
  if (!network) Log::Trace("ads: no ad service in this run");
  return network;
}

MainThreadQueue* AdUnit::Queue() {
  MainThreadQueue* queue = Runtime::Get().GetSystem<MainThreadQueue>();
  if (!queue) Log::Trace("ads: no main-thread queue in this run");
  return queue;
}

}  // namespace fs
