/*
 * Builds the objects shared by the "MainMenu" and "GunSelection" scenes, and the top strip and
 * title panel in detail. BuildMenuScene makes the managers, then the MenuManager, then the canvas
 * and its panels. Each panel builder wires its buttons to a presenter and stores that presenter in
 * the MenuManager, which is how later builders reach earlier panels. The order therefore matters:
 * the dialogs read the top and title panels back from the MenuManager, and they also find buttons
 * by object name.
 */
#include "core/_GameManager.h"
#include "core/AudioManager.h"
#include "core/_SceneManager.h"
#include "frontend/MainMenu_ViewPresenter.h"
#include "frontend/PhraseLabel.h"
#include "frontend/Phrases.h"
#include "frontend/MenuManager.h"
#include "frontend/TopPanel_ViewPresenter.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Widgets.h"
#include "scenes/FlagLogos.h"
#include "scenes/MenuBuilders.h"
#include "scenes/MenuScreens.h"
#include "scenes/PageToastUi.h"
#include "scenes/SceneBuilders.h"
#include "services/AdsManagerPrefab.h"

namespace fs {
namespace {

using namespace menu_style;

// The menu scene: managers, the ad facade (a second one gives way to the one kept from the
// splash), the scene loader, then the panels back to front and the loading cover over them.
void BuildMenuScene() {
  // The managers, the music object and the game manager are kept here because the level panels
  // take the latter two further down.
  _GameManager& gameManager = *MakeGameManagers().GetComponent<_GameManager>();
  SceneObject& music = MakeAudioManager("menu_music").gameObject();
  MakeShopSounds();
  BuildAdsManager();
  CreateObject("SceneManager").AddComponent<_SceneManager>();

  // The controller first, so every panel finds it when it wakes.
  SceneObject& controller = CreateObject("MenuManager");
  MenuManager& menu = controller.AddComponent<MenuManager>();

  Transform& canvas = CreateCanvas("MenuCanvas").transform();
  CreatePanel(canvas, "Background", kBackground);
  Image& horizon = CreateImage(canvas, "Horizon", {0.13f, 0.16f, 0.1f, 1});
  horizon.raycastTarget = false;
  horizon.rectTransform().Place({0.5f, 0}, {0, 0}, {1280, 260});
  // These lines replace the fixed width given by Place: with the anchors at both side edges, a
  // sizeDelta x of 0 means exactly the canvas width, and the band stands 260 high on the bottom
  // edge.
  horizon.rectTransform().anchorMin = {0, 0};
  horizon.rectTransform().anchorMax = {1, 0};
  horizon.rectTransform().pivot = {0.5f, 0};
  horizon.rectTransform().sizeDelta = {0, 260};

  // The top panel has to come before the dialogs, since the coin burst takes its target from
  // menu.TopPanel.
  MakeTopPanel(canvas, menu);
  MakeTitlePanel(canvas, menu);
  MakeModePanel(canvas, menu);
  MakeLevelPanels(canvas, menu, music, gameManager);
  MakeGunPanel(canvas, menu);
  // Comes after the panels because the language chooser looks up their labels; a panel not yet
  // stored in the menu would leave its labels unbound.
  MakeMenuDialogs(canvas, menu);
  menu.loadingScreen = MakeLoadingScreen(canvas);
  // Privacy, More Apps and Rate Us open addresses; one that does not open is said so.
  MakePageToast();
}

}  // namespace

// The scene argument is not used, so both scenes get the same objects, and the choice of opening
// panel is not made here.
void BuildMainMenu(Scene& /*scene*/) { BuildMenuScene(); }
void BuildGunSelection(Scene& /*scene*/) { BuildMenuScene(); }

void MakeTopPanel(Transform& canvas, MenuManager& menu) {
  Image& strip = CreateImage(canvas, "TopPanel", kStrip);
  // Anchored to both top corners with a sizeDelta x of 0, the strip follows the canvas width and
  // hangs 84 units down from the top edge.
  RectTransform& rect = strip.rectTransform();
  rect.anchorMin = {0, 1};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 1};
  rect.sizeDelta = {0, 84};
  auto& top = strip.gameObject().AddComponent<TopPanel_ViewPresenter>();
  Transform& t = strip.transform();

