#include "scenes/MissionScreen.h"

#include <cmath>
#include <functional>
#include <string>

#include <fmt/format.h>

#include "core/Constants.h"
#include "hud/ArrowFollow.h"
#include "scenes/prefabs/ArrowShape.h"
#include "hud/DeviceHint.h"
#include "hud/DynamicReticle.h"
#include "hud/FPSDisplay.h"
#include "hud/OnEnableDisable.h"
#include "hud/PaletteTint.h"
#include "hud/BackgroundPause.h"
#include "hud/PauseKeys.h"
#include "hud/TouchLayoutFollower.h"
#include "hud/TargetDirectionIndicator.h"
#include "hud/UITextTypeWriter.h"
#include "hud/ZoomImageEnableDisableBannerAd.h"
#include "hud/ZoomSliderManager.h"
#include "hud/hitDirection.h"
#include "hud/playerHealth.h"
#include "mission/SceneUIManager.h"
#include "platform/kits/minimap/Minimap.h"
#include "platform/kits/minimap/MinimapItem.h"
#include "platform/object/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/LightingPreset.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"
#include "platform/touch/ShownForTouch.h"
#include "platform/touch/TouchButton.h"
#include "platform/touch/TouchJoystick.h"
#include "platform/touch/TouchLookPad.h"
#include "platform/ui/ButtonKey.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "player/kit/FPSPlayer.h"
#include "scenes/HudAccessibility.h"
#include "scenes/MenuBuilders.h"
#include "scenes/ScreenKit.h"
#include "scenes/SettingsScreen.h"
#include "scenes/TouchEditorUi.h"

