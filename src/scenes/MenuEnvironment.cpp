/*
 * Puts one object named Environment, with nothing added, into the scene.
 */
#include "platform/runtime/Runtime.h"
#include "scenes/SceneBuilders.h"

namespace fs {

void BuildMenuEnvironment(Scene& /*scene*/) { CreateObject("Environment"); }

}  // namespace fs
