#include "npc/Good_NPC_Behaivour_Setting.h"

#include <glm/glm.hpp>

#include "npc/AI.h"
#include "npc/kit/PlayerLink.h"
#include "platform/navigation/NavAgent.h"
#include "platform/object/SceneObject.h"
#include "platform/prefs/Prefs.h"

namespace fs {

void Good_NPC_Behaivour_Setting::Awake() {
  // One friendly set-up per scene: a second one takes itself away before it does anything.
  if (instance && instance.get() != this) {
    duplicate_ = true;
    Destroy(gameObject());
    return;
  }
  instance = this;
}

void Good_NPC_Behaivour_Setting::OnDestroy() {
  if (instance.get() == this) instance.Reset();
}

void Good_NPC_Behaivour_Setting::Start() {
  if (duplicate_ || !goodNPC) return;
  // 1. His parts; a running soldier is shown at once.
  goodNPC_Parts = ScriptedSenses::Of(*goodNPC);
  navMeshAgent = goodNPC->GetComponent<NavAgent>();
  if (!isStaticNPC) goodNPC->SetActive(true);
  // 2. The enemies aim at him, not at the player (the bike mode keeps its player in sight).
  if (Prefs::GetInt("ChapterSelected", 0) != 5) {
    if (PlayerLink* player = PlayerLink::instance.get()) {
      player->gameObject().SetTag("Untagged");
      player->gameObject().SetLayer(0);
    }
  }
  // 3. A static soldier waits for a scene event; the other runs to his post.
  if (isStaticNPC) return;
  goodNPC_Parts.Enable(false);
  if (good_NPC_GoTo_Transform) {
    if (AI* ai = goodNPC_Parts.ai.get()) ai->GoToPosition(good_NPC_GoTo_Transform->position(), true);
  }
  enemyStartRunning = true;
}

void Good_NPC_Behaivour_Setting::Update() {
  if (!enemyStartRunning || !goodNPC || !good_NPC_GoTo_Transform) return;
  const glm::vec3 post = good_NPC_GoTo_Transform->position();
  const float d = glm::distance(goodNPC->transform().position(), post);
  if (d < kPostDistance) {
    enemyStartRunning = false;
    Arm();
  } else if (d > kPostDistance) {
    goodNPC_Parts.RunTo(navMeshAgent.get(), post);
  }
}

void Good_NPC_Behaivour_Setting::Arm() { StartRoutine("EnableSenses", EnableSenses()); }

void Good_NPC_Behaivour_Setting::EnableSensesCoroutine() { Arm(); }

Routine Good_NPC_Behaivour_Setting::EnableSenses() {
  if (isStaticNPC && goodNPC) goodNPC->SetActive(true);
  co_await Seconds(kArmDelay);
  goodNPC_Parts.Enable(true);
  if (AI* ai = goodNPC_Parts.ai.get()) {
    // His watch begins at the post he has reached.
    ai->StopAllRoutines();
    ai->SpawnNPC();
  }
  co_await Seconds(kHoldDelay);
  if (NavAgent* agent = navMeshAgent.get()) agent->SetEnabled(false);
}

Routine Good_NPC_Behaivour_Setting::Disable() {
  co_await Seconds(kDisableDelay);
  if (goodNPC) goodNPC->SetActive(false);
  gameObject().SetActive(false);
}

}  // namespace fs
