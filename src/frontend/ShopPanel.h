#pragma once
// What the armour and grenade shops of the gun panel share: the refusal panel of the gun panel
// above them, the header strip's refresh, and the maxed-out sound.
#include "frontend/GunSelection_ViewPresenter.h"
#include "frontend/MenuManager.h"
#include "frontend/TopPanel_ViewPresenter.h"
#include "core/_SoundManager.h"
#include "platform/object/Component.h"
#include "platform/object/SceneObject.h"

namespace fs {

/// Shows the gun panel's not-enough-coins panel above `shop`.
inline void ShowNotEnoughCoinsAbove(const Component& shop) {
  auto* gunPanel = shop.GetComponentInParent<GunSelection_ViewPresenter>();
  if (gunPanel && gunPanel->notEnoughCoinsPanel) gunPanel->notEnoughCoinsPanel->SetActive(true);
}

inline void RefreshTopPanel() {
  if (MenuManager::Instance && MenuManager::Instance->TopPanel) MenuManager::Instance->TopPanel->Update_Top_Panel();
}

inline void PlayMaxedOut() {
  if (_SoundManager::Instance) _SoundManager::Instance->Play_MaxedOutClip();
}

}  // namespace fs