  // The language chooser rewrites this label and the title's play, option, more-apps and
  // rate-us labels itself; they start in the current language.
  Button& back = MenuButton(t, "BackButton", Translation("BackGunSelection"), {0, 0.5f}, {16, 0}, {150, 60}, kButton, 24);
  // The listener holds a plain reference, so the presenter must live as long as the button; both
  // belong to the strip.
  back.onClick.AddListener([&top] { top.OnClick_Back(); });
  top.backButton = back.gameObject();

  PhraseText(t, "RankCaption", "Rank", {0, 0.5f}, {180, 14}, {100, 30}, 18).color = kDim;
  top.levelText = MenuLabel(t, "RankText", "0", {0, 0.5f}, {180, -14}, {100, 36}, 30);
  for (int i = 0; i < 6; ++i) {
    Image& pip = CreateImage(t, "RankBar" + std::to_string(i), kGold, Image::Shape::RoundedRect);
    pip.cornerRadius = 4;
    // Pips stand 22 apart and are 16 wide, which leaves gaps of 6: x runs 290, 312, 334 and so on
    // to 400. They are stored from left to right, so the index in rankBars is the position in the
    // row.
    pip.rectTransform().Place({0, 0.5f}, {290.0f + 22 * i, 0}, {16, 40});
    top.rankBars.push_back(pip.gameObject());
  }

  PhraseText(t, "EnergyCaption", "Energy", {0.5f, 0.5f}, {-120, 14}, {200, 28}, 18).color = kDim;
  top.energyFillImage = MenuBar(t, "EnergyFill", {0.5f, 0.5f}, {-120, -14}, {200, 18}, {0.3f, 0.8f, 1, 1});
  Text& spent = MenuLabel(t, "EnergySpent", "-1", {0.5f, 0.5f}, {0, -14}, {50, 30}, 22);
  spent.color = {0.3f, 0.8f, 1, 1};
  // Starts hidden; the presenter gets the object so that it can show it.
  spent.gameObject().SetActive(false);
  top.energyObject = spent.gameObject();

  Toggle& mute = CreateToggle(t, "MuteToggle", "", true);
  // The toggle is made with an empty label and Translate then binds its text to the phrase.
  Translate(*mute.GetComponentInChildren<Text>(), "Sound");
  mute.rectTransform().Place({1, 0.5f}, {-300, 0}, {160, 48});
  // The new value is dropped and the presenter is handed the toggle itself.
  mute.onValueChanged.AddListener([&top, &mute](bool) { top.Mute(&mute); });

  Image& coin = CreateImage(t, "CoinIcon", kGold, Image::Shape::Circle);
  coin.raycastTarget = false;
  coin.rectTransform().Place({1, 0.5f}, {-210, 0}, {44, 44});
  Text& coins = MenuLabel(t, "CoinsText", "0", {1, 0.5f}, {-20, 0}, {180, 50}, 34);
  coins.alignment = TextAnchor::MiddleLeft;
  coins.color = kGold;
  top.coinsText = coins;
  // The same text is given to the controller as well, so both refer to one counter on screen.
  menu.coinsText = coins;
  menu.TopPanel = top;
}

