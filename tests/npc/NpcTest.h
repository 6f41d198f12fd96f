#pragma once
// Game tests with soldiers on a small baked level: a floor, the "NPC Manager" registry and the
// player's body with its capsule and link.
#include <glm/glm.hpp>

#include "core/Constants.h"
#include "platform/log/Log.h"
#include "npc/AI.h"
#include "npc/CharacterDamage.h"
#include "npc/kit/NPCAttack.h"
#include "npc/kit/NPCRegistry.h"
#include "npc/kit/PlayerLink.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMeshSystem.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/time/Time.h"
#include "player/kit/FPSPlayer.h"
#include "scenes/prefabs/Soldier.h"
#include "support/GameTest.h"

namespace fs::test {

class NpcTest : public GameTest {
 protected:
  /// Floor 80 × 80 m and whatever `level` adds, baked; `Wall` makes the pieces.
  explicit NpcTest(void (*level)() = nullptr) {
    Constants::ResetSession();
    SceneObject& floor = CreateObject("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>(glm::vec3(80, 1, 80));
    if (level) level();
    EXPECT_TRUE(NavMeshSystem::Current()->Bake());
    CreateObject("NPC Manager").AddComponent<NPCRegistry>();
    SceneObject& body = CreateObject("FPSPlayer");
    body.SetTag("Player");
    body.transform().SetPosition({0, 1, -40});
    player = &body.AddComponent<FPSPlayer>();
    body.AddComponent<CapsuleCollider>(0.4f, 2.0f);
    link = &body.AddComponent<PlayerLink>();
    link->onHit.AddListener([p = Ref<FPSPlayer>(player)](const Hit& hit) {
      if (p) p->ApplyDamage(hit);
    });
    StepFrames(1);
  }

  /// A static box of `size` metres standing on the floor at `centre`.
  static void Wall(glm::vec3 centre, glm::vec3 size) {
    SceneObject& wall = CreateObject("Wall");
    wall.transform().SetPosition(centre + glm::vec3(0, size.y / 2, 0));
    wall.AddComponent<BoxCollider>(size);
  }
  /// A wall 6 m long across +Z at z = 5 (x from −3 to 3).
  static void WallAhead() { Wall({0, 0, 5}, {6, 3, 0.4f}); }

  /// A soldier at `position` facing along `yaw` degrees (0 = +Z), woken on the next frame.
  AI& Soldier(glm::vec3 position, float yaw = 0, SoldierSpec spec = {}) {
    SceneObject& s = BuildSoldier(spec);
    s.transform().SetPositionAndRotation(position, Euler({0, yaw, 0}));
    return *s.GetComponent<AI>();
  }
  void PlacePlayer(glm::vec3 feet) { player->transform().SetPosition(feet + glm::vec3(0, 1, 0)); }
  /// The player's weapon starts a loud or silenced shot now.
  void PlayerFires(bool silenced) {
    link->hasWeapon = true;
    link->silentShots = silenced;
    link->shootStartTime = Time::time();
  }
  /// Stops a soldier's own routines so a test can drive its perception by hand.
  void Freeze(AI& ai) { ai.StopAllRoutines(); }

  FPSPlayer* player = nullptr;
  PlayerLink* link = nullptr;
};

}  // namespace fs::test
