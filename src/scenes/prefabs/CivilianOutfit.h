#pragma once
// What a townsperson wears, for the civilian figure (assets/models/civilian.glb) and the
// primitive bodies alike: skin, top, trousers or skirt, hair, and maybe a cap.
#include <glm/glm.hpp>

namespace fs {

class SceneObject;
class Transform;

struct CivilianOutfit {
  glm::vec3 skin;
  glm::vec3 top;
  glm::vec3 bottom;  // trousers, or the skirt
  glm::vec3 hair;
  bool skirt;
  bool hat;
};

/// The civilian figure, spawned as the "Model" child of `parent` and dressed in `outfit`;
/// nullptr when its model does not load.
SceneObject* SpawnCivilianFigure(Transform& parent, const CivilianOutfit& outfit);

}  // namespace fs