namespace fs {
namespace {

constexpr const char* kHudCanvas = "HudCanvas";
constexpr const char* kDialogCanvas = "MissionDialogs";
constexpr const char* kMinimapCanvas = "MinimapCanvas";
constexpr int kDialogSortOrder = 11;

const glm::vec4 kControl{0.15f, 0.18f, 0.22f, 0.75f};
const glm::vec4 kFire{0.75f, 0.2f, 0.15f, 0.8f};
const glm::vec4 kHealth{0.2f, 0.8f, 0.3f, 1};
const glm::vec4 kArmour{0.3f, 0.6f, 1, 1};
const glm::vec4 kHit{1, 0.1f, 0.1f, 0.9f};

using screen::Hidden;
using screen::kBottomCentre, screen::kBottomLeft, screen::kBottomRight, screen::kCentre;
using screen::kTopCentre, screen::kTopLeft, screen::kTopRight;
using screen::kGold, screen::kPanel, screen::kWhite;

// A HUD text lets touches through to the controls beneath it.
Text& Label(Transform& parent, std::string name, std::string text, glm::vec2 anchor, glm::vec2 position,
            glm::vec2 size, float fontSize = 26) {
  Text& label = screen::PlacedText(parent, std::move(name), std::move(text), anchor, position, size, fontSize);
  label.raycastTarget = false;
  return label;
}

// A mission button: its click reaches the dispatcher first, then its own action.
Button& MissionButton(SceneUIManager& ui, Transform& parent, std::string name, std::string label, glm::vec2 anchor,
                      glm::vec2 position, glm::vec2 size, std::function<void()> action = {}) {
  Button& button = CreateButton(parent, std::move(name), std::move(label));
  button.rectTransform().Place(anchor, position, size);
  button.onClick.AddListener([self = Ref<SceneUIManager>(&ui), b = Ref<Button>(&button)] {
    if (self && b) self->ButtonPressed(*b);
  });
  if (action) button.onClick.AddListener(std::move(action));
  return button;
}

// The moving and firing controls belong to touch: the keyboard, the mouse and the pad have
// their own for each, and the controls would only hide the view from a player using those.
// Each sits where the player's touch layout puts it.
template <class Control>
Control& ForTouch(Control& control) {
  control.gameObject().template AddComponent<ShownForTouch>();
  control.gameObject().template AddComponent<TouchLayoutFollower>();
  return control;
}

// A round control of the right-hand cluster.
Button& RoundControl(SceneUIManager& ui, Transform& hud, std::string name, std::string label, glm::vec2 position,
                     float size, std::function<void()> action = {}) {
  Button& button = ForTouch(MissionButton(ui, hud, std::move(name), std::move(label), kBottomRight, position,
                                          {size, size}, std::move(action)));
  if (auto* image = button.GetComponent<Image>()) {
    image->shape = Image::Shape::Circle;
    image->color = kControl;
  }
  return button;
}

// A control that holds a named input while a finger is on it, as the keyboard's and the game
// pad's buttons of that name do.
Button& Holding(Button& button, std::string inputName) {
  button.gameObject().AddComponent<TouchButton>().inputName = std::move(inputName);
  return button;
}

// A button that a named input's press clicks, for the player whose pointer the game holds.
Button& Keyed(Button& button, std::string inputName) {
  button.gameObject().AddComponent<ButtonKey>().inputName = std::move(inputName);
  return button;
}

// A count shown in the top corner of a control.
Text& CountBadge(Transform& control, std::string name) {
  Text& count = CreateText(control, std::move(name), "0", 22);
  count.color = kGold;
  count.raycastTarget = false;
  count.rectTransform().Place({1, 1}, {0, 0}, {40, 30});
  return count;
}

// Texts and objects the controller updates are found from the ui's fields; the helpers below
// each lay out one part of the screen.

playerHealth& TopLeft(SceneUIManager& ui, Transform& hud) {
  // 1. Health bar, with the health component on it.
  Slider& health = CreateSlider(hud, "HealthBar", 0, 100, 100);
  health.rectTransform().Place(kTopLeft, {20, -20}, {300, 28});
  health.SetInteractable(false);
  if (RectTransform* fill = health.fillRect()) {
    if (auto* image = fill->GetComponent<Image>()) image->color = kHealth;
    fill->gameObject().AddComponent<PaletteTint>().role = PaletteRole::Health;
  }
  if (RectTransform* handle = health.handleRect()) handle->gameObject().SetActive(false);
  auto& bar = health.gameObject().AddComponent<playerHealth>();
  bar.player = ui.fps_player_script;
  bar.healthSlider = health;
  // 2. Armour: an upright bar whose first child is the fill, scaled down as it drains.
  Image& jacket = CreateImage(hud, "Jacket", {0.1f, 0.1f, 0.15f, 0.8f});
  jacket.rectTransform().Place(kTopLeft, {20, -60}, {28, 120});
  jacket.raycastTarget = false;
  Image& fill = CreateImage(jacket.transform(), "Fill", kArmour);
  fill.raycastTarget = false;
  fill.rectTransform().anchorMin = {0, 0};
  fill.rectTransform().anchorMax = {1, 1};
  fill.rectTransform().pivot = {0.5f, 0};
  fill.rectTransform().sizeDelta = {0, 0};
  ui.armour.jacket = Hidden(jacket.gameObject());
  Button& shield = MissionButton(ui, hud, "JacketButton", "ARMOUR", kTopLeft, {60, -60}, {110, 56},
                                 [&ui] { ui.ShieldOn(); });
  // The pointer is held in play, so the keys and the pad click these buttons.
  Keyed(shield, "Armour");
  ui.armour.jacketButton = shield.gameObject();
  // 3. Night vision.
  Button& night = MissionButton(ui, hud, "NightVision", "NV", kTopLeft, {190, -60}, {80, 56},
                                [&ui] { ui.EnableNightMode(); });
  Keyed(night, "Night Vision");
  if (ui.gameObject().scene().name() != "NightMode") night.gameObject().SetActive(false);
  // 4. The special glasses, shown by the levels that hand them out.
  Button& glasses = MissionButton(ui, hud, "Glasses", "GLASSES", kTopLeft, {210, -124}, {120, 56},
                                  [&ui] { ui.TransParent(!Constants::transparent); });
  Keyed(glasses, "Glasses");
  ui.glasses_GB = Hidden(glasses.gameObject());
  return bar;
}

void TopCentre(SceneUIManager& ui, Transform& hud) {
  ui.killCounterText = Label(hud, "KillCounterText", "0/0", kTopCentre, {0, -20}, {200, 48}, 34);
  Image& indicator = CreateImage(hud, "TargetDistanceIndicator", kPanel, Image::Shape::RoundedRect);
  indicator.rectTransform().Place(kTopCentre, {0, -140}, {260, 40});
  auto& holder = indicator.gameObject().AddComponent<TargetDirectionIndicator>();
  ui.distanceText = Label(indicator.transform(), "DistanceText", "", kCentre, {0, 0}, {240, 36}, 24);
  holder.distancText = ui.distanceText;
  ui.targetDistanceIndicator = Hidden(indicator.gameObject());
  // Two lines wide enough to wrap a long order, narrow enough to stay clear of the minimap on
  // the narrowest screen, and high enough to leave the kill and head-shot banners above the
  // crosshair their own room.
  ui.briefing.inGameMission = Label(hud, "InGameMission", "", kTopCentre, {0, -76}, {520, 60}, 22);
}

void TopRight(SceneUIManager& ui, Transform& hud) {
  // The dispatcher leaves the clock alone on a pause; this screen's pause holds play still
  // until "Resume" sets it going again.
  MissionButton(ui, hud, "Pause", "II", kTopRight, {-20, -20}, {80, 80}, [] { Time::SetTimeScale(0); });
  Button& ad = MissionButton(ui, hud, "FakeAd", "AD", kTopRight, {-20, -120}, {80, 80});
  ui.fakeAdButton = Hidden(ad.gameObject());
}

// The moving and firing controls: the stick on the left, the cluster on the right.
void Controls(SceneUIManager& ui, Transform& hud, playerHealth& health) {
  ui.joyStick = ForTouch(TouchJoystick::Create(hud)).gameObject();
  Button& run = ForTouch(MissionButton(ui, hud, "Run", "RUN", kBottomLeft, {320, 60}, {100, 100}));
  ui.run = run.gameObject();

  Button& fire = ForTouch(TouchButton::Create(hud, "Fire", "Fire1", "FIRE", kBottomRight, {-40, 40}, 150));
  fire.onClick.AddListener([self = Ref<SceneUIManager>(&ui), b = Ref<Button>(&fire)] {
    if (self && b) self->ButtonPressed(*b);
  });
  if (auto* image = fire.GetComponent<Image>()) image->color = kFire;
  fire.onPointerDown.AddListener([] {
    if (DynamicReticle::instance) DynamicReticle::instance->OnButtonIsFiring(true);
  });
  fire.onPointerUp.AddListener([] {
    if (DynamicReticle::instance) DynamicReticle::instance->OnButtonIsFiring(false);
  });
  ui.autoFire.firebuttonNew = fire.gameObject();

  ui.reload_BTN = RoundControl(ui, hud, "Reload", "R", {-40, 210}, 100).gameObject();
  // Zoom holds its named input, so a finger zooms as the player's zoom key does: flipping with
  // each tap, or while it rests on the button.
  ui.scopeHint.zoomButton = Holding(RoundControl(ui, hud, "Zoom", "ZOOM", {-40, 330}, 100), "Zoom").gameObject();
  Holding(RoundControl(ui, hud, "Crouch", "C", {-210, 40}, 100), "Crouch");
  Button& grenade = Holding(RoundControl(ui, hud, "Grenade", "G", {-210, 160}, 100), "Grenade");
  ui.gernadeCountText = CountBadge(grenade.transform(), "GrenadeCount");
  ui.gernadeButton_GB = grenade.gameObject();
  Button& autoFire = RoundControl(ui, hud, "AutoShoot", "AUTO", {-210, 280}, 100, [&ui] { ui.AutoShoot(); });
  // The keyboard's and the pad's fire-mode buttons work the same switch.
  Keyed(autoFire, "Fire Mode");
  ui.autoFire.autoShootToogle = autoFire.GetComponent<Image>();
  ui.autoFire.autoShootToogle->color = ui.autoFire.autoShootOff;
  ui.autoShoot_BTN = autoFire.gameObject();
  ui.gunChange_BTN = Holding(RoundControl(ui, hud, "GunChange", "GUN", {-330, 40}, 100), "Select Next Weapon").gameObject();
  Holding(RoundControl(ui, hud, "Drop", "DROP", {-330, 280}, 100), "Drop Weapon");
  Holding(RoundControl(ui, hud, "Jump", "JUMP", {-330, 400}, 100), "Jump");
  Button& pickUp = Keyed(RoundControl(ui, hud, "HealthPickUp", "+", {-330, 160}, 100), "Health Pack");
  ui.HealthPickUpCountText = CountBadge(pickUp.transform(), "HealthPickUpCount");
  ui.healthPickUpImage_GB = pickUp.gameObject();
  pickUp.onClick.AddListener([bar = Ref<playerHealth>(&health)] {
    if (bar) bar->OnHealthPickUpBtnClicked();
  });
}

// The crosshair and the hit marker share the middle of the screen.
void Centre(Transform& hud) {
  SceneObject& centre = CreateObject("Centre", &hud);
  RectTransform::Of(centre).Place(kCentre, {0, 0}, {240, 240});
  Image& crosshair = CreateImage(centre.transform(), "Crosshair", {1, 1, 1, 0.9f}, Image::Shape::Circle);
  crosshair.outlineWidth = 3;
  crosshair.raycastTarget = false;
  crosshair.rectTransform().Place(kCentre, {0, 0}, {60, 60});
  auto& reticle = crosshair.gameObject().AddComponent<DynamicReticle>();
  reticle.relaxSize = 60;
  reticle.maxSize = 110;
  reticle.currentSize = 60;
  // The marker turns about the middle: its red bar sits above the pivot.
  SceneObject& marker = CreateObject("HitDirection", &centre.transform());
  RectTransform::Of(marker).Place(kCentre, {0, 0}, {0, 0});
  Image& pivot = marker.AddComponent<Image>();
  pivot.color = {0, 0, 0, 0};
  pivot.raycastTarget = false;
  Image& bar = CreateImage(marker.transform(), "Marker", kHit, Image::Shape::RoundedRect);
  bar.raycastTarget = false;
  bar.cornerRadius = 6;
  bar.rectTransform().Place(kCentre, {0, 105}, {70, 14});
  auto& hit = centre.AddComponent<hitDirection>();
  hit.direction = pivot;
  marker.SetActive(false);
}

// The scope's view tints the screen behind every control, faintly, as a lens does (the rig's
// own scope image blacks out all but the lens); made first so it lies beneath.
void ScopeView(SceneUIManager& ui, Transform& hud) {
  Image& ring = CreatePanel(hud, "ZoomImage", {0.05f, 0.12f, 0.08f, 0.12f});
  ring.gameObject().AddComponent<ZoomImageEnableDisableBannerAd>();
  ring.raycastTarget = false;
  ui.zoomImage = Hidden(ring.gameObject());
}

void Scope(SceneUIManager& ui, Transform& hud) {
  Slider& zoom = CreateSlider(hud, "ZoomSlider", 20, 50, 50);
  zoom.rectTransform().Place(kBottomLeft, {40, 340}, {320, 40});
  zoom.gameObject().AddComponent<ZoomSliderManager>();
  ui.zoomSlider = Hidden(zoom.gameObject());
  // The hints over the controls.
  Image& grab = CreateImage(hud, "Grab", kPanel, Image::Shape::RoundedRect);
  grab.rectTransform().Place(kBottomCentre, {0, 40}, {240, 56});
  Label(grab.transform(), "Label", "GRAB GUN", kCentre, {0, 0}, {220, 50});
  ui.grab = Hidden(grab.gameObject());
  Image& reload = CreateImage(hud, "ReloadImage", kPanel, Image::Shape::RoundedRect);
  reload.rectTransform().Place(kCentre, {0, -170}, {200, 44});
  Label(reload.transform(), "Label", "RELOADING", kCentre, {0, 0}, {190, 40}, 24);
  ui.reloadImage = reload;
  reload.gameObject().SetActive(false);
  // The frame-rate readout.
  Text& fps = Label(hud, "FPSText", "", kBottomCentre, {0, 4}, {160, 28}, 20);
  auto& display = fps.gameObject().AddComponent<FPSDisplay>();
  display.fpsText = fps;
}

// The map lives on its own canvas, which the controller hides when the mission is left; it
// keeps the HUD's scaling so it stays in its corner beside the pause button.
void MinimapCorner(SceneUIManager& ui, Ref<Transform> player) {
  Canvas* canvas = ui.minimapCanvas ? ui.minimapCanvas->GetComponent<Canvas>() : nullptr;
  if (!canvas) canvas = &CreateCanvas(kMinimapCanvas, 5);
  canvas->expand = true;
  Transform* existing = canvas->transform().Find("Minimap");
  Image* map = existing ? existing->gameObject().GetComponent<Image>() : nullptr;
  if (!map) map = &CreateImage(canvas->transform(), "Minimap", {0.1f, 0.2f, 0.1f, 0.7f}, Image::Shape::Circle);
  map->raycastTarget = false;
  map->rectTransform().Place(kTopRight, {-120, -20}, {200, 200});
  Minimap& minimap = map->gameObject().AddComponent<Minimap>();
  minimap.SetTarget(player.get());
  ui.miniMap = minimap;
  ui.minimapCanvas = canvas->gameObject();
}

// The objective arrow hangs in front of the view, below the crosshair between the stick and
// the right-hand controls; enemies register with it by its name. Below eye level it is seen
// from above, so an arrow pointing ahead reads as ahead (above eye level its tip would sink
// toward the horizon and read as "down").
void ObjectiveArrow(Ref<Transform> camera) {
  SceneObject& arrow = CreateObject(ArrowFollow::kObjectName, camera.get());
  arrow.transform().SetLocalPosition({0, -0.53f, 1.2f});
  arrow.AddComponent<ArrowFollow>();
  AddArrowShape(arrow.transform(), kGold);
}

// The view and the light the presets act on. A scene's own look comes first: the desert and
// night scenes keep theirs; the first chapter's scene takes its level's.
ColorBlock BlockOf(const LightingPreset& preset) {
  return {preset.ambientSkyColor, preset.ambientEquatorColor, preset.ambientGroundColor, preset.lightColor,
          preset.lightIntensity};
}

void SceneView(SceneUIManager& ui, Ref<Transform> camera) {
  if (camera && !camera->gameObject().GetComponent<Camera>()) {
    camera->gameObject().SetTag("MainCamera");
    camera->gameObject().AddComponent<Camera>();
  }
  SceneObject& sunObject = CreateObject("Directional Light");
  sunObject.transform().SetEulerAngles({50, -30, 0});
  Light& sun = sunObject.AddComponent<Light>();
  ui.lighting.directionalLight = sun;
  const std::string& scene = ui.gameObject().scene().name();
  const char* names[] = {"day", "night", "evening"};
  const char* own = scene == "Desert" ? "desert" : scene == "NightMode" ? "night" : "day";
  // The controller relights a first-chapter level by its index but leaves the fog: start the
  // scene in that level's whole look, so a night level does not fade into day haze.
  if (scene == "GamePlay") {
    if (const auto lighting = LightingOfLevel(Constants::levelSelected)) own = names[static_cast<int>(*lighting)];
  }
  if (const LightingPreset* preset = LightingPreset::Find(own)) preset->ApplyTo(RenderSettings::Current(), sun);
  ColorBlock* blocks[] = {&ui.lighting.daySettings, &ui.lighting.nightSettings, &ui.lighting.eveningSettings};
  for (int i = 0; i < 3; ++i) {
    const LightingPreset* preset = LightingPreset::Find(names[i]);
    if (!preset) continue;
    *blocks[i] = BlockOf(*preset);
    ui.lighting.skyboxes[i] = preset->sky;
  }
}

// ---- dialogues -------------------------------------------------------------------------------

// A dialogue box over a shade that covers the whole screen, so nothing beneath takes a press
// while it is open. The shade is the object shown and hidden.
Image& Dialog(Transform& canvas, std::string name, std::string title, glm::vec2 size) {
  Image& shade = CreatePanel(canvas, name, {0, 0, 0, 0.45f});
  Image& panel = CreateImage(shade.transform(), name + "Box", kPanel, Image::Shape::RoundedRect);
  panel.rectTransform().Place(kCentre, {0, 0}, size);
  Text& heading = Label(panel.transform(), "Title", std::move(title), kCentre, {0, size.y / 2 - 45}, {size.x - 40, 56}, 36);
  heading.color = kGold;
  return panel;
}

SceneObject& ShadeOf(Image& box) { return box.transform().parent()->gameObject(); }

void PausePanel(SceneUIManager& ui, Transform& canvas) {
  Image& pause = Dialog(canvas, "PauseDialogue", "PAUSED", {760, 460});
  Transform& p = pause.transform();
  // The order wraps at a readable size rather than shrinking to one line; four lines hold the
  // longest, a vehicle course's, in every language.
  ui.pause.pauseMissionStatementText = Label(p, "PauseMissionStatementText", "", kCentre, {0, 94}, {700, 116}, 22);
  Label(p, "SensitivityLabel", "LOOK", kCentre, {-250, -20}, {140, 40}, 24);
  Slider& sensitivity = CreateSlider(p, "Sensitivity", 0.5f, 4, 2);
  sensitivity.rectTransform().Place(kCentre, {60, -20}, {420, 40});
  ui.pause.slider = sensitivity;
  MissionButton(ui, p, "Home", "HOME", kCentre, {-230, -160}, {180, 64});
  MissionButton(ui, p, "Restart", "RESTART", kCentre, {0, -160}, {180, 64});
  MissionButton(ui, p, "Resume", "RESUME", kCentre, {230, -160}, {180, 64});
  ui.pause.pauseDialogue = Hidden(ShadeOf(pause));
  canvas.gameObject().AddComponent<PauseKeys>().pauseDialogue = ui.pause.pauseDialogue;
  canvas.gameObject().AddComponent<BackgroundPause>().pauseDialogue = ui.pause.pauseDialogue;
}

// The settings screen, opened by the pause dialogue's SETTINGS button; built after the other
// dialogues so it lies over all of them. On closing, the dialogue's own slider shows what the
// screen stored, and the look pad takes it.
void PauseSettings(SceneUIManager& ui, Transform& canvas) {
  Transform* box = ui.pause.pauseDialogue ? ui.pause.pauseDialogue->transform().Find("PauseDialogueBox") : nullptr;
  if (!box) return;
  const SettingsScreen settings = MakeSettingsScreen(canvas, "SettingsScreen", "SettingsClose", false);
  Button& open = PhraseButton(*box, "Settings", "Settings", kCentre, {0, -84}, {240, 48});
  open.onClick.AddListener([screen = Ref<SceneObject>(settings.root)] {
    if (screen) screen->SetActive(true);
  });
  settings.close->onClick.AddListener([self = Ref<SceneUIManager>(&ui)] {
    if (!self) return;
    self->pause.ShowStoredLookSensitivity();
    self->pause.ApplyLookSensitivity(self->links);
  });
  MakeTouchLayoutEditor(canvas, settings, ui.pause.pauseDialogue);
}

void Briefing(SceneUIManager& ui, Transform& canvas) {
  Image& briefing = Dialog(canvas, "MissionStatement", "MISSION", {820, 420});
  Transform& b = briefing.transform();
  Text& story = Label(b, "MissionStatementText", "", kCentre, {0, 20}, {740, 200}, 30);
  story.gameObject().AddComponent<UITextTypeWriter>().speed = 0.03f;
  ui.briefing.missionStatementText = story;
  Button& accept = MissionButton(ui, b, "MissionAccepted", "ACCEPT", kCentre, {0, -150}, {220, 64});
  accept.onClick.AddListener([self = Ref<SceneUIManager>(&ui), panel = Ref<SceneObject>(&ShadeOf(briefing))] {
    if (self && panel) self->MissionAccepted(*panel);
  });
  ui.briefing.missionAcceptedButton = Hidden(accept.gameObject());
  ui.briefing.missionStatement = Hidden(ShadeOf(briefing));

  Image& objective = Dialog(canvas, "ObjectiveDialogue", "OBJECTIVE", {640, 320});
  ui.briefing.LevelNumberTextForObjectiveDg = Label(objective.transform(), "LevelNumber", "", kCentre, {0, 30}, {560, 50}, 30);
  MissionButton(ui, objective.transform(), "Ok", "OK", kCentre, {0, -100}, {180, 64});
  ui.briefing.objectiveDialogue = Hidden(ShadeOf(objective));

  Image& hint = CreateImage(canvas, "TriggerIndicatorDialogue", kPanel, Image::Shape::RoundedRect);
  // Between the order line and the crosshair.
  hint.rectTransform().Place(kTopCentre, {0, -142}, {560, 44});
  Label(hint.transform(), "Label", "ENEMIES AHEAD: FOLLOW THE ARROW", kCentre, {0, 0}, {540, 40}, 24);
  ui.briefing.TriggerIndicatorDialogue = Hidden(hint.gameObject());
}

void Tutorial(SceneUIManager& ui, Transform& canvas) {
  // A first mission opens with the briefing and this hint together: the hint takes the band
  // beneath the briefing's box, above its shade, so the two are read side by side. The root
  // takes no presses, so the briefing's own button stays usable; accepting the mission puts
  // the hint away with the briefing.
  Image& tutorial = CreatePanel(canvas, "TutorialImage", {0, 0, 0, 0});
  tutorial.raycastTarget = false;
  Image& band = CreateImage(tutorial.transform(), "TutorialHint", kPanel, Image::Shape::RoundedRect);
  band.rectTransform().Place(kBottomCentre, {0, 20}, {1100, 110});
  Text& text = Label(band.transform(), "Text", "", kCentre, {-120, 0}, {800, 90}, 26);
  text.alignment = TextAnchor::MiddleLeft;
  HintFor(text, "Move with W A S D, look with the mouse,\nshoot with the left mouse button",
          "Move with the left stick, look with the right stick,\nshoot with the right trigger",
          "Move with the left stick, look by dragging on the right,\nfire with FIRE");
  MissionButton(ui, band.transform(), "SkipTutorial", "SKIP", kCentre, {430, 0}, {200, 64},
                [&ui] { ui.OnTutorialSkipButtonPressed(); });
  ui.briefing.tutorialImage = tutorial.gameObject();
  ui.briefing.onMissionAccept_Event.AddListener([overlay = Ref<SceneObject>(&tutorial.gameObject())] {
    if (overlay) overlay->SetActive(false);
  });
}

void ClaimPopup(SceneUIManager& ui, Transform& canvas) {
  Image& popup = Dialog(canvas, "ClaimWeaponPopup", "FREE GUN", {700, 440});
  Transform& p = popup.transform();
  for (int gun = 0; gun <= 6; ++gun) {
    Image& picture = CreateImage(p, fmt::format("Gun{}", gun), {0.4f, 0.42f, 0.45f, 1}, Image::Shape::RoundedRect);
    picture.rectTransform().Place(kCentre, {0, 60}, {300, 110});
    Label(picture.transform(), "Label", fmt::format("GUN {}", gun + 1), kCentre, {0, 0}, {280, 50}, 30);
    ui.weaponClaim.weaponImages.emplace_back(picture);
    picture.gameObject().SetActive(false);
  }
  ui.weaponClaim.descriptionText = Label(p, "DescriptionText", "Watch a video to claim this gun", kCentre, {0, -40}, {640, 50}, 26);
  Button& cancel = MissionButton(ui, p, "CancelClaim", "NO THANKS", kCentre, {-130, -150}, {220, 64});
  Button& watch = MissionButton(ui, p, "WatchVideo", "WATCH", kCentre, {130, -150}, {220, 64},
                                [&ui] { ui.WatchVideoToClaim_Weapon(); });
  Button& go = MissionButton(ui, p, "ContinueClaim", "CONTINUE", kCentre, {0, -150}, {220, 64});
  const auto close = [panel = Ref<SceneObject>(&ShadeOf(popup))] {
    if (panel) panel->SetActive(false);
  };
  cancel.onClick.AddListener(close);
  go.onClick.AddListener(close);
  ui.weaponClaim.cancel_Button = cancel.gameObject();
  ui.weaponClaim.watchVideo_Button = watch.gameObject();
  ui.weaponClaim.continue_Button = Hidden(go.gameObject());
  ui.weaponClaim.claimWeaponPopup = Hidden(ShadeOf(popup));
}

void NightVisionOverlay(SceneUIManager& ui, Transform& canvas) {
  Image& overlay = CreatePanel(canvas, "NightVision", {0.1f, 0.9f, 0.2f, 0.18f});
  overlay.raycastTarget = false;
  ui.nightVision_GB = Hidden(overlay.gameObject());
}

// The loading cover's lines: the tip under the loading label.
void LoadingLines(SceneUIManager& ui) {
  ui.loadingCover.tips = {"Take head shots to earn maximum coins...", "Buy high specs weapons to save yourself...",
             "Use special glasses to see hidden enemies..."};
  if (ui.loadingCover.LoadingImage) ui.loadingCover.loadingText = ui.loadingCover.LoadingImage->GetComponent<Text>();
  if (ui.loadingCover.loading) ui.loadingCover.tipsText = Label(ui.loadingCover.loading->transform(), "TipsText", "", kCentre, {0, -90}, {1000, 44}, 26);
}

// Buttons of the outcome dialogues reach the dispatcher too. The three it sends on by name
// (to the restart, next level and home) drop their direct call so each runs once.
void RouteOutcomeButtons(SceneUIManager& ui, SceneObject& canvas) {
  for (Button* button : canvas.GetComponentsInChildren<Button>(true)) {
    const std::string& name = button->gameObject().name();
    if (name == "Restart" || name == "Next" || name == "Home") button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self = Ref<SceneUIManager>(&ui), b = Ref<Button>(button)] {
      if (self && b) self->ButtonPressed(*b);
    });
  }
}

