/*
 * Pops a dropped coin upward and turns a touch by the player or the bike into coin text. The touch
 * goes to whichever mode handler exists, the free mode's tried first, and that handler calls back
 * into `ShowCollected` with its own text and animation. The running count is kept in `ModeStats`,
 * so it outlasts the coin that was touched.
 */
#include "modes/Coin.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "modes/FreeModeHandler.h"
#include "modes/ModeStats.h"
#include "modes/ZombieModeHandler.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

namespace fs {

void Coin::Awake() {
  if (!m_rigidbody) m_rigidbody = GetComponent<Rigidbody>();
  if (!coinAudioSource) coinAudioSource = GetComponent<AudioSource>();
  // At a fixed step of 0.02 s, the default force of 250 gives an impulse of 5.
  if (Rigidbody* body = m_rigidbody.get()) body->AddForce({0, force * Time::FixedDeltaTime(), 0}, ForceMode::Impulse);
}

void Coin::OnCollisionEnter(const Collision& collision) {
  const SceneObject* other = collision.gameObject.get();
  if (!other || !(other->CompareTag("Player") || other->CompareTag("Bike")) || !coinAudioSource) return;
  if (AudioManager* audio = AudioManager::instance.get()) audio->Play_CoinPickUpAudioSource();
  if (FreeModeHandler* free = FreeModeHandler::instance.get()) {
    free->EnableCoinText();
  } else if (ZombieModeHandler* zombies = ZombieModeHandler::instance.get()) {
    zombies->EnableCoinText();
  }
  gameObject().SetActive(false);
}

void Coin::ShowCollected(Animator* anim, Text* text) {
  ModeStats& stats = ModeStats::Current();
  // Counted before the text is written, so a match's first coin shows "+1".
  ++stats.coinsCollected;
  if (text) text->text = fmt::format("+{}", stats.coinsCollected);
  if (anim) {
    anim->gameObject().SetActive(true);
    anim->Restart();
  }
}

}  // namespace fs
