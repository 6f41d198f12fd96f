#pragma once
// Opens groups of enemies cover by cover: each level index has a holder whose children are
// its covers, and each cover's children are the enemies behind it. The first cover opens when
// the scene starts; a scene event opens the next. The distance readout and its arrow point at
// the open cover (through the events the scene builder connects to the HUD).
#include <vector>

#include "platform/event/Event.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class SceneObject;
class Transform;

class ZombiesHandler : public Behaviour {
 public:
  static inline Ref<ZombiesHandler> instance;

  /// The holder of covers per level index.
  std::vector<Ref<SceneObject>> zombiesLevelPositions;

  /// Asks the HUD to show its target-distance readout.
  Event<> showTargetDistanceIndicator;
  /// The cover the readout and its arrow now point at.
  Event<Transform&> coverTargeted;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// Opens the next cover, while one is left.
  void ActiveNextCover();

 private:
  SceneObject* holder() const;
  void Open(Transform& cover);
};

}  // namespace fs