// The end of a mission has the screen to itself: the captain's word and the outcome dialogues
// are drawn without a shade and would otherwise lie over the controls and the map, which
// could still be pressed around them. The HUD and its map are put away while any shows.
void HudGivesWayToTheOutcome(SceneUIManager& ui, SceneObject& hud) {
  const std::vector<Ref<SceneObject>> panels{ui.captainPanel, ui.gameCompleteDialogue, ui.gameOverDialogue};
  const auto refresh = [panels, hud = Ref<SceneObject>(&hud), map = ui.minimapCanvas] {
    bool outcome = false;
    for (const Ref<SceneObject>& panel : panels) outcome = outcome || (panel && panel->activeSelf());
    if (hud) hud->SetActive(!outcome);
    if (map) map->SetActive(!outcome);
  };
  for (const Ref<SceneObject>& panel : panels) {
    if (!panel) continue;
    auto& follow = panel->AddComponent<OnEnableDisable>();
    follow.onEnable_Event.AddListener(refresh);
    follow.onDisable_Event.AddListener(refresh);
  }
}

// Leaving a mission from the pause dialogue shows the loading cover beneath it; the cover has
// the screen to itself.
void DialoguesGiveWayToTheLoadingCover(SceneUIManager& ui, SceneObject& dialogs) {
  if (!ui.loadingCover.loading) return;
  auto& follow = ui.loadingCover.loading->AddComponent<OnEnableDisable>();
  follow.onEnable_Event.AddListener([dialogs = Ref<SceneObject>(&dialogs)] {
    if (dialogs) dialogs->SetActive(false);
  });
  follow.onDisable_Event.AddListener([dialogs = Ref<SceneObject>(&dialogs)] {
    if (dialogs) dialogs->SetActive(true);
  });
}

}  // namespace

