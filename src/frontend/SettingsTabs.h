#pragma once
// The settings screen's tabs: one page shows at a time, its tab lit. The screen opens on the
// page it was left on, so a player who came to change one thing finds it again.
#include <vector>

#include <glm/glm.hpp>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class Image;
class SceneObject;

class SettingsTabs : public Behaviour {
 public:
  /// The pages and their tabs' faces, in the same order.
  std::vector<Ref<SceneObject>> pages;
  std::vector<Ref<Image>> tabs;
  /// The face of the shown page's tab, and of the others.
  glm::vec4 litColor{1}, restColor{0.5f, 0.5f, 0.5f, 1};

  void OnEnable() override;
  /// Shows page `index` (out of range: nothing changes).
  void Show(int index);
  int shown() const { return shown_; }

 private:
  int shown_ = 0;
};

}  // namespace fs
