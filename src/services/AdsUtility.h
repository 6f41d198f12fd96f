#pragma once
// Screen-independent shortcuts beside the ad facade: the native exit dialog, thin ad
// shortcuts, the store's rating page and the feedback e-mail.
#include <functional>
#include <string>
#include <string_view>

namespace fs {

class AdsUtility {
 public:
  /// 1 while a mission is running (set by the mission dialogs, cleared by the title panel and
  /// the consent dialog); only traced by `showBanner`.
  static inline int gamePlay_ = 0;
  /// The native utility class whose static `showExitDialog` shows the exit dialog (a setting).
  static inline std::string fullClassName = "com.fieldstrike.nativeutility.Dialogs";
  /// The store's app-details address, followed by the package identifier (a setting).
  static inline std::string appDetailsAddress = "market://details?id=";

  /// Shows the native exit dialog, then `showAd`.
  static void showExitAd();
  /// Interstitials are not put on screen; `index` is not used.
  static void showAd(int index);
  /// Traces `gamePlay_`; no banner is put on screen.
  static void showBanner();
  static void hideBanner();
  static void hideBigBanner();
  /// Rewarded videos go through the facade's `ShowRewardedVideo`; these do nothing.
  static void showRewardedVideo();
  static void showRewardedVideo(std::function<void()> action);
  /// Opens this app's page in the app store.
  static void openRateApp();
  /// Opens a mail to `supportEmail` (inserted as it stands) with the product and platform in
  /// the subject.
  static void sendFeedbackEmail(const std::string& supportEmail);
  /// Percent-encodes `url` as UTF-8 form data, spaces as "%20" ("a b+c" -> "a%20b%2Bc").
  static std::string MyEscapeURL(std::string_view url);
  static void log(std::string_view msg);
};

}  // namespace fs