void BuildMissionScreen(SceneUIManager& ui, Transform& view) {
  Ref<Transform> player = ui.fPSPlayer ? &ui.fPSPlayer->transform() : nullptr;
  Ref<Transform> camera = &view;

  Canvas& hudCanvas = CreateCanvas(kHudCanvas, 8);
  hudCanvas.expand = true;
  Transform& hud = hudCanvas.transform();
  ScopeView(ui, hud);
  // The look pad lies beneath every control of the right half.
  ForTouch(TouchLookPad::Create(hud));
  playerHealth& health = TopLeft(ui, hud);
  TopCentre(ui, hud);
  TopRight(ui, hud);
  Scope(ui, hud);
  Controls(ui, hud, health);
  Centre(hud);
  if (hitDirection* hit = hud.Find("Centre")->gameObject().GetComponent<hitDirection>()) hit->target = player;
  // The stick, the look pad and the on-foot buttons are the walking player's: while he rides
  // (his body put away) they leave the screen to the vehicle's own controls.
  for (ShownForTouch* control : hud.gameObject().GetComponentsInChildren<ShownForTouch>(true)) {
    control->onlyWhile = [body = ui.fPSPlayer] { return !body || body->activeInHierarchy(); };
  }
  MinimapCorner(ui, player);
  if (player) {
    player->gameObject().AddComponent<MinimapItem>().color = {0.3f, 0.9f, 1, 1};
    player->gameObject().AddComponent<PaletteTint>().role = PaletteRole::Player;
  }
  ObjectiveArrow(camera);
  SceneView(ui, camera);
  BuildHudAccessibility(ui, hud, camera);

  // Above the outcome canvas, whose play feedback (head-shot and kill banners, the loot
  // countdown) would otherwise lie over an open pause or briefing; the loading cover on that
  // canvas still hides these dialogues when a mission is left.
  Canvas& dialogCanvas = CreateCanvas(kDialogCanvas, kDialogSortOrder);
  dialogCanvas.expand = true;
  Transform& dialogs = dialogCanvas.transform();
  NightVisionOverlay(ui, dialogs);
  PausePanel(ui, dialogs);
  Briefing(ui, dialogs);
  ClaimPopup(ui, dialogs);
  Tutorial(ui, dialogs);
  PauseSettings(ui, dialogs);

  LoadingLines(ui);
  // The outcome dialogues' canvas, reached through one of them: the scene is still being
  // built, so nothing in it can be found by name yet.
  if (ui.gameCompleteDialogue) {
    if (Transform* outcome = ui.gameCompleteDialogue->transform().parent()) {
      RouteOutcomeButtons(ui, outcome->gameObject());
      // One scaling rule for every canvas of the mission, so its dialogues keep their room
      // on the widest phones too.
      if (auto* canvas = outcome->gameObject().GetComponent<Canvas>()) canvas->expand = true;
    }
  }
  HudGivesWayToTheOutcome(ui, hudCanvas.gameObject());
  DialoguesGiveWayToTheLoadingCover(ui, dialogCanvas.gameObject());
}

