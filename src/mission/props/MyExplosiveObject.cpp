#include "mission/props/MyExplosiveObject.h"

#include <algorithm>

#include "core/Constants.h"
#include "mission/SceneUIManager.h"
#include "mission/props/ExplosionEffect.h"
#include "mission/props/MissionRules.h"
#include "npc/CharacterDamage.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelRenderer.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"

namespace fs {
namespace {

// Whether the last kill made by an explosive target completes the level here: story chapter
// 1 and the bike mode from their second level on, and the tunnel and train scenes of the
// other modes.
bool TargetCompletesLevel() {
  const std::string& scene = PlayingSceneName();
  if (Prefs::GetInt("ChapterSelected") == 5 || scene == "GamePlay") return Constants::levelSelected != 0;
  return scene == "Tunnel_Scene" || scene == "Train_Scene";
}

}  // namespace

void MyExplosiveObject::Start() {
  if (startingHitPoint <= 0) startingHitPoint = hitPoints;
  if (!aSource) aSource = GetComponent<AudioSource>();
  if (isComputer && transform().childCount() > 0) computerParticle = transform().GetChild(0).gameObject();
}

void MyExplosiveObject::SetStrength(float points) {
  if (startingHitPoint <= 0) startingHitPoint = hitPoints;
  hitPoints = points;
  if ((isMachineGun || isHeliEnemy) && damageImage && startingHitPoint > 0) {
    damageImage->fillAmount = std::max(hitPoints, 0.0f) / startingHitPoint;
  }
}

void MyExplosiveObject::ApplyDamage(const Hit& hit) {
  hitPoints -= hit.amount;
  if ((isMachineGun || isHeliEnemy) && damageImage) {
    damageImage->fillAmount = startingHitPoint > 0 ? std::max(hitPoints, 0.0f) / startingHitPoint : 0;
  }
  if (detonated || hitPoints > 0) return;
  if (countAsEnemy) {
    Constants::CountKills();
    if (Constants::killCounter == Constants::totalEnemies && SceneUIManager::instance && TargetCompletesLevel()) {
      SceneUIManager::instance->GameComplete();
    }
  }
  detonated = true;
  StartRoutine("Detonate", Detonate());
}

Routine MyExplosiveObject::Detonate() {
  // 1. The look of the destroyed kind, and the pilot of a helicopter.
  ShowKindDestroyed();
  co_await Seconds(kPartsDelay);

  // 2. The parts fly, the fireball and the bang.
  ThrowParts();
  const glm::vec3 centre = transform().position();
  if (!isComputer) ExplosionEffect::Play(centre);
  if (!isMachineGun && !isComputer) HideMesh();
  if (AudioSource* source = aSource.get()) {
    const float scale = Time::TimeScale();
    source->pitch = Random::Range(0.75f * scale, scale);
    source->Play();
  }

  // 3. Riders die with their vehicle.
  KillRiders();

  // 4. A helicopter or gun post that was the last enemy ends the level; the helicopter goes.
  if (isHeliEnemy || isMachineGun) CompleteIfAllDown();
  // A helicopter that still has enemies to release keeps its object (now without its mesh)
  // until they are out: hiding it here would stop the release.
  if (isHeliEnemy && enableOtherEnemies.empty()) gameObject().SetActive(false);

  // 5. The enemies held back until now.
  StartRoutine("EnableOtherEnemies", EnableOtherEnemies());
}

void MyExplosiveObject::ShowKindDestroyed() {
  if (isComputer) {
    onDestroyed.Invoke();
    if (computerParticle) computerParticle->SetActive(true);
    HideChild(1);
    HideChild(2);
  } else if (isJeep) {
    if (jeepPointParticle) jeepPointParticle->SetActive(false);
    onDestroyed.Invoke();
  } else if (isMachineGun) {
    onDestroyed.Invoke();
    HideChild(2);
  } else if (isHeliEnemy) {
    onDestroyed.Invoke();
    if (destroyedHeli) {
      destroyedHeli->transform().SetParent(nullptr);
      destroyedHeli->SetActive(true);
    }
    if (heliEnemyDamage) {
      heliEnemyDamage->gameObject().SetActive(false);
      CountPropKill();
    }
  }
}

void MyExplosiveObject::HideMesh() {
  // The target is drawn by the primitives of its tree; the parts that fly keep theirs.
  auto flies = [this](const Transform& t) {
    for (const Ref<SceneObject>& part : childs) {
      if (part && (&t == &part->transform() || t.IsChildOf(part->transform()))) return true;
    }
    return false;
  };
  for (MeshRenderer* mesh : gameObject().GetComponentsInChildren<MeshRenderer>(true)) {
    if (!flies(mesh->gameObject().transform())) mesh->enabled = false;
  }
  // A target dressed with a model: its thrown parts' nodes hang under those parts.
  for (ModelRenderer* model : gameObject().GetComponentsInChildren<ModelRenderer>(true)) {
    if (!model->model) continue;
    for (size_t i = 0; i < model->shown.size() && i < model->model->parts.size(); ++i) {
      const size_t node = static_cast<size_t>(model->model->parts[i].node);
      const Transform* t = node < model->nodes.size() ? model->nodes[node].get() : nullptr;
      if (!t || !flies(*t)) model->shown[i] = false;
    }
  }
}

void MyExplosiveObject::HideChild(size_t index) {
  if (index < transform().childCount()) transform().GetChild(index).gameObject().SetActive(false);
}

void MyExplosiveObject::ThrowParts() {
  for (const Ref<SceneObject>& part : childs) {
    SceneObject* object = part.get();
    if (!object) continue;
    if (detacth_Child_Objects) object->transform().SetParent(nullptr);
    if (auto* collider = object->GetComponent<Collider>()) {
      collider->SetEnabled(true);
    } else {
      object->AddComponent<BoxCollider>();
    }
    if (!object->GetComponent<Rigidbody>()) object->AddComponent<Rigidbody>(kPartMass);
  }
}

void MyExplosiveObject::KillRiders() {
  const glm::vec3 from = transform().position();
  for (const Ref<CharacterDamage>& rider : jeepsEnemies_CharacterDamage) {
    if (CharacterDamage* damage = rider.get()) {
      damage->ApplyDamage({.amount = kRiderDamage, .point = from, .byPlayer = true});
    }
  }
}

Routine MyExplosiveObject::EnableOtherEnemies() {
  co_await Seconds(kFirstEnemyDelay);
  if (enableOtherEnemies.empty()) co_return;
  for (const Ref<SceneObject>& enemy : enableOtherEnemies) {
    if (enemy) enemy->SetActive(true);
    co_await Seconds(kNextEnemyDelay);
  }
  gameObject().SetActive(false);
}

}  // namespace fs
