/*
 * Seeds the player's hit points and the slider's range from the level table, then copies the hit
 * points to the slider each frame and judges death by the slider's value. The pick-up button
 * changes the player, not the slider, so the bar follows at the next `Update`.
 */
#include "hud/playerHealth.h"

#include <algorithm>
#include <string>

#include "core/Constants.h"
#include "hud/DynamicReticle.h"
#include "mission/SceneUIManager.h"
#include "platform/object/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/kit/FPSPlayer.h"

namespace fs {
namespace {

constexpr const char* kPickUpsKey = "HealthPickUpsCount";

}  // namespace

void playerHealth::Start() {
  if (auto* own = GetComponent<Slider>()) healthSlider = own;
  const int level = Constants::levelSelected;
  if (player && level >= 0 && level < static_cast<int>(playerHealth_hitPoints_of_FPS_Player.size())) {
    // A level outside the table leaves the player's own hit points and maximum as they were.
    player->hitPoints = player->maximumHitPoints = playerHealth_hitPoints_of_FPS_Player[level];
  }
  if (healthSlider && player) healthSlider->SetMaxValue(player->hitPoints);
}

void playerHealth::Update() {
  if (!player || !healthSlider) return;
  healthSlider->SetValue(player->hitPoints);
  SceneUIManager* ui = SceneUIManager::instance.get();
  // Both ends are excluded: 15 qualifies, 10 and 20 do not, and a hit from 25 straight to 5 passes
  // the window by.
  if (player->hitPoints > 10 && player->hitPoints < 20 && Constants::oneTime && ui) ui->HealthResetFunction();
  if (healthSlider->value() > 0 || fail) return;
  if (ui) {
    if (DynamicReticle* reticle = DynamicReticle::instance.get()) reticle->gameObject().SetActive(false);
    ui->GameOver();
  }
  fail = true;
}

void playerHealth::OnHealthPickUpBtnClicked() {
  if (!player || player->hitPoints >= player->maximumHitPoints) return;
  const int count = Prefs::GetInt(kPickUpsKey);
  if (count <= 0) return;
  Prefs::SetInt(kPickUpsKey, count - 1);
  if (SceneUIManager* ui = SceneUIManager::instance.get(); ui && ui->HealthPickUpCountText) {
    ui->HealthPickUpCountText->text = std::to_string(count - 1);
  }
  // With a maximum of 100, 30 becomes 80 and 70 stops at 100.
  player->hitPoints = std::min(player->hitPoints + kPickUpHeal, player->maximumHitPoints);
}

}  // namespace fs
