/*
 * Drives the gun panel and its armour and grenade cards through the running menu, then reads the
 * result back from the prefs, the data manager, the widgets and the loaded scene. Every test goes
 * in through OpenGuns, which opens a fresh menu, swaps in four known guns and only then shows the
 * panel. Prefs that the panel picks up when it starts, such as the selected gun, are therefore
 * stored before that call, while coins are looked up at each purchase and can be changed in
 * mid-test. Presenter methods are called directly where a disabled button would stop the press.
 */
#include <fmt/format.h>


#include "core/_DataManager.h"
#include "frontend/ArmorPanel_ViewPresenter.h"
#include "frontend/GrenadePanel_ViewPresenter.h"
#include "frontend/GunSelection_ViewPresenter.h"
#include "frontend/Menu_Gun.h"
#include "frontend/MissionPreview.h"
#include "mission/LevelTable.h"
#include "frontend/TopPanel_ViewPresenter.h"
#include "frontend/MenuTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace fs::test {
namespace {

class GunSelectionTest : public MenuTest {
 protected:
  /// The gun panel with four guns of the test's own, shown for the first time.
  GunSelection_ViewPresenter& OpenGuns(int mode = 0) {
    Prefs::SetInt("GDRPEnable", 1);
    Prefs::SetInt("IsCountrySelected", 0);
    OpenMenu();
    Constants::modeSelection_Index = mode;
    GunSelection_ViewPresenter& panel = *menu().GunSelectionPanel;
    Transform& stage = *panel.centerPosition->transform().parent();
    // Emptied while the panel is still hidden, so its first start sees the test guns alone.
    panel.guns.clear();
    for (int i = 0; i < 4; ++i) {
      SceneObject& model = CreateObject(fmt::format("TestGun_{}", i), &stage);
      RectTransform::Of(model).anchoredPosition = {i == 0 ? 0 : 1100, 0};
      auto& gun = model.AddComponent<Menu_Gun>();
      // IDs run from 10 to 13 so that an ID can't be mistaken for a list position: gun 2 has ID
      // 12.
      gun.ID = 10 + i;
      gun.gunName = fmt::format("Gun {}", i);
      gun.power = 0.2f * (i + 1);
      gun.stability = 0.1f * (i + 1);
      gun.zoom = 0.25f * i;
      gun.capacity = 1 - 0.2f * i;
      panel.guns.push_back(gun);
    }
    menu().MainMenuPanel->gameObject().SetActive(false);
    panel.gameObject().SetActive(true);
    StepFrames(1);
    return panel;
  }
  // Looked up on each call, as a relaunch or a second OpenGuns replaces the panel the card sits
  // in.
  ArmorPanel_ViewPresenter& armour() { return *menu().GunSelectionPanel->GetComponentInChildren<ArmorPanel_ViewPresenter>(); }
  GrenadePanel_ViewPresenter& grenades() {
    return *menu().GunSelectionPanel->GetComponentInChildren<GrenadePanel_ViewPresenter>();
  }
  static int Coins() { return Prefs::GetInt("totalCoins"); }
};

// 499 coins are one short and must stay untouched; 500 are exactly enough. An upgrade from level n
// costs 100 * n, so 2000 coins go to 1900, 1700, 1400 and 1000 on the way from level 1 to level 5.
TEST_F(GunSelectionTest, ArmourCostsFiveHundredAndItsUpgradesAHundredTimesTheLevel) {
  Prefs::SetInt("totalCoins", 499);
  OpenGuns();
  EXPECT_EQ(armour().btn_equipArmor->GetComponentInChildren<Text>()->text, "Buy  500");
  ASSERT_TRUE(Press("BuyArmor"));
  EXPECT_TRUE(Shown("NotEnoughCoinsPanel"));
  EXPECT_EQ(Coins(), 499);
  ASSERT_TRUE(Press("NotEnoughCoinsOk"));

  Prefs::SetInt("totalCoins", 500);
  ASSERT_TRUE(Press("BuyArmor"));
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(_DataManager::Instance->ArmorEnabled());
  EXPECT_FALSE(armour().btn_equipArmor->interactable());
  EXPECT_EQ(armour().btn_equipArmor->GetComponentInChildren<Text>()->text, "EQUIPPED");
  EXPECT_EQ(menu().TopPanel->coinsText->text, "0");
  // Press gives false for a button that isn't interactable, so a second purchase is ruled out
  // here.
  EXPECT_FALSE(Press("BuyArmor"));

  Prefs::SetInt("totalCoins", 2000);
  EXPECT_EQ(armour().text_armorPrice->text, "PRICE : 100");
  struct Step {
    int coinsAfter;
    int level;
    const char* text;
  };
  // Each row is the state after one press. The bar shows level / 5, so the first press, to level
  // 2, fills it to 0.4.
  for (const Step s : {Step{1900, 2, "PRICE : 200"}, Step{1700, 3, "PRICE : 300"}, Step{1400, 4, "PRICE : 400"},
                       Step{1000, 5, "FULLY UPGRADED"}}) {
    ASSERT_TRUE(Press("UpgradeArmor"));
    EXPECT_EQ(Coins(), s.coinsAfter);
    EXPECT_EQ(_DataManager::Instance->ArmorUpgradeValue(), s.level);
    EXPECT_FLOAT_EQ(armour().img_armorDurabilityFill->fillAmount, s.level / 5.0f);
    EXPECT_EQ(armour().text_armorPrice->text, s.text);
  }
  EXPECT_EQ(Plays("maxed_out"), 1u);
  EXPECT_FALSE(armour().btn_upgradeArmor->interactable());
  // Called past the disabled button: the method has to hold the limit by itself.
  armour().Upgrade_Armor();
  EXPECT_EQ(Coins(), 1000) << "level 5 is the last";

  // Shown again in a later menu, the button wears the owned face from the start.
  Relaunch();
  OpenGuns();
  EXPECT_EQ(armour().btn_equipArmor->GetComponentInChildren<Text>()->text, "EQUIPPED");
  EXPECT_FALSE(armour().btn_equipArmor->interactable());
}

TEST_F(GunSelectionTest, TheArmourPriceStandsWithTheUpgradeItIsFor) {
  // The card offers two things: the armour for 500 (on its buy button) and the next upgrade
  // step, whose price the price line gives. That line belongs under the upgrade, clear of the
  // buy button, or the card reads as two prices for one thing.
  OpenGuns();
  StepFrames(1);
  const UiRect buy = armour().btn_equipArmor->rectTransform().screenRect();
  const UiRect upgrade = armour().btn_upgradeArmor->rectTransform().screenRect();
  const UiRect price = armour().text_armorPrice->rectTransform().screenRect();
  EXPECT_EQ(armour().text_armorPrice->text, "PRICE : 100");
  EXPECT_GE(price.min.x, upgrade.min.x - 1);
  EXPECT_LE(price.max.x, upgrade.max.x + 1);
  EXPECT_GT(price.min.x, buy.max.x) << "the upgrade's price reaches under the buy button";
  // Screen y grows downward, so a price below the button has the larger y. The one unit of slack
  // leaves room for rounding.
  EXPECT_GE(price.min.y, upgrade.max.y - 1) << "the price sits under the upgrade button";
}

// 99 coins are one short of the first step's 100. Unlike the armour purchase, a refused upgrade
// opens no panel.
TEST_F(GunSelectionTest, AnUpgradeThatCannotBePaidChangesNothing) {
  Prefs::SetInt("totalCoins", 99);
  OpenGuns();
  ASSERT_TRUE(Press("UpgradeArmor"));
  EXPECT_EQ(Coins(), 99);
  EXPECT_EQ(_DataManager::Instance->ArmorUpgradeValue(), 1);
  EXPECT_FALSE(Shown("NotEnoughCoinsPanel"));
  EXPECT_EQ(armour().text_armorPrice->text, "PRICE : 100");
}

// Grenade n costs 100 + 50 * (n - 1): the first 100, the second 150, the tenth 550, together 3250
// coins.
TEST_F(GunSelectionTest, GrenadesGetDearerByHalfTheBasePriceUpToTen) {
  Prefs::SetInt("totalCoins", 100000);
  OpenGuns();
  EXPECT_EQ(grenades().text_grenadePrice->text, "PRICE : 100");
  EXPECT_EQ(grenades().text_grenadeCounter->text, "0 / 10");
  int paid = 0;
  for (int n = 1; n <= 10; ++n) {
    ASSERT_TRUE(Press("BuyGrenade")) << n;
    paid += 100 + 50 * (n - 1);
    EXPECT_EQ(Coins(), 100000 - paid) << n;
    EXPECT_EQ(_DataManager::Instance->Grenade(), n);
    EXPECT_EQ(grenades().text_grenadeCounter->text, fmt::format("{} / 10", n));
    EXPECT_FLOAT_EQ(grenades().grenadeFillImage->fillAmount, n / 10.0f);
    if (n < 10) {
      EXPECT_EQ(grenades().text_grenadePrice->text, fmt::format("PRICE : {}", 100 + 50 * n));
    }
  }
  EXPECT_EQ(grenades().text_grenadePrice->text, "MAX GRENADES EQUIPPED");
  EXPECT_EQ(Plays("maxed_out"), 1u);
  EXPECT_FALSE(Press("BuyGrenade"));
  // The button is off at ten, so the method is called directly to show that the count stops there
  // too.
  grenades().Buy_Grenade();
  EXPECT_TRUE(Shown("NotEnoughCoinsPanel"));
  EXPECT_EQ(_DataManager::Instance->Grenade(), 10);

  // The price rise is not stored: a new menu scene starts again at the base price.
  _DataManager::Instance->SetGrenade(4);
  OpenGuns();
  EXPECT_EQ(grenades().text_grenadeCounter->text, "4 / 10");
  EXPECT_EQ(grenades().text_grenadePrice->text, "PRICE : 100");
  // 125 * 1.5 is 187.5, charged as 187, so the coins set below are just enough. The purchase
  // raises the multiplier by 0.5 to 2, hence the next price of 250.
  grenades().grenadePrice = 125;
  grenades().grenadePriceMultiplier = 1.5f;
  Prefs::SetInt("totalCoins", 187);
  ASSERT_TRUE(Press("BuyGrenade"));
  EXPECT_EQ(Coins(), 0) << "the price is truncated to whole coins";
  EXPECT_EQ(grenades().text_grenadePrice->text, "PRICE : 250");
  grenades().grenadePriceMultiplier = 1.5f;
  // Start rewrites the label from the two fields. The label keeps the fraction that the charge
  // drops.
  grenades().Start();
  EXPECT_EQ(grenades().text_grenadePrice->text, "PRICE : 187.5");
}

// Gun_Change(1) steps forward and Gun_Change(0) back, and both stop at the ends: four steps
// forward from gun 0 end on gun 3, and the fourth step back leaves gun 0 in place.
TEST_F(GunSelectionTest, BrowsingStaysWithinTheGunsAndSlidesTheModels) {
  GunSelection_ViewPresenter& panel = OpenGuns();
  EXPECT_FALSE(panel.btn_previousGun->interactable());
  EXPECT_EQ(panel.text_gunName->text, "Gun 0");
  Step(1.1);
  EXPECT_NEAR(panel.powerFillImage->fillAmount, 0.2f, 0.02f) << "a panel just shown fills its bars";
  // Once changeGun drops, the bars hold wherever the easing has brought them, near the gun's value
  // but perhaps not on it, hence the tolerance above.
  EXPECT_FALSE(panel.changeGun);
  for (int i = 1; i <= 4; ++i) panel.Gun_Change(1);
  EXPECT_EQ(panel.currentGunSelected, 3);
  EXPECT_FALSE(panel.btn_nextGun->interactable());
  EXPECT_TRUE(panel.btn_previousGun->interactable());
  EXPECT_EQ(panel.text_gunName->text, "Gun 3");
  Step(0.45);
  // The slide ends on the exact positions, so these compare without a tolerance.
  EXPECT_EQ(RectTransform::Of(panel.guns[3]->gameObject()).anchoredPosition, glm::vec2(0, 0));
  EXPECT_EQ(RectTransform::Of(panel.guns[2]->gameObject()).anchoredPosition, panel.leftPosition->anchoredPosition);

  // The bars ease toward the gun while it has just changed, then hold.
  Step(0.6);
  EXPECT_NEAR(panel.powerFillImage->fillAmount, 0.8f, 0.05f);
  EXPECT_NEAR(panel.capacityFillImage->fillAmount, 0.4f, 0.05f);
  EXPECT_FALSE(panel.changeGun);
  const float held = panel.powerFillImage->fillAmount;
  Step(0.5);
  EXPECT_EQ(panel.powerFillImage->fillAmount, held);

  // Hidden and shown again, the panel is still on gun 3.
  panel.gameObject().SetActive(false);
  panel.gameObject().SetActive(true);
  EXPECT_EQ(panel.text_gunName->text, "Gun 3");
  EXPECT_TRUE(panel.btn_gunEquip->gameObject().activeSelf());
  EXPECT_FALSE(panel.img_weaponLock->activeSelf());

  panel.Gun_Change(0);
  panel.Gun_Change(0);
  EXPECT_TRUE(panel.btn_previousGun->interactable());
  panel.Gun_Change(0);
  EXPECT_EQ(panel.currentGunSelected, 0);
  EXPECT_FALSE(panel.btn_previousGun->interactable());
  panel.Gun_Change(0);
  EXPECT_EQ(panel.currentGunSelected, 0);
  EXPECT_TRUE(panel.btn_nextGun->interactable());
}

TEST_F(GunSelectionTest, TheFirstStartUnlocksEveryGunAndReportsUnlessConsentWasWithdrawn) {
  for (const auto& [withdrawn, reported] : {std::pair{0, true}, std::pair{1, false}}) {
    Prefs::SetInt("GDRPWithDrawn", withdrawn);
    // The event log keeps growing over both passes, so only the entries added after this point are
    // counted.
    const auto before = Events();
    GunSelection_ViewPresenter& panel = OpenGuns();
    for (int k = 1; k < 4; ++k) {
      // Is_Gun_Unlocked takes the position in the list, 1 to 3, not the gun's ID of 11 to 13.
      EXPECT_TRUE(_DataManager::Instance->Is_Gun_Unlocked(k)) << k;
      EXPECT_FALSE(panel.guns[static_cast<size_t>(k)]->isLocked);
    }
    const auto events = Events();
    EXPECT_EQ(std::count(events.begin() + static_cast<long>(before.size()), events.end(), "Gun_Selection"),
              reported ? 1 : 0)
        << withdrawn;
    EXPECT_NE(panel.text_tips->text, "") << "a tip is shown at once";
  }
}

TEST_F(GunSelectionTest, TheMissionOfEveryModeLoadsFromThePlayButton) {
  // Indexed by mode. Modes 3 to 6 share one scene, so only the event tells which mission was
  // launched.
  const std::pair<const char*, const char*> launches[] = {
      {"GamePlay", "Chapter_1_Start_Loading"},           {"Desert", "Chapter_2_Start_Loading"},
      {"NightMode", "Chapter_3_Start_Loading"},          {"FreeZombieMode", "Dirty_Solider_Start_Loading"},
      {"FreeZombieMode", "Zombie_Shooting_Start_Loading"}, {"FreeZombieMode", "Bike_Shooting_Start_Loading"},
      {"FreeZombieMode", "Car_Shooting_Start_Loading"}};
  for (int mode = 0; mode < 7; ++mode) {
    OpenGuns(mode);
    ASSERT_TRUE(Press("PlayGun"));
    EXPECT_TRUE(Shown(menu().loadingScreen));
    EXPECT_EQ(Events().back(), "Loading_Before_Gameplay");
    // Half a second and the frames of an asynchronous load, with four frames to spare.
    Step(0.5 + (SceneManager::kAsyncLoadFrames + 4) * kFrame);
    EXPECT_EQ(ActiveScene(), launches[mode].first) << mode;
    const auto events = Events();
    EXPECT_NE(std::find(events.begin(), events.end(), launches[mode].second), events.end()) << mode;
  }
}

// The preview follows the level chosen each time the panel shows; the wave modes, which have
// no levels, show none.
TEST_F(GunSelectionTest, TheMissionPreviewNamesTheChosenLevelItsEnemiesAndItsTopReward) {
  struct Case {
    int mode, level;
    bool shown;
  };
  GunSelection_ViewPresenter& panel = OpenGuns();
  auto& preview = *panel.GetComponentInChildren<MissionPreview>();
  // Levels count from 0, so level 20 of mode 6 is the last of its 21; mode 3 is a wave mode.
  for (const Case c : {Case{0, 0, true}, Case{0, 7, true}, Case{6, 20, true}, Case{3, 7, false}, Case{1, 4, true}}) {
    Constants::modeSelection_Index = c.mode;
    Constants::levelSelected = c.level;
    // The preview takes up the two constants when the panel shows, so the panel is hidden and
    // shown after each change.
    panel.gameObject().SetActive(false);
    panel.gameObject().SetActive(true);
    ASSERT_EQ(Shown(preview.card), c.shown) << c.mode;
    if (!c.shown) continue;
    const int enemies = LevelTableRow(c.mode, c.level).totalEnemies;
    EXPECT_EQ(preview.levelNumber->text, std::to_string(c.level + 1));
    EXPECT_EQ(preview.enemies->text, std::to_string(enemies));
    // The reward counts 115 per enemy, so 10 enemies would give 1150.
    EXPECT_EQ(preview.reward->text, std::to_string(enemies * 115));
  }
}

TEST_F(GunSelectionTest, TheGunLastEquippedIsShownWhenTheMenuComesBack) {
  // The player equipped the third gun and played; the menu scene is loaded again.
  Prefs::SetInt("Selected_Gun", 12);
  GunSelection_ViewPresenter& panel = OpenGuns();
  EXPECT_EQ(panel.currentGunSelected, 2);
  EXPECT_EQ(panel.text_gunName->text, "Gun 2");
  EXPECT_EQ(Constants::gunSelected, 12) << "Play would launch another gun than the one shown";
  EXPECT_EQ(RectTransform::Of(panel.guns[2]->gameObject()).anchoredPosition, panel.centerPosition->anchoredPosition);
  EXPECT_EQ(RectTransform::Of(panel.guns[0]->gameObject()).anchoredPosition, panel.leftPosition->anchoredPosition);
  EXPECT_EQ(RectTransform::Of(panel.guns[3]->gameObject()).anchoredPosition, panel.rightPosition->anchoredPosition);
  EXPECT_TRUE(panel.btn_previousGun->interactable());
  EXPECT_TRUE(panel.btn_nextGun->interactable());

  // Browsing away and showing the panel again keeps the browsed gun, as before.
  panel.Gun_Change(1);
  // The stored ID still names gun 2, so the second show must not go back to it.
  panel.gameObject().SetActive(false);
  panel.gameObject().SetActive(true);
  EXPECT_EQ(panel.text_gunName->text, "Gun 3");

  // The menu's own guns: the run's choice comes back the same way after a mission.
  Prefs::DeleteKey("Selected_Gun");
  // With the pref gone, only this value can bring the gun back.
  Constants::gunSelected = 5;
  // OpenMenu instead of OpenGuns leaves the menu's own guns in the list.
  OpenMenu();
  GunSelection_ViewPresenter& real = *menu().GunSelectionPanel;
  menu().MainMenuPanel->gameObject().SetActive(false);
  real.gameObject().SetActive(true);
  StepFrames(1);
  ASSERT_TRUE(real.activeGun);
  EXPECT_EQ(real.activeGun->ID, 5);
  EXPECT_EQ(real.text_gunName->text, real.activeGun->gunName);
}

// Gun 1 has ID 11, and the ID goes both to the stored choice and to the run's constant. Equipping
// starts mode 2 by itself, without the play button.
TEST_F(GunSelectionTest, EquippingStoresTheGunAndLaunches) {
  GunSelection_ViewPresenter& panel = OpenGuns(2);
  panel.Gun_Change(1);
  ASSERT_TRUE(Press("EquipGun"));
  EXPECT_EQ(_DataManager::Instance->Gun_Selected(), 11);
  EXPECT_EQ(Constants::gunSelected, 11);
  EXPECT_TRUE(panel.gunEquipped);
  Step(0.5 + (SceneManager::kAsyncLoadFrames + 4) * kFrame);
  EXPECT_EQ(ActiveScene(), "NightMode");
}

}  // namespace
}  // namespace fs::test
