#include "modes/ZombieController.h"

#include "modes/ModeLinks.h"
#include "modes/ZombieModeHandler.h"
#include "platform/animation/Animator.h"
#include "platform/kits/minimap/MinimapItem.h"
#include "platform/navigation/NavAgent.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Runtime.h"

namespace fs {

void ZombieController::Awake() {
  if (transform().childCount() > kCoinChild) coin = transform().GetChild(kCoinChild).gameObject();
  if (!m_Animator) m_Animator = GetComponent<Animator>();
  if (!m_Agent) m_Agent = GetComponent<NavAgent>();
  marker = gameObject().GetComponentInChildren<MinimapItem>(true);
  m_Rigidbody = GetComponent<Rigidbody>();
  m_Collider = GetComponent<Collider>();
  if (m_Agent) m_Agent->speed = moveSpeed;
  // The strike of the attack clip is where the damage is dealt.
  if (m_Animator) {
    m_Animator->BindEvent("DamagePlayer", *this, [self = Ref<ZombieController>(this)] {
      if (self) self->DamagePlayer();
    });
  }
}

void ZombieController::Update() {
  // A dead zombie neither follows nor strikes; its body only waits for removal.
  if (once) return;
  // 1. The player's body, once the mission screen is there to say where it is.
  if (!targetToFollow) {
    if (const ModeLinks* links = ModeLinks::instance.get()) targetToFollow = links->player;
    return;
  }
  NavAgent* agent = m_Agent.get();
  const bool onMesh = agent && agent->enabled() && agent->isOnNavMesh();
  // 2. Out of reach: after him. Exactly at the distance neither branch runs, so the zombie
  //    keeps what it was doing.
  const glm::vec3 target = targetToFollow->position();
  if (glm::distance(transform().position(), target) > attackDistance) {
    isAttacking = false;
    if (onMesh) {
      // A new path only once he has moved: asking again for the same point costs a path query
      // a frame for every zombie of a horde and changes nothing.
      if (!agent->hasPath() || glm::distance(agent->destination(), target) > kRepathDistance) agent->SetDestination(target);
      agent->Resume();
    }
    if (m_Animator) {
      m_Animator->SetBool("Attack", false);
      m_Animator->SetBool("Walk", true);
    }
  }
  // 3. In reach.
  if (glm::distance(transform().position(), target) < attackDistance) {
    isAttacking = true;
    AttackPlayer();
  }
}

void ZombieController::AttackPlayer() {
  if (NavAgent* agent = m_Agent.get(); agent && agent->enabled() && agent->isOnNavMesh()) agent->Stop();
  if (m_Animator) {
    m_Animator->SetBool("Attack", true);
    m_Animator->SetBool("Walk", false);
  }
}

void ZombieController::DamagePlayer() {
  if (once) return;
  const ModeLinks* links = ModeLinks::instance.get();
  if (!links) return;
  // Dealt as an ordinary hit, not as a melee one.
  links->DamagePlayer({.amount = damageToPlayer,
                       .direction = targetToFollow ? targetToFollow->position() - transform().position() : glm::vec3(0),
                       .point = transform().position(),
                       .attacker = &transform(),
                       .source = HitSource::Bullet});
}

void ZombieController::ApplyDamage(const Hit& hit) {
  // 1. The hit.
  health -= hit.amount;
  onDamage_Event.Invoke();
  // 2. Still standing.
  if (health > 0) return;
  // 3. The death, once: counted now, not at removal.
  if (!once) {
    once = true;
    if (ZombieModeHandler* handler = ZombieModeHandler::instance.get()) handler->ZombieKilled();
    if (m_Animator) m_Animator->SetTrigger("Dead");
    if (m_Agent) m_Agent->SetEnabled(false);
    if (marker) marker->Hide();
    if (m_Collider) m_Collider->SetEnabled(false);
    if (SceneObject* dropped = coin.get()) {
      dropped->transform().SetParent(nullptr, true);
      dropped->SetActive(true);
    }
  }
  // 4. Every killing hit starts a removal; the first one to end takes the body away.
  StartRoutine(Remove());
}

Routine ZombieController::Remove() {
  if (m_Rigidbody) m_Rigidbody->SetKinematic(false);
  if (const ZombieModeHandler* handler = ZombieModeHandler::instance.get()) {
    if (const ModeLinks* links = ModeLinks::instance.get()) links->ShowKillCount(handler->killCount);
  }
  co_await Seconds(destroyTime);
  Destroy(gameObject());
}

}  // namespace fs
