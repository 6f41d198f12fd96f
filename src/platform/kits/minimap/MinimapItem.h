#pragma once
// Marks a scene object for the minimap: its icon's colour and size, and whether it is shown.
// Items list themselves while they exist; every minimap draws the shown ones.
#include <vector>

#include <glm/glm.hpp>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class MinimapItem : public Behaviour {
 public:
  /// Straight alpha, 0..1.
  glm::vec4 color{1, 0.2f, 0.2f, 1};
  /// Icon width and height, canvas units.
  float size = 12;
  /// Objectives stay on the map's rim when out of range; other items vanish there.
  bool clampToEdge = false;

  void Awake() override;
  void OnDestroy() override;

  /// Shows or hides the icon; a hidden item (or one on an inactive object) is not drawn.
  void Show() { shown_ = true; }
  void Hide() { shown_ = false; }
  bool shown() const;

  /// Every item alive, in creation order.
  static const std::vector<Ref<MinimapItem>>& All();

 private:
  bool shown_ = true;
};

}  // namespace fs
