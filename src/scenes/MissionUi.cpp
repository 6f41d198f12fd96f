/*
 * Builds the mission's dialogues, popups, feedback banners, minimap and loading cover, and stores
 * handles to them in the mission controller, `ui`. `BuildMissionUi` first copies the per-level
 * data into the controller's lists, then makes two canvases and hands the second to one builder
 * after another. The builders write their texts and objects into members of `ui`, mostly empty or
 * hidden, to be filled and shown later. Control comes back through the button listeners, many of
 * which capture `ui` by reference, so it must outlive the buttons. `BuildMissionVideo` reads
 * `ui.captainPanel`, so it has to run after this.
 */
#include "scenes/MissionUi.h"

#include <fmt/format.h>

#include "core/Constants.h"
#include "hud/DoubleCoins_Script.h"
#include "hud/HealthRevive_Script.h"
#include "mission/LevelData.h"
#include "mission/SceneUIManager.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Widgets.h"
#include "scenes/FlagLogos.h"
#include "scenes/ScreenKit.h"

namespace fs {
namespace {

// Alpha is 1 so that nothing of the mission shows through the loading cover.
const glm::vec4 kCover{0, 0, 0, 1};
const glm::vec4 kWon{0.35f, 0.85f, 0.35f, 1};
const glm::vec4 kLost{0.9f, 0.25f, 0.2f, 1};
using screen::Hidden;
using screen::kGold, screen::kPanel;

// Dialogue texts are placed from the dialogue's centre.
Text& TextAt(Transform& parent, std::string name, std::string text, glm::vec2 position, glm::vec2 size,
             float fontSize = 28, TextAnchor alignment = TextAnchor::MiddleCenter) {
  return screen::PlacedText(parent, std::move(name), std::move(text), screen::kCentre, position, size, fontSize,
                            alignment);
}

// Gives each dialogue button the same 180x60 size, placed from the parent's centre; a caller that
// needs another shape overwrites `sizeDelta` afterwards, as the stars and the close button in
// `Popups` do.
Button& PlacedButton(Transform& parent, std::string name, std::string label, glm::vec2 position) {
  Button& b = CreateButton(parent, std::move(name), std::move(label));
  b.rectTransform().Place({0.5f, 0.5f}, position, {180, 60});
  return b;
}

Button& ButtonAt(Transform& parent, std::string name, std::string label, glm::vec2 position,
                 std::function<void()> onClick) {
  Button& b = PlacedButton(parent, std::move(name), std::move(label), position);
  b.onClick.AddListener(std::move(onClick));
  return b;
}

// A button that carries its reward component and calls `offer` on it.
template <class Reward>
void RewardButtonAt(Transform& parent, std::string name, std::string label, glm::vec2 position,
                    void (Reward::*offer)()) {
  Button& b = PlacedButton(parent, std::move(name), std::move(label), position);
  // The reward component sits on the button's own object. The listener keeps a `Ref` to it and
  // tests that at click time, so a click with an empty `Ref` does nothing.
  Ref<Reward> reward = b.gameObject().AddComponent<Reward>();
  b.onClick.AddListener([reward, offer] {
    if (reward) (reward.get()->*offer)();
  });
}

// A centred panel with its title across the top.
Image& Dialog(Transform& canvas, std::string name, std::string title, glm::vec4 titleColor, glm::vec2 size) {
  Image& panel = CreateImage(canvas, std::move(name), kPanel, Image::Shape::RoundedRect);
  panel.rectTransform().Place({0.5f, 0.5f}, {0, 0}, size);
  // The title's place follows from the panel's height: a 520-unit panel puts it at 520 / 2 - 50 =
  // 210 above the centre, which is 50 below the top edge whatever the size.
  Text& heading = TextAt(panel.transform(), "Title", std::move(title), {0, size.y / 2 - 50}, {size.x - 40, 60}, 40);
  heading.color = titleColor;
  return panel;
}

// One line of the completion dialogue: label, count and score.
void ScoreRow(Transform& dialog, const char* label, float y, Ref<Text>& count, Ref<Text>& score) {
  // `count` and `score` are outputs: they receive the two empty texts made here, to be filled in
  // later. The label also serves as the prefix of the object names, so it must differ from row to
  // row.
  TextAt(dialog, fmt::format("{}Label", label), label, {-180, y}, {220, 44}, 28, TextAnchor::MiddleLeft);
  count = TextAt(dialog, fmt::format("{}Count", label), "", {10, y}, {120, 44}, 28, TextAnchor::MiddleLeft);
  score = TextAt(dialog, fmt::format("{}Score", label), "", {170, y}, {180, 44}, 28, TextAnchor::MiddleLeft);
}

void CompletionDialogue(SceneUIManager& ui, Transform& canvas) {
  Image& dialog = Dialog(canvas, "GameCompleteDialogue", "MISSION COMPLETE", kWon, {720, 520});
  Transform& d = dialog.transform();
  // The `Collon` members take the count column and the others the score column; swapping the two
  // arguments would swap the figures on screen.
  ScoreRow(d, "Head Shots", 140, ui.totalHeadShotsCollonText, ui.totalHeadShotsText);
  ScoreRow(d, "Kills", 90, ui.totalKillCollonText, ui.totalKillText);
  ScoreRow(d, "Total", 40, ui.totalScoreCollonText, ui.totalScoreText);
  TextAt(d, "CoinsLabel", "Coins", {-180, -10}, {220, 44}, 28, TextAnchor::MiddleLeft).color = kGold;
  ui.coinsText = TextAt(d, "Coins", "", {80, -10}, {300, 44}, 28, TextAnchor::MiddleLeft);
  ui.coinsText->color = kGold;

  Image& offer = CreateImage(d, "PANEL", {0.12f, 0.16f, 0.22f, 1}, Image::Shape::RoundedRect);
  offer.rectTransform().Place({0.5f, 0.5f}, {0, -85}, {640, 70});
  // The offer strip has its own handle, so it can be switched off while the rest of the dialogue
  // stays up.
  ui.PANEL = offer.gameObject();
  TextAt(offer.transform(), "Offer", "Watch a video to double your coins", {-110, 0}, {400, 50}, 22);
  ui.doubleCoins.doubleCoinsButton = ButtonAt(offer.transform(), "DoubleCoins", "x2 COINS", {210, 0},
                                  [&ui] { ui.OnrewardedButtonClicekd(); });

  ButtonAt(d, "Home", "HOME", {-220, -190}, [&ui] { ui.Home(); });
  ButtonAt(d, "Restart", "RESTART", {0, -190}, [&ui] { ui.Restart(); });
  ButtonAt(d, "Next", "NEXT", {220, -190}, [&ui] { ui.NextLevel(); });
  ui.gameCompleteDialogue = Hidden(dialog.gameObject());
}

void FailureDialogue(SceneUIManager& ui, Transform& canvas) {
  Image& dialog = Dialog(canvas, "GameOverDialogue", "MISSION FAILED", kLost, {720, 420});
  Transform& d = dialog.transform();
  ui.missionFailDetail = TextAt(d, "MissionFailDetail", "", {0, 40}, {640, 120}, 28);
  // The reason is filled in at run time, so its length is unknown here; best fit adapts the font
  // to the 640x120 box.
  ui.missionFailDetail->bestFit = true;
  ButtonAt(d, "Home", "HOME", {-220, -140}, [&ui] { ui.Home(); });
  ButtonAt(d, "Restart", "RESTART", {0, -140}, [&ui] { ui.Restart(); });
  ButtonAt(d, "SkipLevel", "SKIP LEVEL", {220, -140}, [&ui] { ui.SkipLevel_WatchVideo(); });
  ui.gameOverDialogue = Hidden(dialog.gameObject());
}

void Popups(SceneUIManager& ui, Transform& canvas) {
  Image& rate = Dialog(canvas, "RateUsPopup", "ENJOYING THE GAME?", kGold, {620, 320});
  for (int star = 1; star <= 5; ++star) {
    // `star` is captured by value: the click comes long after the loop has ended, and a reference
    // would dangle. Positions run from (1 - 3) * 110 = -220 to (5 - 3) * 110 = 220.
    Button& b = ButtonAt(rate.transform(), fmt::format("Star{}", star), std::to_string(star),
                         {(star - 3) * 110.0f, -10}, [&ui, star] { ui.RateUsStarBtnCallBack(star); });
    // With 110 units between stars, the default width of 180 would make neighbours overlap; 90
    // leaves a gap of 20.
    b.rectTransform().sizeDelta = {90, 90};
  }
  Button& close = ButtonAt(rate.transform(), "RateUsCross", "X", {270, 120}, [&ui] { ui.RateUsCrossBtnCallBack(); });
  close.rectTransform().sizeDelta = {60, 60};
  ui.rateUs.rateUsPopup = Hidden(rate.gameObject());

  Image& rewarded = Dialog(canvas, "RewardedPopup", "DOUBLE YOUR COINS", kGold, {600, 300});
  TextAt(rewarded.transform(), "Offer", "Watch a short video to double this mission's coins", {0, 10}, {540, 80}, 24);
  RewardButtonAt(rewarded.transform(), "WatchDoubleCoins", "WATCH", {-110, -90},
                 &DoubleCoins_Script::DoubleCoins_Reward);
  ButtonAt(rewarded.transform(), "Cross", "NO THANKS", {110, -90}, [&ui] { ui.OnCrossBtn(); });
  ui.doubleCoins.rewardedPopup = Hidden(rewarded.gameObject());

  Image& health = Dialog(canvas, "HealthPopup", "LOW HEALTH", kLost, {600, 300});
  TextAt(health.transform(), "Offer", "Watch a short video to refill your health", {0, 10}, {540, 80}, 24);
  // Accepting goes to the reward component on the button, while declining goes to the controller
  // with `false`.
  RewardButtonAt(health.transform(), "ReviveHealth", "REVIVE", {-110, -90}, &HealthRevive_Script::ReviveHealth_Reward);
  ButtonAt(health.transform(), "NoRevive", "NO THANKS", {110, -90}, [&ui] { ui.ShowRewarded_ReviveHealth(false); });
  ui.revive.healthPopup = Hidden(health.gameObject());
}

void PlayFeedback(SceneUIManager& ui, Transform& canvas) {
  Image& banner = CreateImage(canvas, "PickTheLoot", kPanel, Image::Shape::RoundedRect);
  banner.rectTransform().Place({0.5f, 1}, {0, -90}, {760, 70});
  Text& line = TextAt(banner.transform(), "Text", "PICK UP THE LOOT", {0, 0}, {720, 60}, 26);
  line.color = kGold;
  // An objective runs longer in some languages than in English: it shrinks to stay one line.
  line.bestFit = true;
  // Best fit is capped at the normal 26, so a short line is not enlarged to fill the banner.
  line.maxSize = line.fontSize;
  ui.pickTheLoot_GB = Hidden(banner.gameObject());

  Text& wait = CreateText(canvas, "WaitTextForLevelComplete", "", 56);
  wait.color = kGold;
  wait.rectTransform().Place({0.5f, 1}, {0, -170}, {200, 80});
  ui.waitTextForLevelComplete = wait;
  // The controller keeps the `Text` itself, since it has a countdown to write into it, so the
  // object `Hidden` returns is not needed here.
  Hidden(wait.gameObject());

  Image& head = CreateImage(canvas, "HeadshotImage", kLost, Image::Shape::RoundedRect);
  head.rectTransform().Place({0.5f, 0.5f}, {0, 160}, {260, 70});
  TextAt(head.transform(), "Label", "HEAD SHOT", {0, 8}, {240, 40}, 30);
  ui.killFeedback.HeadShotCounterText = TextAt(head.transform(), "HeadShotCounterText", "", {0, -22}, {240, 30}, 22);
  ui.killFeedback.headshotImage = Hidden(head.gameObject());

  Image& kill = CreateImage(canvas, "SimpleKillImage", {0.15f, 0.15f, 0.15f, 0.85f}, Image::Shape::RoundedRect);
  // This is the same spot as the head shot badge, so the two would overlap if both were active at
  // once.
  kill.rectTransform().Place({0.5f, 0.5f}, {0, 160}, {160, 50});
  TextAt(kill.transform(), "Label", "KILL", {0, 0}, {140, 40}, 28);
  ui.killFeedback.simpleKillImage = Hidden(kill.gameObject());

  // `BuildMissionVideo` looks up this panel's child by the name "Orders"; if that text is renamed,
  // the cut-scene player gets no text to fill in.
  Image& captain = CreateImage(canvas, "CaptainPanel", kPanel, Image::Shape::RoundedRect);
  captain.rectTransform().Place({0.5f, 0}, {0, 120}, {900, 160});
  TextAt(captain.transform(), "Title", "CAPTAIN", {-330, 58}, {200, 40}, 26).color = kGold;
  // The captain's word on the level just won: the cut-scene player fills it in. Four lines
  // hold his praise with a vehicle course's long order in every language.
  TextAt(captain.transform(), "Orders", "", {0, -16}, {840, 104}, 20);
  ui.captainPanel = Hidden(captain.gameObject());
}

void LoadingScreen(SceneUIManager& ui, Transform& canvas) {
  Image& cover = CreatePanel(canvas, "Loading", kCover);
  Transform& c = cover.transform();
  Text& label = TextAt(c, "LoadingImage", "LOADING...", {0, 0}, {600, 80}, 48);
  // Despite the member's name, this is the object of a text label, not of an image.
  ui.loadingCover.LoadingImage = label.gameObject();
  // The logos are made as children of the cover, so they disappear with it; each also has its own
  // handle for showing one flag at a time.
  const FlagLogos logos = MakeFlagLogos(c);
  ui.loadingCover.American_Logo = logos.american;
  ui.loadingCover.German_logo = logos.german;
  ui.loadingCover.Russian_Logo = logos.russian;
  ui.loadingCover.loading = Hidden(cover.gameObject());
}

}  // namespace

void BuildMissionUi(SceneUIManager& ui, const LevelData& data) {
  // Each level adds one entry to all five lists, so index i means `data.levels[i]` in each of
  // them. The entries are appended, so a second call on the same `ui` would leave duplicates at
  // the end.
  for (const LevelEntry& level : data.levels) {
    ui.levelWonWaitTime.push_back(level.levelWonWaitTime);
    ui.isLootLevel.push_back(level.isLootLevel);
    ui.briefing.missions.push_back(level.mission);
    ui.briefing.inGameMissions.push_back(level.inGameMission);
    ui.weaponClaim.isClaimWeaponLevel.push_back(level.claimWeapon);
  }
  Canvas& minimap = CreateCanvas("MinimapCanvas", 5);
  CreateImage(minimap.transform(), "Minimap", {0.1f, 0.2f, 0.1f, 0.7f}, Image::Shape::Circle)
      .rectTransform()
      .Place({1, 1}, {-110, -110}, {180, 180});
  // The minimap has a canvas of its own, so it can be hidden without touching the dialogues.
  // Unlike them, it is not passed through `Hidden` here.
  ui.minimapCanvas = minimap.gameObject();

  Transform& canvas = CreateCanvas("MissionCanvas", 10).transform();
  PlayFeedback(ui, canvas);
  CompletionDialogue(ui, canvas);
  FailureDialogue(ui, canvas);
  Popups(ui, canvas);
  LoadingScreen(ui, canvas);
}

}  // namespace fs
