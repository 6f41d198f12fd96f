#include "scenes/HudAccessibility.h"

#include <string>

#include <fmt/format.h>

#include "hud/HudTextSize.h"
#include "hud/SoundCaptions.h"
#include "mission/SceneUIManager.h"
#include "platform/object/SceneObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "scenes/ScreenKit.h"

namespace fs {
namespace {

constexpr int kCaptionLines = 4;
constexpr glm::vec4 kArrow{1, 0.85f, 0.35f, 1};
// The chevron's dots around the reticle, canvas units from the middle, its tip straight up:
// inside the hit marker's ring (105) and outside the widest reticle (55).
constexpr glm::vec2 kChevron[] = {{0, 92}, {-7, 85}, {7, 85}, {-14, 78}, {14, 78}};

// The column at the left, below the armour and glasses buttons and above the zoom slider and
// the stick; the arrows go on the reticle's middle object.
void Captions(SceneUIManager& ui, Transform& hud, Ref<Transform> ears) {
  SceneObject& root = CreateObject("SoundCaptions", &hud);
  auto& captions = root.AddComponent<SoundCaptions>();
  RectTransform::Of(root).Place(screen::kTopLeft, {20, -196}, {captions.lineSize.x, captions.room});
  Transform* centre = hud.Find("Centre");
  Transform& arrowsParent = centre ? *centre : hud;
  captions.ears = ears;
  captions.hearsEngines = [body = ui.fPSPlayer] { return !body || body->activeInHierarchy(); };
  for (int i = 0; i < kCaptionLines; ++i) {
    Image& band = CreateImage(root.transform(), fmt::format("CaptionLine{}", i), {0, 0, 0, 0.55f}, Image::Shape::RoundedRect);
    band.raycastTarget = false;
    band.cornerRadius = 6;
    Text& text = CreateText(band.transform(), "Text", "", captions.fontSize, TextAnchor::MiddleLeft);
    text.color = screen::kWhite;
    text.raycastTarget = false;
    text.rectTransform().Stretch();
    text.rectTransform().sizeDelta = {-16, 0};
    captions.bands.emplace_back(&band);
    captions.lines.emplace_back(&text);

    SceneObject& arrow = CreateObject(fmt::format("CaptionArrow{}", i), &arrowsParent);
    RectTransform::Of(arrow).Place(screen::kCentre, {0, 0}, {0, 0});
    for (const glm::vec2 at : kChevron) {
      Image& dot = CreateImage(arrow.transform(), "Dot", kArrow, Image::Shape::Circle);
      dot.raycastTarget = false;
      dot.rectTransform().Place(screen::kCentre, at, {9, 9});
    }
    captions.arrows.emplace_back(&arrow.transform());
    band.gameObject().SetActive(false);
    arrow.SetActive(false);
  }
}

// The top's stack moves down as it grows.
constexpr float kTopGrowth = kHudTopGrowth;

// A banner grows with its text; the labels in it keep their places in it.
void AddBanner(HudTextSize& size, SceneObject* banner, float growth) {
  if (!banner) return;
  size.AddPanel(RectTransform::Of(*banner), {.growth = growth});
  for (Text* text : banner->GetComponentsInChildren<Text>(true)) size.Add(*text, {.growth = growth, .spread = true});
}

void TextSize(SceneUIManager& ui, Transform& hud) {
  auto& size = hud.gameObject().AddComponent<HudTextSize>();
  if (Text* kills = ui.killCounterText.get()) size.Add(*kills, {.growth = kTopGrowth, .spread = true});
  if (Text* mission = ui.briefing.inGameMission.get()) {
    size.Add(*mission, {.growth = kTopGrowth, .spread = true, .wraps = true});
  }
  if (SceneObject* distance = ui.targetDistanceIndicator.get()) {
    size.AddPanel(RectTransform::Of(*distance), {.growth = kTopGrowth, .spread = true});
    if (Text* text = ui.distanceText.get()) size.Add(*text, {.growth = kTopGrowth});
  }
  // The counts in the controls' corners grow into their controls.
  for (Text* count : {ui.gernadeCountText.get(), ui.HealthPickUpCountText.get()}) {
    if (count) size.Add(*count, {});
  }
  AddBanner(size, ui.reloadImage ? &ui.reloadImage->gameObject() : nullptr, 1.5f);
  AddBanner(size, ui.grab.get(), 1.5f);
  AddBanner(size, ui.killFeedback.headshotImage.get(), 1.5f);
  AddBanner(size, ui.killFeedback.simpleKillImage.get(), 1.5f);
  // The loot's line already shrinks to one line in its wide banner.
  AddBanner(size, ui.pickTheLoot_GB.get(), 1);
}

}  // namespace

void BuildHudAccessibility(SceneUIManager& ui, Transform& hud, Ref<Transform> ears) {
  Captions(ui, hud, std::move(ears));
  TextSize(ui, hud);
}

void ScaleWithHudText(Transform& hud, std::initializer_list<Text*> texts, HudTextSize::Fit fit) {
  HudTextSize* size = hud.gameObject().GetComponent<HudTextSize>();
  if (!size) return;
  for (Text* text : texts) {
    if (text) size->Add(*text, fit);
  }
}

}  // namespace fs
