#pragma once
// A time bomb to defuse. Keeping the aim on it (the weapon's aim ray sets `hasStartedDefusing`
// and `isDefusing`) while standing within 8 m empties its defuse bar in about 3.3 s; walking
// away or looking away refills the bar. Once defusing has begun the fuse burns: at 0 the bomb
// explodes. Walking into it sets it off at once, except in chapter two.
#include "platform/event/Event.h"
#include "platform/object/Ref.h"
#include "core/HitTargets.h"

namespace fs {

class Collider;
class ExplosiveObject;
class Image;
class SceneObject;
class Text;
class Transform;

class TimeBomb : public TimeBombTarget {
 public:
  /// The player who defuses it (the object tagged "Player" when not set).
  Ref<Transform> playerTarget;
  /// The volume that sets the bomb off on contact.
  Ref<Collider> triggerCollider;
  /// Fill shows the defuse work that remains (1 untouched, 0 defused).
  Ref<Image> defusingImage;
  /// Seconds of fuse once defusing has begun.
  float detonateTime = 30;
  /// The kit's explosive on this object.
  Ref<ExplosiveObject> explosiveObject;
  bool hasDetonated = false;
  bool hasDefuse = false;
  /// Seconds of fuse left.
  float currentTime = 0;
  /// Defusing counts as a kill.
  bool isEnemy = false;
  /// Trace the player's distance each defusing frame.
  bool isDebugLog = false;
  /// The minimap marker and the warning lamp: its second and third child.
  Ref<SceneObject> miniMapEffect;
  Ref<SceneObject> beepingEffect;
  /// Told when the bomb has been defused.
  Event<> onBombDefuseEvent;
  /// Walking into the bomb does not set it off.
  bool isChapterTwo = false;

  /// Metres within which the player defuses; fill lost per second of defusing; damage dealt
  /// to the explosive to set it off; damage to a player who walks into the bomb.
  static constexpr float kDefuseDistance = 8;
  static constexpr float kDefuseRate = 0.3f;
  static constexpr float kDetonationDamage = 500;
  static constexpr float kContactDamage = 1000;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

  /// Sets the explosive off and hides the bomb.
  void Bomb_Exploded();
  /// Counts the kill when it is one, switches the bomb and its effects off and tells the
  /// listeners.
  void Bomb_Defused();
  /// Hides the defuse bar and fills it again.
  void ResetDefuseTime() override;
  /// Colours a text pure green.
  static void ChangeTextColor_Chapter_Two_Three(Text& text);

 private:
  void Defuse(float playerDistance);
};

}  // namespace fs
