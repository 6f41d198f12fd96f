/*
 * Offers static shortcuts for the native exit dialog, the store page, the feedback mail and
 * tracing; several of the ad calls have empty bodies. Operations that need the device go through
 * FindDevice and skip that step when it returns nullptr. Text for the mail address passes through
 * MyEscapeURL, which refines the result of FormEncode.
 */
#include "services/AdsUtility.h"

#include <cctype>

#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/browser/Browser.h"
#include "platform/services/device/Device.h"

namespace fs {
namespace {

// Characters form encoding leaves as they are.
bool Unreserved(unsigned char c) { return std::isalnum(c) || c == '*' || c == '-' || c == '.' || c == '_'; }

// Works byte by byte, so a multi-byte UTF-8 character becomes several escapes. Reading each byte
// as unsigned keeps values from 0x80 up from turning negative, which isalnum and the kHex index
// could not take. For example, '+' is 0x2B, whose halves 2 and 11 give "%2B".
std::string FormEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (Unreserved(c)) {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

Device* FindDevice() {
  Device* device = Runtime::Get().GetSystem<Device>();
  if (!device) Log::Trace("AdsUtility: no device service in this run");
  return device;
}

}  // namespace

void AdsUtility::showExitAd() {
  if (Device* device = FindDevice()) device->CallStatic(fullClassName, "showExitDialog");
  showAd(0);
}

void AdsUtility::showAd(int /*index*/) {}

void AdsUtility::showBanner() { Log::Tracef("AdsUtility showBanner gamePlay_ {}", gamePlay_); }

void AdsUtility::hideBanner() {}

void AdsUtility::hideBigBanner() {}

void AdsUtility::showRewardedVideo() {}

void AdsUtility::showRewardedVideo(std::function<void()> /*action*/) {}

void AdsUtility::openRateApp() {
  const Device* device = FindDevice();
  if (!device) return;
  Browser::OpenURL(appDetailsAddress + device->packageIdentifier());
}

std::string AdsUtility::MyEscapeURL(std::string_view url) {
  std::string escaped = FormEncode(url);
  std::string out;
  for (char c : escaped) {
    // A '+' here can only stand for a space, because a literal plus has already become "%2B".
    if (c == '+') out += "%20";
    else out += c;
  }
  return out;
}

void AdsUtility::sendFeedbackEmail(const std::string& supportEmail) {
  const Device* device = FindDevice();
  if (!device) return;
  // The whole subject is escaped, so an '&' in the product name cannot end the field early.
  const std::string subject =
      MyEscapeURL("Issues With: " + device->productName() + " Platform: " + Device::platformName());
  const std::string body = MyEscapeURL("Please Type Your Feedback Below");
  Browser::OpenURL("mailto:" + supportEmail + "?subject=" + subject + "&body=" + body);
}

void AdsUtility::log(std::string_view msg) { Log::Trace(msg); }

}  // namespace fs
