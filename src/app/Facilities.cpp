#include "app/App.h"
#include "platform/runtime/Runtime.h"

namespace fs {

void InstallFacilities(Runtime& /*runtime*/, const AppOptions& /*options*/) {}

}  // namespace fs
