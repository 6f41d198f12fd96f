#pragma once
// The title panel: play, the country (flag) choice with its three logos, the exit dialog on
// the device back key, and the privacy, more-games, rate-us and promoted-game links.
#include <string>

#include "core/Constants.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace fs {

class MenuManager;

class MainMenu_ViewPresenter : public Behaviour {
 public:
  /// Set once a mission scene has started in this run; from then on play asks for an
  /// interstitial first.
  static inline bool& isAd = Constants::session.isAd;

  Ref<MenuManager> menuManager;
  /// The country dialog, visible until a country is known.
  Ref<SceneObject> countryPopup;
  Ref<SceneObject> American_Logo;
  Ref<SceneObject> Russian_Logo;
  Ref<SceneObject> German_logo;
  Ref<SceneObject> exitPanelObject;

  // Addresses (settings).
  std::string privacyPolicyAddress = "https://fieldstrike.example.org/privacy";
  std::string developerPageAddress = "https://play.google.com/store/apps/developer?id=Fieldstrike";
  std::string promotedGameAddress = "https://play.google.com/store/apps/details?id=org.fieldstrike.rally";

  /// Takes the controller and hides the top panel's back button.
  void OnEnable() override;
  /// Shows the back button again.
  void OnDisable() override;
  void Start() override;
  /// Opens the exit dialog on the back key when the country code is 1 or 2.
  void Update() override;

  void OnClick_Play();
  /// 0 American, 1 Russian, 2 German; other values store nothing. The dialog closes either way.
  void OnCountrySelectedCallback(int value);
  void Quit();
  void OnPrivacyButtonClick();
  void OnClick_MoreGames();
  void OnClick_RateUs();
  void promotion_game_click_links(const std::string& s);
  void OnClick_PromotedGame();
  /// Hides every banner and shows a standard one at the top.
  void ShowBannerAds();

 private:
  /// Shows the logo of `code` and hides the other two; other codes change nothing.
  void ShowLogo(int code);
  void SetBackButtonShown(bool shown);
};

}  // namespace fs
