#pragma once
// Dresses a prefab's primitive look with its model from assets/models/: the shapes stay as the
// objects they were (colliders, layers, names, the children's order, the parts a blast throws),
// only undrawn, and the model draws instead. Without the model (a missing or broken file, which
// logs its one line) the primitives draw as before.
//
//   DressWithModel(root, "jeep", {.keep = {&driver}, .mounts = {"Wheel FL", "Wheel FR"}});
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace fs {

class ModelRenderer;
class SceneObject;
class Transform;

struct ModelDressing {
  /// Objects whose trees keep their drawn shapes (brake lights, a seated driver).
  std::vector<const SceneObject*> keep;
  /// Names of objects in root's tree that carry the model's top node of the same name: the
  /// node moves under the object where it stands, so it turns, springs and flies with it
  /// (wheels under their pivots, rotors, the parts a blast throws).
  std::vector<std::string> mounts;
  /// Where the model's origin sits in root's space, metres.
  glm::vec3 offset{0};
};

/// Spawns the model `name` under `root` and hides the meshes of root's tree, leaving drawn:
/// glowing meshes (lamps, screens, markers), meshes of objects that are switched off now (smoke,
/// wrecks, flashes shown later) and the trees of `dressing.keep`. Returns the model's renderer,
/// or nullptr without the model (nothing then changes).
ModelRenderer* DressWithModel(Transform& root, const std::string& name, const ModelDressing& dressing = {});

}  // namespace fs
