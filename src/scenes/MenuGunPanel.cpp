/*
 * Builds the gun selection screen of the menu: a stage of gun pictures, stat bars, the armour and
 * grenade shops, a mission card and the equip and play buttons. MakeGunPanel creates the root and
 * its presenter first; the helpers then add children under that root and store references to them
 * in the presenters' fields. Clicks run the other way, from button listeners into presenter
 * methods. kOffStage is shared by the pictures and the two side places, so a waiting gun and the
 * place it slides to agree. The finished root is hidden and its presenter handed to the
 * MenuManager.
 */
#include <fmt/format.h>

#include "frontend/ArmorPanel_ViewPresenter.h"
#include "frontend/GrenadePanel_ViewPresenter.h"
#include "frontend/GunSelection_ViewPresenter.h"
#include "frontend/MenuManager.h"
#include "frontend/MissionPreview.h"
#include "frontend/Menu_Gun.h"
#include "frontend/Phrases.h"
#include "mission/LevelTable.h"
#include "player/GunTable.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Widgets.h"
#include "scenes/MenuBuilders.h"

namespace fs {
namespace {

using namespace menu_style;

// Where the guns off the stage wait, far enough out to stay off the screen beside the shops.
constexpr float kOffStage = 1500;

// A side view of a gun from coloured blocks. A handgun is a slide over a grip; a long gun has
// a stock, a body, a magazine and a barrel whose length follows its zoom, and snipers carry a
// scope, automatics a longer magazine, silenced guns a suppressor.
Menu_Gun& MakeGunPicture(Transform& stage, const GunSpec& gun, int index) {
  SceneObject& model = CreateObject(fmt::format("Gun_{}", index), &stage);
  // The first gun starts in the centre and the others at x 1500, the same spot as RightPosition,
  // so a single picture stands on the stage at first.
  RectTransform::Of(model).Place({0.5f, 0.5f}, {index == 0 ? 0 : kOffStage, 0}, {560, 220});
  auto& menuGun = model.AddComponent<Menu_Gun>();
  menuGun.ID = gun.slot;
  menuGun.gunName = gun.name;
  menuGun.power = gun.stats.damage;
  menuGun.stability = gun.stats.reload;
  menuGun.zoom = gun.stats.zoom;
  menuGun.capacity = gun.stats.ammo;

  // The cast comes before the division, since whole numbers would always give 0 here. Slot 7 gives
  // 2 / 5 = 0.4, so red is 0.22 + 0.04 = 0.26 and blue 0.22 + 0.08 * 0.6 = 0.268. Slots five apart
  // share a tint.
  const float hue = static_cast<float>(gun.slot % 5) / 5;
  const glm::vec4 metal{0.22f + 0.1f * hue, 0.24f, 0.22f + 0.08f * (1 - hue), 1};
  const glm::vec4 wood{0.45f, 0.3f, 0.18f, 1};
  const glm::vec4 black{0.12f, 0.12f, 0.13f, 1};
  // Blocks are placed by their centres, measured from the middle of the model. Later blocks lie
  // over earlier ones, so the order of the calls below matters. They ignore the pointer.
  auto block = [&](const char* name, glm::vec4 color, glm::vec2 at, glm::vec2 size) {
    Image& part = CreateImage(model.transform(), name, color, Image::Shape::RoundedRect);
    part.cornerRadius = 6;
    part.raycastTarget = false;
    part.rectTransform().Place({0.5f, 0.5f}, at, size);
  };
  // pistolSprint is what marks a handgun here. The early return means that zoom, automatic, silent
  // and isSniper change nothing in a handgun's picture.
  if (gun.pistolSprint) {
    block("Grip", {0.18f, 0.16f, 0.15f, 1}, {-45, -45}, {60, 120});
    block("TriggerGuard", black, {5, -25}, {50, 14});
    block("Slide", metal, {0, 25}, {240, 60});
    block("Muzzle", black, {135, 30}, {30, 26});
    block("Sight", black, {-105, 58}, {16, 12});
    return menuGun;
  }
  // The body ends at -40 + 190 / 2 = 55, and the barrel starts there whatever its length. With a
  // zoom of 0.5 it is 220 long, centred at 165, and runs from 55 to 275.
  const float barrel = 120 + 200 * gun.stats.zoom;
  block("Stock", wood, {-190, -5}, {130, 55});
  block("Body", metal, {-40, 10}, {190, 70});
  block("Grip", wood, {-80, -50}, {40, 70});
  // Both sizes keep the magazine's top at -15, tucked behind the body's lower edge at -25: -65 +
  // 50 for an automatic, -45 + 30 for the rest. Changing a height means moving the centre by half
  // as much.
  block("Magazine", {0.15f, 0.15f, 0.15f, 1}, {10, gun.automatic ? -65 : -45}, {45, gun.automatic ? 100 : 60});
  block("Barrel", black, {55 + barrel / 2, 20}, {barrel, 18});
  // The centre is 35 past the muzzle and half the length is 40, so the suppressor overlaps the
  // barrel by 5 and no gap shows.
  if (gun.silent) block("Suppressor", {0.2f, 0.2f, 0.22f, 1}, {55 + barrel + 35, 20}, {80, 30});
  if (gun.isSniper) {
    block("Scope", {0.1f, 0.1f, 0.1f, 1}, {-30, 65}, {150, 30});
    block("ScopeMount", black, {-30, 45}, {30, 16});
  }
  return menuGun;
}

// The caption is the phrase `caption`, which the language chooser rewrites.
void MakeStatBar(Transform& parent, const char* caption, int row, Ref<Image>& field) {
  // Rows are 40 apart. The caption starts 6 higher than the bar but is 12 taller, so both are
  // centred at -37 in row 0 and at -157 in row 3. Keep that difference when changing either
  // height.
  Text& label = MenuLabel(parent, fmt::format("{}Caption", caption), Translation(caption), {0, 1},
                          {30, -22.0f - 40 * row}, {150, 30}, 22);
  label.alignment = TextAnchor::MiddleLeft;
  label.bestFit = true;
  label.maxSize = 22;
  // `field` is an output: the caller's presenter field ends up pointing at the fill image that
  // MenuBar returns, not at its background.
  field = MenuBar(parent, fmt::format("{}Fill", caption), {0, 1}, {200, -28.0f - 40 * row}, {460, 18});
}

void MakeArmourShop(Transform& gunPanel) {
  Image& card = CreateImage(gunPanel, "ArmorPanel", kPanel, Image::Shape::RoundedRect);
  // The three cards on the right share one column. This one covers y 50 to 250, the grenades -170
  // to 30 and the mission card -240 to -176, so a taller card means moving its neighbours.
  card.rectTransform().Place({1, 0.5f}, {-20, 150}, {380, 200});
  auto& armour = card.gameObject().AddComponent<ArmorPanel_ViewPresenter>();
  Transform& c = card.transform();
  PhraseText(c, "Title", "Body Armour", {0.5f, 1}, {0, -10}, {340, 40}, 28).color = kAction;
  Button& buy = MenuButton(c, "BuyArmor", "", {0, 1}, {20, -60}, {160, 56}, kAction, 22);
  // The listener holds the presenter by plain reference. That relies on the presenter living as
  // long as the button, which sits under the object that carries it.
  buy.onClick.AddListener([&armour] { armour.Equip_Armor(); });
  Button& upgrade = PhraseButton(c, "UpgradeArmor", "Upgrade", {1, 1}, {-20, -60}, {160, 56}, kButton, 22);
  upgrade.onClick.AddListener([&armour] { armour.Upgrade_Armor(); });
  Text& level = PhraseText(c, "LevelCaption", "Level", {0, 0}, {20, 20}, {90, 30}, 20);
  level.color = kDim;
  level.bestFit = true;
  level.maxSize = 20;
  armour.img_armorDurabilityFill = MenuBar(c, "ArmorLevel", {0, 0}, {120, 28}, {240, 16}, {0.3f, 0.8f, 1, 1});
  // The price line is the next upgrade step's (the armour's own price is on its buy button), so
  // it stands under the upgrade button.
  Text& price = MenuLabel(c, "ArmorPrice", "", {1, 1}, {-20, -122}, {160, 32}, 22);
  price.color = kGold;
  price.bestFit = true;
  armour.text_armorPrice = price;
  armour.btn_equipArmor = buy;
  armour.btn_upgradeArmor = upgrade;
}

void MakeGrenadeShop(Transform& gunPanel) {
  Image& card = CreateImage(gunPanel, "GrenadePanel", kPanel, Image::Shape::RoundedRect);
  card.rectTransform().Place({1, 0.5f}, {-20, -70}, {380, 200});
  auto& grenades = card.gameObject().AddComponent<GrenadePanel_ViewPresenter>();
  Transform& c = card.transform();
  PhraseText(c, "Title", "Grenades", {0.5f, 1}, {0, -10}, {340, 40}, 28).color = kAction;
  // A grenade: the body with its grooves, the lever and the pin's ring on top.
  Image& icon = CreateImage(c, "GrenadeIcon", {0.3f, 0.4f, 0.2f, 1}, Image::Shape::Circle);
  icon.raycastTarget = false;
  icon.rectTransform().Place({0, 1}, {20, -64}, {46, 52});
  // The grooves are children of the icon, so their offsets count from its centre and they move
  // with it.
  for (float y : {-12.0f, 0.0f, 12.0f}) {
    Image& groove = CreateImage(icon.transform(), "Groove", {0.18f, 0.25f, 0.12f, 1});
    groove.raycastTarget = false;
    groove.rectTransform().Place({0.5f, 0.5f}, {0, y}, {40, 3});
  }
  Image& lever = CreateImage(icon.transform(), "Lever", {0.6f, 0.6f, 0.55f, 1}, Image::Shape::RoundedRect);
  lever.cornerRadius = 3;
  lever.raycastTarget = false;
  lever.rectTransform().Place({0.5f, 1}, {2, 8}, {30, 10});
  Image& ring = CreateImage(icon.transform(), "PinRing", {0.75f, 0.72f, 0.62f, 1}, Image::Shape::Circle);
  // An outline width turns the filled circle into a ring.
  ring.outlineWidth = 2;
  ring.raycastTarget = false;
  ring.rectTransform().Place({0.5f, 1}, {-16, 12}, {12, 12});
  grenades.text_grenadeCounter = MenuLabel(c, "GrenadeCounter", "0 / 10", {0, 1}, {80, -60}, {130, 56}, 30);
  Button& buy = PhraseButton(c, "BuyGrenade", "Buy", {1, 1}, {-20, -60}, {140, 56}, kAction, 24);
  buy.onClick.AddListener([&grenades] { grenades.Buy_Grenade(); });
  grenades.grenadeFillImage = MenuBar(c, "GrenadeFill", {0, 0}, {20, 58}, {340, 16});
  grenades.text_grenadePrice = MenuLabel(c, "GrenadePrice", "", {0.5f, 0}, {0, 12}, {340, 34}, 24);
  // The colour is set through the presenter's reference, so this has to follow the assignment
  // above.
  grenades.text_grenadePrice->color = kGold;
  grenades.btn_grenadeBuy = buy;
}

// The chosen level's number, enemies and top reward, under the shops.
void MakeMissionPreview(Transform& gunPanel) {
  // The component sits on a holder and not on the card itself, so hiding the card leaves the
  // component's own object active.
  SceneObject& holder = CreateObject("MissionPreview", &gunPanel);
  RectTransform::Of(holder).Stretch();
  auto& preview = holder.AddComponent<MissionPreview>();
  // The preview receives the lookup as a function, which keeps the level table out of it. The row
  // is read at the time of the call, for the mode and level passed then.
  preview.enemyCount = [](int mode, int level) { return LevelTableRow(mode, level).totalEnemies; };
  Image& card = CreateImage(holder.transform(), "Card", kPanel, Image::Shape::RoundedRect);
  card.rectTransform().Place({1, 0.5f}, {-20, -208}, {380, 64});
  struct Column {
    const char* name;
    const char* key;
    Ref<Text>* value;
  };
  // Each row pairs an object name and a phrase key with the address of the preview field that the
  // loop fills. The order matters: the loop colours the third value gold as the reward.
  const Column columns[] = {{"Level", "Level", &preview.levelNumber},
                            {"Enemies", "Total Enemies", &preview.enemies},
                            {"Reward", "Maximum Reward", &preview.reward}};
  for (int i = 0; i < 3; ++i) {
    // The columns stand at -127, 0 and 127. Captions 124 wide leave 3 units between them, and the
    // outer ones end at 189, just inside the card's half width of 190.
    const float x = -127.0f + 127 * i;
    Text& caption = PhraseText(card.transform(), fmt::format("{}Caption", columns[i].name), columns[i].key, {0.5f, 1},
                               {x, -4}, {124, 22}, 14);
    caption.color = kDim;
    caption.bestFit = true;
    Text& value = MenuLabel(card.transform(), columns[i].name, "", {0.5f, 0}, {x, 4}, {120, 32}, 26);
    value.color = i == 2 ? kGold : kText;
    *columns[i].value = value;
  }
  preview.card = card.gameObject();
}

}  // namespace

// The presenter must exist before the buttons, since their listeners capture it.
void MakeGunPanel(Transform& canvas, MenuManager& menu) {
  SceneObject& root = CreateObject("GunSelectionPanel", &canvas);
  RectTransform::Of(root).Stretch();
  auto& panel = root.AddComponent<GunSelection_ViewPresenter>();
  Transform& t = root.transform();

  // 1. The stage the gun models slide across, with its three places.
  SceneObject& stage = CreateObject("GunStage", &t);
  RectTransform::Of(stage).Place({0.5f, 0.5f}, {-230, 80}, {700, 260});
  // A place is a small marker under the stage, so its x is in the same coordinates as the gun
  // pictures and can be used for them directly.
  auto place = [&](const char* name, float x) {
    SceneObject& p = CreateObject(name, &stage.transform());
    RectTransform::Of(p).Place({0.5f, 0.5f}, {x, 0}, {10, 10});
    return Ref<RectTransform>(&RectTransform::Of(p));
  };
  panel.leftPosition = place("LeftPosition", -kOffStage);
  panel.centerPosition = place("CenterPosition", 0);
  panel.rightPosition = place("RightPosition", kOffStage);
  // The guns of the checked table the player's rig uses, bare hands (slot 0) left out.
  std::vector<const GunSpec*> table;
  for (const GunSpec& gun : Guns().guns) {
    // Filtering first keeps the index below free of gaps. With slots 0, 3 and 5, the guns get
    // indices 0 and 1, and the gun of slot 3 takes the centre.
    if (gun.slot != 0) table.push_back(&gun);
  }
  for (size_t i = 0; i < table.size(); ++i) {
    // Guns and buy buttons are pushed in step, so the same index in both lists means the same gun.
    // The buttons share one spot and start hidden; showing two at once would stack them.
    panel.guns.push_back(MakeGunPicture(stage.transform(), *table[i], static_cast<int>(i)));
    Button& buy = MenuButton(t, fmt::format("BuyGun_{}", i), Translation("Buy"), {0.5f, 0.5f}, {-230, -60}, {160, 56}, kAction);
    buy.gameObject().SetActive(false);
    panel.buyButtons.push_back(buy.gameObject());
  }
  panel.text_gunName = MenuLabel(t, "GunName", "", {0.5f, 1}, {-230, -125}, {600, 60}, 44);
  panel.text_gunName->color = kAction;
  // The shade has the stage's centre and is created after it, so it lies over the gun. The price
  // below covers y 0 to 40, along the shade's lower edge.
  Image& lock = CreateImage(t, "WeaponLock", {0, 0, 0, 0.6f}, Image::Shape::RoundedRect);
  lock.rectTransform().Place({0.5f, 0.5f}, {-230, 80}, {300, 160});
  lock.gameObject().SetActive(false);
  panel.img_weaponLock = lock.gameObject();
  Text& price = MenuLabel(t, "UnlockPrice", "", {0.5f, 0.5f}, {-230, 20}, {300, 40}, 26);
  price.gameObject().SetActive(false);
  panel.unlockButtonPriceText = price.gameObject();

  // 2. Browsing.
  Button& previous = MenuButton(t, "PreviousGun", "<", {0.5f, 0.5f}, {-590, 80}, {80, 120}, kButton, 48);
  // The argument is a direction: 0 from the button on the left, 1 from the one on the right.
  previous.onClick.AddListener([&panel] { panel.Gun_Change(0); });
  Button& next = MenuButton(t, "NextGun", ">", {0.5f, 0.5f}, {130, 80}, {80, 120}, kButton, 48);
  next.onClick.AddListener([&panel] { panel.Gun_Change(1); });
  panel.btn_previousGun = previous;
  panel.btn_nextGun = next;

  // 3. Stats.
  Image& stats = CreateImage(t, "Stats", kPanel, Image::Shape::RoundedRect);
  stats.rectTransform().Place({0.5f, 0.5f}, {-230, -150}, {700, 190});
  // Captions and fields differ in name: Reload fills the stability bar and Ammo the capacity bar,
  // in line with the stats that MakeGunPicture copies into those members.
  MakeStatBar(stats.transform(), "Damage", 0, panel.powerFillImage);
  MakeStatBar(stats.transform(), "Reload", 1, panel.stabilityFillImage);
  MakeStatBar(stats.transform(), "Zoom", 2, panel.zoomFillImage);
  MakeStatBar(stats.transform(), "Ammo", 3, panel.capacityFillImage);

  // 4. The shops, equip and play.
  MakeArmourShop(t);
  MakeGrenadeShop(t);
  MakeMissionPreview(t);
  // The product works per component: it darkens the colour to 70% and leaves its alpha alone. The
  // button spans -440 to -200 from the right edge, 20 short of the play button.
  Button& equip = PhraseButton(t, "EquipGun", "Equip & Play", {1, 0}, {-200, 30}, {240, 80}, kPassed * glm::vec4(0.7f, 0.7f, 0.7f, 1), 26);
  equip.onClick.AddListener([&panel] { panel.OnClick_GunEquip(); });
  panel.btn_gunEquip = equip;
  Button& play = MenuButton(t, "PlayGun", Translation("Play"), {1, 0}, {-20, 30}, {160, 80}, kAction, 34);
  play.onClick.AddListener([&panel] { panel.OnClick_PlayGunSelection(); });
  panel.playButton = play.gameObject();
  Text& tipsCaption = MenuLabel(t, "TipsCaption", Translation("Tips"), {0.5f, 0}, {-230, 75}, {200, 30}, 20);
  tipsCaption.color = kGold;
  Text& tips = MenuLabel(t, "Tips", "", {0.5f, 0}, {-230, 40}, {760, 40}, 22);
  tips.color = kDim;
  panel.text_tips = tips;
  panel.tipsToShow = {"Take head shots to earn maximum coins...", "Buy high specs weapons to save yourself...",
                      "Use special glasses to see hidden enemies...", "Armour takes the hits until it breaks.",
                      "Grenades clear a crowded room."};

  // 5. The refusal of the shops.
  Transform& refusal = MenuDialog(t, "NotEnoughCoinsPanel", {560, 280}, "Not Enough Coins");
  PhraseText(refusal, "Hint", "Finish missions or watch a video for coins.", {0.5f, 0.5f}, {0, 10}, {500, 40}, 22).bestFit =
      true;
  Button& ok = PhraseButton(refusal, "NotEnoughCoinsOk", "OK", {0.5f, 0.5f}, {0, -80}, {180, 64}, kAction);
  // MenuDialog returns the card, and its parent is the dark backdrop. Hiding the parent takes both
  // away; hiding the card alone would leave the shade over the panel.
  Ref<SceneObject> refusalRoot = refusal.parent()->gameObject();
  ok.onClick.AddListener([refusalRoot] {
    if (refusalRoot) refusalRoot->SetActive(false);
  });
  refusalRoot->SetActive(false);
  panel.notEnoughCoinsPanel = refusalRoot;

  // Hidden once everything is built and linked, so the menu has to activate the panel to show it.
  root.SetActive(false);
  menu.GunSelectionPanel = panel;
}

}  // namespace fs
