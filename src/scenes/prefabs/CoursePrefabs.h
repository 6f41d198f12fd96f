#pragma once
// What a vehicle course is marked out with: the checkpoint gate (two posts and a banner over
// the road, a beacon of light, a minimap marker), and the bay the bike parks in (painted lines
// round a trigger tagged "RFPSTRIGGER").
#include <glm/glm.hpp>

namespace fs {

class SceneObject;
class Transform;

/// A gate `width` metres wide across the road at `position`, facing `yaw` degrees; `number`
/// (1-based) is its place on the course.
SceneObject& MakeCheckpointGate(Transform& parent, int number, glm::vec3 position, float yaw, float width);
/// A parking bay at `position`, its long side along `yaw` degrees.
SceneObject& MakeParkingBay(Transform& parent, glm::vec3 position, float yaw);

}  // namespace fs
