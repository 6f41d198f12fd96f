#pragma once
// The fight marker: a glowing spot that leads the player into a fight. Walking into it puts its
// effect out; its hint can be shown for a few seconds.
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class SceneObject;

class EnemyActivatorScript : public Behaviour {
 public:
  static inline Ref<EnemyActivatorScript> instance;

  /// The hint shown to the player.
  Ref<SceneObject> TriggerIndicatorDialogue;
  /// The marker's effect.
  Ref<SceneObject> particle;

  /// Seconds (game time) the hint stays.
  static constexpr float kHintSeconds = 3;

  void Awake() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;

  /// Shows the hint, and hides it `kHintSeconds` later.
  Routine IndicatorDialogueActivationController();
};

}  // namespace fs
