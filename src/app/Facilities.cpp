#include "app/App.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/pathmove/PathMoverSystem.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/TweenSystem.h"

namespace fs {

void InstallFacilities(Runtime& runtime, const AppOptions& /*options*/) {
  runtime.AddSystem(std::make_unique<PathMoverSystem>());
  runtime.AddSystem(std::make_unique<AnimationSystem>());
  runtime.AddSystem(std::make_unique<TweenSystem>());
}

}  // namespace fs
