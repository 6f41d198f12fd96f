#pragma once
// The flag logos of a loading cover.
namespace fs {

class SceneObject;
class Transform;

struct FlagLogos {
  SceneObject* american;
  SceneObject* german;
  SceneObject* russian;
};

/// The three flags at the cover's bottom-right corner; only the American one is shown.
FlagLogos MakeFlagLogos(Transform& cover);

}  // namespace fs
