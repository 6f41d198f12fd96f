#include "scenes/TutorialUi.h"

#include <string>
#include <vector>

#include "hud/DeviceHint.h"
#include "hud/OnEnableDisable.h"
#include "hud/Tutorial.h"
#include "mission/SceneUIManager.h"
#include "platform/kits/minimap/Minimap.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "player/PlayerWeapons.h"
#include "scenes/ScreenKit.h"
#include "scenes/prefabs/PlayerPrefab.h"

namespace fs {
namespace {

// Above the HUD, beneath the outcome panels, the loading cover and the pause dialogue.
constexpr int kTutorialSortOrder = 9;

const glm::vec4 kHintPanel{0.05f, 0.07f, 0.1f, 0.88f};
using screen::kGold, screen::kWhite;
using screen::kBottomLeft, screen::kBottomRight, screen::kCentre, screen::kTopCentre, screen::kTopLeft;

// Where each hint goes, in units of the 1280x720 canvas: clear of every control and readout
// of the HUD (those that only show at times too). The right-hand cluster leaves no room beside
// each button, so its hints, and the bullet counter's and the map's, share the free column
// below the crosshair, left of the cluster; each names the button it is about, and
// a ring round the button marks it (see RingWhileShown).
struct HintPlace {
  Ref<SceneObject> Tutorial::*panel;
  const char* name;
  // Phrase keys of the text for the keyboard and mouse, the game pad and touch; a step whose
  // control is the same on every device has the touch text only.
  const char* keysText;
  const char* padText;
  const char* touchText;
  glm::vec2 anchor, position, size;
};
constexpr glm::vec2 kColumn{-435, 105}, kColumnSize{180, 130};
const HintPlace kHints[] = {
    {&Tutorial::touchPadObj, "TouchPadHint", "Move the mouse to look around", "Push the right stick to look around",
     "Drag on the right half of the screen to look around", kCentre, {-340, 130}, {400, 90}},
    {&Tutorial::movementObj, "MovementHint", "Move with W A S D", "Move with the left stick", "Move with the stick",
     kBottomLeft, {60, 400}, {360, 70}},
    {&Tutorial::shootObj, "ShootHint", "Click the left mouse button to shoot", "Pull the right trigger to shoot",
     "Tap FIRE to shoot", kBottomRight, kColumn, kColumnSize},
    {&Tutorial::autoShootObj, "AutoShootHint", "Press B and your gun fires by itself",
     "Click the left stick and your gun fires by itself",
     "Tap AUTO and your gun fires by itself", kBottomRight, kColumn, kColumnSize},
    {&Tutorial::changeGunObj, "ChangeGunHint", "Roll the mouse wheel to change your gun",
     "Press the right shoulder button to change your gun", "Tap GUN to change your gun", kBottomRight, kColumn,
     kColumnSize},
    {&Tutorial::zoomObj, "ZoomHint", "Click the right mouse button to aim through the scope",
     "Pull the left trigger to aim through the scope", "Tap ZOOM to aim through the scope", kBottomRight, kColumn,
     kColumnSize},
    {&Tutorial::grenadeObj, "GrenadeHint", "Hold G and let go to throw a grenade",
     "Press up on the d-pad to throw a grenade", "Tap G to throw a grenade", kBottomRight, kColumn, kColumnSize},
    {&Tutorial::bulletsObj, "BulletsHint", "", "", "Your bullets: in the clip and in reserve", kBottomRight, kColumn,
     kColumnSize},
    {&Tutorial::reloadObj, "ReloadHint", "Press R to reload", "Press X to reload", "Tap R to reload", kBottomRight,
     kColumn, kColumnSize},
    {&Tutorial::healthObj, "HealthHint", "", "", "Your health: don't let it run out", kTopLeft, {60, -140},
     {440, 64}},
    {&Tutorial::enemiesCounterObj, "EnemiesHint", "", "", "Enemies down, of all there are", kTopCentre, {0, -184},
     {420, 52}},
    {&Tutorial::miniMapObj, "MiniMapHint", "", "", "Your map: you are at its centre", kBottomRight, kColumn,
     kColumnSize},
};

Text& HintText(Transform& parent, std::string name, std::string text, glm::vec2 position, glm::vec2 size,
               float fontSize) {
  Text& t = CreateText(parent, std::move(name), std::move(text), fontSize);
  t.color = kWhite;
  t.raycastTarget = false;
  t.rectTransform().Place(kCentre, position, size);
  return t;
}

// A panel that takes no presses: the look pad and controls beneath keep working.
Image& HintPanel(Transform& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  Image& panel = CreateImage(parent, std::move(name), kHintPanel, Image::Shape::RoundedRect);
  panel.raycastTarget = false;
  panel.rectTransform().Place(anchor, position, size);
  Image& edge = CreatePanel(panel.transform(), "Edge", kGold);
  edge.shape = Image::Shape::RoundedRect;
  edge.outlineWidth = 2;
  edge.raycastTarget = false;
  return panel;
}

void Hints(Tutorial& tutorial, Transform& overlay) {
  for (const HintPlace& hint : kHints) {
    Image& panel = HintPanel(overlay, hint.name, hint.anchor, hint.position, hint.size);
    // Small enough that the longest hint (the mouse's scope line, and most languages' longer
    // words) still wraps inside the narrow column.
    Text& text = HintText(panel.transform(), "Text", "", {0, 0}, hint.size - glm::vec2(20, 12), 20);
    HintFor(text, hint.keysText, hint.padText, hint.touchText);
    tutorial.*hint.panel = panel.gameObject();
    // The look pad's hint comes with the overlay; every other one waits for its step.
    if (hint.panel != &Tutorial::touchPadObj) panel.gameObject().SetActive(false);
  }
  Image& done = HintPanel(overlay, "TutorialComplete", kCentre, {0, 40}, {640, 200});
  Text& title = HintText(done.transform(), "Title", "", {0, 40}, {600, 60}, 40);
  title.color = kGold;
  HintFor(title, "", "", "TUTORIAL COMPLETE");
  HintFor(HintText(done.transform(), "Text", "", {0, -35}, {600, 50}, 26), "", "",
          "You are ready. Back to the main menu...");
  tutorial.compeleteObj = done.gameObject();
  done.gameObject().SetActive(false);
}

SceneObject* ObjectOf(Component* component) { return component ? &component->gameObject() : nullptr; }

// The HUD's controls keep their own action; the tutorial's operation runs beside it.
void Listen(const Ref<SceneObject>& control, Ref<Tutorial> tutorial, void (Tutorial::*operation)()) {
  Button* button = control ? control->GetComponent<Button>() : nullptr;
  if (!button) return;
  button->onClick.AddListener([tutorial, operation] {
    if (tutorial) (tutorial.get()->*operation)();
  });
}

void Controls(Tutorial& tutorial, SceneUIManager& ui, const PlayerRig& rig) {
  // The HUD canvas, reached through the scope's shade made on it: the scene is still being
  // built, so nothing in it can be found by name yet.
  Transform* hud = ui.zoomImage ? ui.zoomImage->transform().parent() : nullptr;
  const auto onHud = [hud](const char* name) -> SceneObject* {
    Transform* found = hud ? hud->Find(name) : nullptr;
    return found ? &found->gameObject() : nullptr;
  };
  tutorial.joyStick = ui.joyStick;
  tutorial.fire = ui.autoFire.firebuttonNew;
  tutorial.autoShoot = ui.autoShoot_BTN;
  tutorial.swipeWeapon = ui.gunChange_BTN;
  tutorial.zoom = ui.scopeHint.zoomButton;
  tutorial.grenade = ui.gernadeButton_GB;
  if (rig.weapons) {
    for (Component* readout : {static_cast<Component*>(rig.weapons->remaingBullets.get()),
                               static_cast<Component*>(rig.weapons->totalBullets.get())}) {
      if (SceneObject* object = ObjectOf(readout)) tutorial.bulletsCounter.emplace_back(object);
    }
  }
  tutorial.reload = ui.reload_BTN;
  tutorial.healthBar = onHud("HealthBar");
  tutorial.enemiesCounte = ObjectOf(ui.killCounterText.get());
  tutorial.miniMap = ObjectOf(ui.miniMap.get());
  tutorial.crouch = onHud("Crouch");
  tutorial.outcomePanels = {ui.captainPanel, ui.gameCompleteDialogue, ui.gameOverDialogue};

  const Ref<Tutorial> self(&tutorial);
  Listen(ui.autoFire.firebuttonNew, self, &Tutorial::Shoot);
  Listen(ui.autoShoot_BTN, self, &Tutorial::AutoShoot);
  Listen(ui.gunChange_BTN, self, &Tutorial::ChangeGun);
  Listen(ui.scopeHint.zoomButton, self, &Tutorial::Zoom);
  Listen(ui.gernadeButton_GB, self, &Tutorial::Grenade);
  Listen(ui.reload_BTN, self, &Tutorial::Reload);
}

// A gold ring round each control a hint is about, shown while the hint is: the hint keeps clear
// of the control, the ring says which one it means. It lies on the control and takes no
// presses.
void RingWhileShown(const Ref<SceneObject>& hint, const std::vector<Ref<SceneObject>>& controls) {
  if (!hint) return;
  std::vector<Ref<SceneObject>> rings;
  for (const Ref<SceneObject>& control : controls) {
    if (!control) continue;
    const Image* face = control->GetComponent<Image>();
    const bool round = face && face->shape == Image::Shape::Circle;
    Image& ring = CreateImage(control->transform(), "TutorialRing", kGold,
                              round ? Image::Shape::Circle : Image::Shape::RoundedRect);
    ring.outlineWidth = 4;
    ring.raycastTarget = false;
    RectTransform& r = ring.rectTransform();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {16, 16};
    ring.gameObject().SetActive(false);
    rings.emplace_back(&ring.gameObject());
  }
  const auto show = [rings](bool shown) {
    for (const Ref<SceneObject>& ring : rings) {
      if (ring) ring->SetActive(shown);
    }
  };
  auto& follow = hint->AddComponent<OnEnableDisable>();
  follow.onEnable_Event.AddListener([show] { show(true); });
  follow.onDisable_Event.AddListener([show] { show(false); });
}

void Rings(Tutorial& t) {
  RingWhileShown(t.movementObj, {t.joyStick});
  RingWhileShown(t.shootObj, {t.fire});
  RingWhileShown(t.autoShootObj, {t.autoShoot});
  RingWhileShown(t.changeGunObj, {t.swipeWeapon});
  RingWhileShown(t.zoomObj, {t.zoom});
  RingWhileShown(t.grenadeObj, {t.grenade});
  RingWhileShown(t.bulletsObj, t.bulletsCounter);
  RingWhileShown(t.reloadObj, {t.reload});
  RingWhileShown(t.healthObj, {t.healthBar});
  RingWhileShown(t.enemiesCounterObj, {t.enemiesCounte});
  RingWhileShown(t.miniMapObj, {t.miniMap});
}

}  // namespace

void BuildTutorialUi(SceneUIManager& ui, const PlayerRig& rig) {
  Canvas& canvas = CreateCanvas("TutorialCanvas", kTutorialSortOrder);
  canvas.expand = true;
  canvas.gameObject().SetActive(false);
  Tutorial& tutorial = CreateObject("Tutorial").AddComponent<Tutorial>();
  tutorial.tutorialObj = canvas.gameObject();
  Hints(tutorial, canvas.transform());
  Controls(tutorial, ui, rig);
  Rings(tutorial);
}

}  // namespace fs
