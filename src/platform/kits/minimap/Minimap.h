#pragma once
// A round minimap drawn in the UI tree: the object it sits on (a UI rectangle, usually a
// circle image) is the map; the followed target is its centre and every shown MinimapItem
// within range gets an icon placed by its position on the ground plane relative to the target.
// With `rotateWithTarget` the target's heading is the map's up, else world +Z is.
//
// Icons are child images named "Icon" and one "Target" marker in the middle, made as needed;
// they are laid out after all the frame's movement (LateUpdate).
#include <vector>

#include <glm/glm.hpp>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Image;
class MinimapItem;
class Transform;

class Minimap : public Behaviour {
 public:
  /// Metres from the centre to the rim.
  float worldRadius = 60;
  bool rotateWithTarget = true;
  /// The centre marker's colour and size (canvas units).
  glm::vec4 targetColor{0.3f, 0.9f, 1, 1};
  float targetSize = 16;

  void Awake() override;
  void LateUpdate() override;

  /// Makes `target` the map's centre (a null target stops the map drawing icons).
  void SetTarget(Transform* target);
  Transform* target() const { return target_.get(); }

  /// The icon drawn for an item, or nullptr when it has none this frame.
  Image* IconOf(const MinimapItem& item) const;
  /// Where an item at `world` goes, in canvas units from the map's centre, before clamping.
  glm::vec2 MapPosition(glm::vec3 world) const;

 private:
  struct Icon {
    Ref<MinimapItem> item;
    Ref<Image> image;
  };
  Image& IconFor(MinimapItem& item);

  Ref<Transform> target_;
  Ref<Image> targetMarker_;
  std::vector<Icon> icons_;
};

}  // namespace fs
