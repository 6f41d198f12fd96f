#include "app/App.h"
#include "platform/navigation/NavMeshSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Runtime.h"

namespace fs {

void InstallFacilities(Runtime& runtime, const AppOptions& /*options*/) {
  // The simulation runs the same with or without a window.
  runtime.AddSystem(std::make_unique<PhysicsWorld>());
  runtime.AddSystem(std::make_unique<NavMeshSystem>());
}

}  // namespace fs
