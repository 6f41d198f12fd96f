/*
 * Builds the menu's dialogs and the settings panel, and the consent dialog that the splash scene
 * uses too. Each dialog is made as a card under a root; the root goes to the MenuManager, which
 * shows and hides it, while button listeners call the controller or the dialog's own component.
 * MakeMenuDialogs needs the top, title, level and gun panels already stored in the MenuManager,
 * because the coin burst aims at the top panel's counter and the language chooser finds its labels
 * by object path.
 */
#include <fmt/format.h>

#include "frontend/ChangeLanguage.h"
#include "frontend/CoinAnimation.h"
#include "frontend/GunSelection_ViewPresenter.h"
#include "frontend/LevelSelection_ViewPresenter.h"
#include "frontend/ForUnlockPopUs.h"
#include "frontend/MainMenu_ViewPresenter.h"
#include "frontend/MenuManager.h"
#include "frontend/PhraseLabel.h"
#include "frontend/TopPanel_ViewPresenter.h"
#include "hud/RewardedVideo.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/localization/Languages.h"
#include "platform/ui/Widgets.h"
#include "scenes/MenuBuilders.h"
#include "scenes/SettingsScreen.h"
#include "services/GDRPPopupCallbacks.h"

namespace fs {
namespace {

using namespace menu_style;

// The menu's consent dialog: the shared one plus a decline button, which records the
// withdrawal.
void MakeMenuConsentDialog(Transform& canvas, MenuManager& menu) {
  // Extends the shared dialog by finding its children by name, so the names used below must match
  // those given in MakeConsentDialog.
  GDRPPopupCallbacks& consent = MakeConsentDialog(canvas);
  SceneObject& root = consent.gameObject();
  Transform& card = *root.transform().Find("Card");
  // Room for the third button: the two-step pair moves left.
  for (const char* name : {"AcceptButton", "Accepted"}) RectTransform::Of(card.Find(name)->gameObject()).anchoredPosition = {-230, 70};
  // Both OK buttons move together because one stands in for the other at the same place. The row
  // then has centres at -230, 0 and 230.
  for (const char* name : {"OkWaiting", "OkButton"}) RectTransform::Of(card.Find(name)->gameObject()).anchoredPosition = {0, 70};
  // The factor scales alpha along with the colour: red 0.85 becomes 0.68 and alpha 1 becomes 0.8.
  Button& decline = PhraseButton(card, "DeclineButton", "No Thanks", {0.5f, 0}, {230, 70}, {200, 70}, kLocked * 0.8f, 22);
  decline.onClick.AddListener([&menu, dialog = Ref<SceneObject>(root)] {
    menu.GotItGDPR();
    if (dialog) dialog->SetActive(false);
  });
  // The controller gets the root and the same four button objects the consent component holds, so
  // both act on one set. The root is not hidden here, unlike the other dialogs.
  menu.GDPRPopup = root;
  menu.AccetptButton = consent.AccetptButton;
  menu.AfterAccetpt = consent.AfterAccetpt;
  menu.OkButton = consent.OkButton;
  menu.AfterOk = consent.AfterOk;
}

// The "SettingsPopup" of the controller is this question about consent; the settings panel proper
// is "OptionPanel", built by MakeOptionPanel.
void MakeWithdrawQuestion(Transform& canvas, MenuManager& menu) {
  Transform& card = MenuDialog(canvas, "SettingsPopup", {640, 300}, "Withdraw Your Consent?");
  Button& yes = PhraseButton(card, "WithdrawYes", "Yes", {0.5f, 0.5f}, {-120, -50}, {200, 76}, kLocked);
  yes.onClick.AddListener([&menu] { menu.OnSettingsYesClicked(); });
  Button& no = PhraseButton(card, "WithdrawNo", "No", {0.5f, 0.5f}, {120, -50}, {200, 76});
  no.onClick.AddListener([&menu] { menu.OnSettingsNoClicked(); });
  menu.SettingsPopup = card.parent()->gameObject();
  menu.SettingsPopup->SetActive(false);
}

// Free coins for a video: the reward flies coins to the counter. The close button shows after
// a pause.
void MakeCoinsForVideo(Transform& canvas, MenuManager& menu) {
  Transform& card = MenuDialog(canvas, "RewardedPopup", {600, 320}, "Free Coins");
  SceneObject& root = card.parent()->gameObject();
  auto& freeCoins = root.AddComponent<RewardedVideo>();
  // The component sits on the dialog's root and has that root as its panel.
  freeCoins.Panel = root;
  // The amount comes from the reward constant, so the offer's text changes with it.
  PhraseText(card, "Offer", "Watch a short video and get {} coins.", {0.5f, 0.5f}, {0, 30}, {540, 40}, 24,
             std::to_string(RewardedVideo::kFreeCoins))
      .bestFit = true;
  Button& watch = PhraseButton(card, "WatchForCoins", "Watch", {0.5f, 0.5f}, {0, -60}, {220, 76}, kAction);
  Button& close = MenuButton(card, "RewardedClose", "X", {1, 1}, {-35, -35}, {50, 50}, kButton);
  close.onClick.AddListener([offer = Ref<RewardedVideo>(freeCoins)] {
    if (offer) offer->OnCrossClicked();
  });
  root.AddComponent<ForUnlockPopUs>().gb = {close.gameObject()};

  // The burst starts in the dialog's place and ends on the top panel's coin count.
  SceneObject& burst = CreateObject("CoinBurst", &canvas);
  RectTransform::Of(burst).Stretch();
  // Switched off before the animation is added, so the burst is inactive while its fields are
  // filled in and waits for the first reward.
  burst.SetActive(false);
  auto& coins = burst.AddComponent<CoinAnimation>();
  // A factory rather than a stored object: each call makes a new coin, with no parent set. It
  // ignores raycasts so that flying coins don't catch presses meant for the buttons below.
  coins.prefab = []() -> SceneObject& {
    SceneObject& coin = CreateObject("Coin");
    Image& face = coin.AddComponent<Image>();
    face.shape = Image::Shape::Circle;
    face.color = kGold;
    face.raycastTarget = false;
    face.rectTransform().sizeDelta = {40, 40};
    return coin;
  };
  coins.parent = &RectTransform::Of(burst);
  // Without a top panel or its coin text the target stays unset, which is why the top panel is
  // built first.
  if (menu.TopPanel && menu.TopPanel->coinsText) coins.Target = &menu.TopPanel->coinsText->rectTransform();
  coins.speedToAnimate = 90;

  // The controller is told first, then the offer starts, provided the component still exists.
  watch.onClick.AddListener([&menu, offer = Ref<RewardedVideo>(freeCoins)] {
    menu.watchVideo();
    if (offer) offer->GetFreeCoins();
  });
  freeCoins.onFreeCoins.AddListener([burst = Ref<SceneObject>(burst)] {
    if (!burst) return;
    // Off and then on gives a fresh activation even if the burst is still active from an earlier
    // reward; switching on alone would change nothing then.
    burst->SetActive(false);
    burst->SetActive(true);
  });
  root.SetActive(false);
  menu.rewardedPopup = root;
}

// The text at `path` under `root` (a label, or a button whose label it is), or nothing when
// the layout lacks it.
Ref<Text> LabelAt(const Component* root, std::string_view path) {
  // An absent panel gives an empty reference, as a missing path does, so the chooser can be bound
  // to whatever the layout holds.
  if (!root) return {};
  Transform* found = root->transform().Find(path);
  if (!found) return {};
  // A label is taken directly. A button carries its text on a child, so the search goes on below
  // it, including inactive objects because many of these dialogs start hidden.
  if (auto* text = found->GetComponent<Text>()) return Ref<Text>(text);
  return Ref<Text>(found->GetComponentInChildren<Text>(/*includeInactive=*/true));
}

// The settings screen, opened from the title panel's option button; its Language tab has one
// entry per language with its tick. The chooser itself sits on an object of its own that stays
// active, so it re-applies the stored language when the menu starts, with the panel closed.
void MakeOptionPanel(Transform& canvas, MenuManager& menu) {
  const SettingsScreen settings = MakeSettingsScreen(canvas, "OptionPanel", "OptionClose", true);
  Transform& card = *settings.languagePage;
  SceneObject& panel = *settings.root;
  auto& chooser = CreateObject("LanguageSettings", &canvas).AddComponent<ChangeLanguage>();
  for (size_t i = 0; i < kLanguages.size(); ++i) {
    const Language& language = kLanguages[i];
    // Entries fill rows of four. For i = 5, column 1 and row 1 give x = -345 + 230 = -115 and y =
    // 20 - 100 = -80.
    const int column = static_cast<int>(i % 4);
    const int row = static_cast<int>(i / 4);
    Button& entry = MenuButton(card, fmt::format("Language_{}", language.name), std::string(language.nativeName),
                               {0.5f, 0.5f}, {-345.0f + 230 * column, 20.0f - 100 * row}, {210, 80}, kButton, 28);
    // The name is copied into the listener as a string of its own. The chooser is held by
    // reference, so it must outlive the entries.
    entry.onClick.AddListener([&chooser, name = std::string(language.name)] { chooser.Change_Language(name); });
    Image& tick = CreateImage(entry.transform(), "Tick", kPassed, Image::Shape::Circle);
    tick.raycastTarget = false;
    tick.rectTransform().Place({1, 1}, {-14, -14}, {22, 22});
    tick.gameObject().SetActive(false);
    // One tick is added per language in the order of kLanguages, so tickImages[i] belongs to
    // kLanguages[i].
    chooser.tickImages.push_back(tick.gameObject());
  }

  // Either may be null; LabelAt then yields empty references and the option button is left alone.
  const MainMenu_ViewPresenter* title = menu.MainMenuPanel.get();
  const GunSelection_ViewPresenter* guns = menu.GunSelectionPanel.get();
  // The title panel built this button without a listener, because the settings panel did not exist
  // yet.
  if (Transform* option = title ? title->transform().Find("OptionButton") : nullptr) {
    option->GetComponent<Button>()->onClick.AddListener([dialog = Ref<SceneObject>(panel)] {
      if (dialog) dialog->SetActive(true);
    });
  }
  chooser.playMainMenu = LabelAt(title, "PlayButton");
  chooser.setting = LabelAt(title, "OptionButton");
  chooser.moreApps = LabelAt(title, "MoreGamesButton");
  chooser.rateUS = LabelAt(title, "RateUsButton");
  // Paths run from the presenter's object through the dialog's root and its "Card" child, so they
  // depend on the names given in MakeTitlePanel and MenuDialog.
  chooser.yes = LabelAt(title, "ExitPanel/Card/ExitYes");
  chooser.no = LabelAt(title, "ExitPanel/Card/ExitNo");
  chooser.exitText = LabelAt(title, "ExitPanel/Card/Title");
  chooser.backGunSelection = LabelAt(menu.TopPanel.get(), "BackButton");
  chooser.backLevelSelection = LabelAt(menu._levelSelection_Panel_1.get(), "LevelBack");
  // Only the buy button with index 0 is bound here.
  chooser.buy = LabelAt(guns, "BuyGun_0");
  chooser.playGunSelection = LabelAt(guns, "PlayGun");
  chooser.damage = LabelAt(guns, "Stats/DamageCaption");
  chooser.reload = LabelAt(guns, "Stats/ReloadCaption");
  chooser.zoom = LabelAt(guns, "Stats/ZoomCaption");
  chooser.ammo = LabelAt(guns, "Stats/AmmoCaption");
  chooser.tips = LabelAt(guns, "TipsCaption");
  chooser.Level1 = LabelAt(guns, "MissionPreview/Card/LevelCaption");
  chooser.totalEnemies = LabelAt(guns, "MissionPreview/Card/EnemiesCaption");
  chooser.maximum_reward = LabelAt(guns, "MissionPreview/Card/RewardCaption");
}

}  // namespace

// Accept and OK are each built as two buttons on one spot, a before and an after state, and the
// component swaps them through the four references set at the end. At the start "AcceptButton" and
// the disabled "OkWaiting" are active, so OK can't be pressed yet.
GDRPPopupCallbacks& MakeConsentDialog(Transform& canvas) {
  Transform& card = MenuDialog(canvas, "GDPRPopup", {760, 440}, "Your Data, Your Choice");
  SceneObject& root = card.parent()->gameObject();
  auto& consent = root.AddComponent<GDRPPopupCallbacks>();
  PhraseText(card, "Body", "We use your play data to tune missions and rewards.", {0.5f, 0.5f}, {0, 60}, {700, 130}, 24)
      .bestFit = true;
  Button& privacy = PhraseButton(card, "ConsentPrivacy", "Privacy Policy", {0.5f, 0.5f}, {0, -30}, {360, 46}, kButton, 20);
  privacy.onClick.AddListener([&consent] { consent.OnPrivacyButtonClicked(); });

  Button& accept = PhraseButton(card, "AcceptButton", "I Accept", {0.5f, 0}, {-120, 70}, {220, 70}, kButton);
  accept.onClick.AddListener([&consent] { consent.AcceptedButtonClicked(); });
  Button& accepted = PhraseButton(card, "Accepted", "Accepted", {0.5f, 0}, {-120, 70}, {220, 70}, kPassed * 0.7f);
  // Shows a state only: it can't be pressed and has no listener.
  accepted.SetInteractable(false);
  accepted.gameObject().SetActive(false);
  Button& okWaiting = PhraseButton(card, "OkWaiting", "OK", {0.5f, 0}, {120, 70}, {200, 70}, kButton);
  okWaiting.SetInteractable(false);
  Button& ok = PhraseButton(card, "OkButton", "OK", {0.5f, 0}, {120, 70}, {200, 70}, kAction);
  ok.onClick.AddListener([&consent] { consent.OnOkButtonClicked(); });
  ok.gameObject().SetActive(false);

  consent.AccetptButton = accept.gameObject();
  consent.AfterAccetpt = accepted.gameObject();
  // The field names describe the before and after pair, not the object names: OkButton holds the
  // disabled "OkWaiting", and AfterOk holds the "OkButton" that can be pressed.
  consent.OkButton = okWaiting.gameObject();
  consent.AfterOk = ok.gameObject();
  return consent;
}

// The settings panel is made last, so as the latest child of the canvas it lies over the other
// dialogs.
void MakeMenuDialogs(Transform& canvas, MenuManager& menu) {
  MakeWithdrawQuestion(canvas, menu);
  MakeCoinsForVideo(canvas, menu);
  MakeMenuConsentDialog(canvas, menu);
  MakeOptionPanel(canvas, menu);
}

}  // namespace fs
