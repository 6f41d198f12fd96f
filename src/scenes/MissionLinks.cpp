#include "scenes/MissionLinks.h"

#include "scenes/MissionScreen.h"
#include "mission/SceneUIManager.h"
#include "platform/object/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "player/InputControl.h"
#include "player/PlayerWeapons.h"
#include "player/PointerCapture.h"
#include "player/SmoothMouseLook.h"
#include "player/kit/FPSPlayer.h"
#include "player/kit/WeaponBehavior.h"
#include "scenes/prefabs/PlayerPrefab.h"

namespace fs {

void LinkMissionScreenToRig(SceneUIManager& ui, const PlayerRig& rig) {
  // The rig outlives none of these calls' uses: both belong to the same mission scene, and
  // every call tests its reference first, as the screen does for absent objects.
  Ref<SmoothMouseLook> look(rig.look);
  Ref<FPSPlayer> player(rig.player);
  Ref<PlayerWeapons> weapons(rig.weapons);
  Ref<InputControl> input(rig.input);
  MissionScreenLinks& links = ui.links;
  links.setLookSensitivity = [look](float s) {
    if (!look) return;
    look->XSensitivity = s;
    look->YSensitivity = s;
  };
  links.setInvulnerable = [player](bool on) {
    if (player) player->invulnerable = on;
  };
  links.showGunModel = [weapons](bool show) {
    if (!weapons) return;
    if (WeaponBehavior* w = weapons->CurrentWeaponBehaviorComponent.get(); w && w->weaponMesh) {
      w->weaponMesh->SetActive(show);
    }
  };
  links.zoomOn = [input] {
    if (input) input->ZoomOn();
  };
  links.grenadeAmmo = [weapons]() -> int {
    WeaponBehavior* g = weapons ? weapons->GrenadeWeaponBehaviorComponent.get() : nullptr;
    return g ? g->ammo : 0;
  };
  links.setGrenades = [weapons](int n) {
    WeaponBehavior* g = weapons ? weapons->GrenadeWeaponBehaviorComponent.get() : nullptr;
    if (!g) return;
    g->ammo = g->bulletsLeft = g->bulletsPerClip = g->bulletsToReload = n;
  };
  links.setClaimedGun = [weapons](int gun) {
    if (weapons) weapons->claimedGunIndex = gun;
  };
  links.initialiseWeapons = [weapons] {
    if (weapons) weapons->Initialize();
  };
  // The pointer is the screen's while any of its dialogues or outcome panels shows, or the
  // loading cover: most of them stop the clock too, but not all (the completion screen, the
  // rate-us prompt and the cover leave it running).
  if (rig.pointer) {
    rig.pointer->screenWantsPointer = [ui = Ref<SceneUIManager>(&ui)] {
      if (!ui) return false;
      for (const Ref<SceneObject>* panel :
           {&ui->pause.pauseDialogue, &ui->briefing.missionStatement, &ui->briefing.objectiveDialogue, &ui->weaponClaim.claimWeaponPopup, &ui->revive.healthPopup,
            &ui->doubleCoins.rewardedPopup, &ui->rateUs.rateUsPopup, &ui->captainPanel, &ui->gameCompleteDialogue, &ui->gameOverDialogue,
            &ui->loadingCover.loading}) {
        if (*panel && (*panel)->activeInHierarchy()) return true;
      }
      return false;
    };
  }
  // The rig draws its rounds and hit points on a canvas of its own; they join the screen's
  // layout instead of landing on its controls.
  Transform* hud = rig.root ? rig.root->transform().Find("PlayerHud") : nullptr;
  if (Canvas* canvas = hud ? hud->gameObject().GetComponent<Canvas>() : nullptr) {
    PlaceRigReadouts(ui, *canvas, rig.weapons ? rig.weapons->remaingBullets.get() : nullptr,
                     rig.weapons ? rig.weapons->totalBullets.get() : nullptr,
                     rig.player ? rig.player->healthText.guiTextComponent.get() : nullptr);
  }
}

}  // namespace fs