// Builds the title panel with its links, country dialog and exit question, then publishes the
// presenter as menu.MainMenuPanel. Object names such as "PlayButton" and "OptionButton" are looked
// up again by MakeOptionPanel, so renaming one here means changing its path there too.
void MakeTitlePanel(Transform& canvas, MenuManager& menu) {
  SceneObject& root = CreateObject("MainMenuPanel", &canvas.transform());
  RectTransform::Of(root).Stretch();
  auto& title = root.AddComponent<MainMenu_ViewPresenter>();
  Transform& t = root.transform();

  MenuLabel(t, "Title", "FIELDSTRIKE", {0.5f, 0.5f}, {0, 170}, {900, 120}, 96).color = kAction;
  PhraseText(t, "Subtitle", "Frontline Operations", {0.5f, 0.5f}, {0, 95}, {700, 40}, 28).color = kDim;
  const FlagLogos logos = MakeFlagLogos(t);
  // All three flags sit on the same spot, so showing more than one at a time would stack them.
  for (SceneObject* flag : {logos.american, logos.german, logos.russian}) {
    RectTransform::Of(*flag).Place({0.5f, 0.5f}, {-520, 170}, {150, 100});
  }
  title.American_Logo = logos.american;
  title.Russian_Logo = logos.russian;
  title.German_logo = logos.german;

  Button& play = MenuButton(t, "PlayButton", Translation("Play"), {0.5f, 0.5f}, {0, -20}, {340, 110}, kAction, 52);
  play.onClick.AddListener([&title] { title.OnClick_Play(); });

  struct Link {
    const char* name;
    const char* key;
    bool chooserBound;  // rewritten by the language chooser rather than by a phrase label
    // Empty when the listener is added elsewhere; the loop below then adds none.
    std::function<void()> click;
  };
  const Link links[] = {
      {"OptionButton", "Option", true, nullptr},  // opens the settings panel, which binds it
      {"PrivacyButton", "Privacy", false, [&title] { title.OnPrivacyButtonClick(); }},
      {"MoreGamesButton", "MoreApps", true, [&title] { title.OnClick_MoreGames(); }},
      {"RateUsButton", "RateUs", true, [&title] { title.OnClick_RateUs(); }},
      {"ConsentButton", "Consent", false, [&menu] { menu.OnWithdrawButtonClicked(); }},
      {"FreeCoinsButton", "Free Coins", false, [&menu] { menu.OnrewardedButtonClicekd(); }},
  };
  for (size_t i = 0; i < std::size(links); ++i) {
    // Button centres are 210 apart and symmetric about the middle: -525, -315, -105, 105, 315,
    // 525. At 190 wide they leave gaps of 20, so a seventh link would need a new start and step.
    const glm::vec2 at{-525.0f + 210 * i, 70};
    // A button has one owner for its text. Those the chooser rewrites start with a plain
    // translated string, and the rest get a phrase label that follows the language by itself.
    Button& b = links[i].chooserBound ? MenuButton(t, links[i].name, Translation(links[i].key), {0.5f, 0}, at, {190, 64})
                                      : PhraseButton(t, links[i].name, links[i].key, {0.5f, 0}, at, {190, 64});
    if (links[i].click) b.onClick.AddListener(links[i].click);
  }
  Button& promoted = PhraseButton(t, "PromotedGameButton", "New: Rally Strike", {1, 0.5f}, {-150, -20}, {240, 80},
                                {0.2f, 0.45f, 0.7f, 1}, 22);
  promoted.onClick.AddListener([&title] { title.OnClick_PromotedGame(); });

  // The country dialog, shown until a flag is chosen, and the exit question: both belong to
  // the title panel and go with it.
  Transform& country = MenuDialog(t, "CountryPopup", {760, 380}, "Choose Your Flag");
  // Names and colours are matched by index, and that index is the country code sent to the
  // presenter: 0 USA, 1 Russia, 2 Germany. Reorder both arrays together, and only along with the
  // code's meaning.
  const char* names[] = {"USA", "Russia", "Germany"};
  const glm::vec4 colors[] = {{0.1f, 0.2f, 0.5f, 1}, {0.84f, 0.17f, 0.12f, 1}, {0.2f, 0.2f, 0.2f, 1}};
  for (int code = 0; code < 3; ++code) {
    Button& b = PhraseButton(country, "Country_" + std::to_string(code), names[code], {0.5f, 0.5f},
                           {-230.0f + 230 * code, -30}, {200, 130}, colors[code], 30);
    b.onClick.AddListener([&title, code] { title.OnCountrySelectedCallback(code); });
  }
  // MenuDialog returns the card, so its parent is taken to show or hide the backdrop with it.
  title.countryPopup = country.parent()->gameObject();

  // The exit question of the back key.
  Transform& exit = MenuDialog(t, "ExitPanel", {600, 300}, "Would You Like To Exit");
  Button& yes = MenuButton(exit, "ExitYes", Translation("Yes"), {0.5f, 0.5f}, {-120, -40}, {200, 80}, kLocked);
  yes.onClick.AddListener([&title] { title.Quit(); });
  Button& no = MenuButton(exit, "ExitNo", Translation("No"), {0.5f, 0.5f}, {120, -40}, {200, 80});
  Ref<SceneObject> exitRoot = exit.parent()->gameObject();
  // The listener keeps its own Ref and tests it, so a press after the dialog is gone does nothing.
  no.onClick.AddListener([exitRoot] {
    if (exitRoot) exitRoot->SetActive(false);
  });
  exitRoot->SetActive(false);
  title.exitPanelObject = exitRoot;
  // MakeOptionPanel reads this to bind the option button and the title's labels, so it must be set
  // before the dialogs are built.
  menu.MainMenuPanel = title;
}

}  // namespace fs
