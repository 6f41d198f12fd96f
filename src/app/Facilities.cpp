#include "app/App.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/analytics/AnalyticsService.h"

namespace fs {

void InstallFacilities(Runtime& runtime, const AppOptions& /*options*/) {
  runtime.AddSystem(std::make_unique<AnalyticsService>(runtime.options().dataDirectory));
}

}  // namespace fs
