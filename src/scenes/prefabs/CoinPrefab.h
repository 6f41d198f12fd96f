#pragma once
// The coin a zombie or free-mode civilian carries, hidden under it until the death drops it: a
// gold disc with a small body that pops up and rolls to rest, collected by touch.
namespace fs {

class SceneObject;
class Transform;

/// A hidden coin under `owner`, standing `height` metres above its feet.
SceneObject& MakeHiddenCoin(Transform& owner, float height);

}  // namespace fs
