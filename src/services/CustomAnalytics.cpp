/*
 * Sends design events to the analytics service and keeps standard exceptions away from the caller.
 */
#include "services/CustomAnalytics.h"

#include <algorithm>
#include <exception>

#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/analytics/AnalyticsService.h"

namespace fs {

void CustomAnalytics::logDesignEvent(std::string eventName) {
  // The name was passed by value, so only a copy changes: "level 1 start" becomes "level_1_start".
  std::replace(eventName.begin(), eventName.end(), ' ', '_');
  try {
    if (auto* service = Runtime::Get().GetSystem<AnalyticsService>()) service->SendDesignEvent(eventName);
  } catch (const std::exception& e) {
    Log::Tracef("analytics: {} not sent: {}", eventName, e.what());
  }
  Log::Tracef("design event {}", eventName);
}

}  // namespace fs