void PlaceRigReadouts(const SceneUIManager& ui, Canvas& rigCanvas, Text* clip, Text* reserve, Text* hitPoints) {
  rigCanvas.expand = true;
  // Objects of a scene still being built cannot be found by name: the HUD canvas is reached
  // through the scope's shade, which is made on it.
  Transform* hud = ui.zoomImage ? ui.zoomImage->transform().parent() : nullptr;
  std::vector<Ref<SceneObject>> moved;
  const auto place = [&](Text* text, glm::vec2 anchor, glm::vec2 position, glm::vec2 size, TextAnchor alignment) {
    if (!text) return;
    // On the HUD's canvas they draw above the scope's shade, like the controls.
    if (hud) text->transform().SetParent(hud, false);
    text->rectTransform().Place(anchor, position, size);
    text->alignment = alignment;
    moved.emplace_back(&text->gameObject());
  };
  // The clip's count reads large, the reserve small beside it, above the scope button.
  place(clip, kBottomRight, {-130, 440}, {120, 50}, TextAnchor::MiddleRight);
  place(reserve, kBottomRight, {-40, 440}, {84, 50}, TextAnchor::MiddleLeft);
  place(hitPoints, kTopLeft, {332, -12}, {110, 44}, TextAnchor::MiddleLeft);
  if (hitPoints) hitPoints->fontSize = 28;
  if (!hud) return;
  ScaleWithHudText(*hud, {clip, reserve, hitPoints});
  // They still come and go with the rig's own overlay (the rig is put away in a vehicle).
  auto& follow = rigCanvas.gameObject().AddComponent<OnEnableDisable>();
  const auto showAll = [moved](bool show) {
    for (const Ref<SceneObject>& readout : moved) {
      if (readout) readout->SetActive(show);
    }
  };
  follow.onEnable_Event.AddListener([showAll] { showAll(true); });
  follow.onDisable_Event.AddListener([showAll] { showAll(false); });
}

std::vector<SceneObject*> HudWidgets() {
  std::vector<SceneObject*> widgets;
  for (const char* canvasName : {kHudCanvas, kMinimapCanvas}) {
    SceneObject* canvas = FindObject(canvasName);
    if (!canvas) continue;
    for (Transform* child : canvas->transform().children()) {
      const std::string& name = child->gameObject().name();
      // The look pad and the scope's shade cover the screen; the captions' column lies over the
      // tutorial's hints at the left and shows only while a sound is heard.
      if (name == "LookPad" || name == "ZoomImage" || name == "SoundCaptions") continue;
      widgets.push_back(&child->gameObject());
    }
  }
  return widgets;
}

}  // namespace fs
