/*
 * Checks an address against a short list of schemes and hands it to the opener. Failure can show
 * up twice over: at once, in Open's result, or later, when PreUpdate collects addresses whose
 * opener failed. Both routes raise onOpenFailed.
 */
#include "platform/services/browser/Browser.h"

#include <array>

#include "platform/data/Strings.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

namespace fs {
namespace {

constexpr std::array<std::string_view, 4> kSchemes = {"http", "https", "mailto", "market"};

}  // namespace

Browser::Browser(std::unique_ptr<UrlOpener> opener) : opener_(std::move(opener)) {}

bool Browser::IsAllowed(std::string_view address) {
  // A NUL would cut the address short on its way into the argument vector.
  if (address.find('\0') != std::string_view::npos) return false;
  const size_t colon = address.find(':');
  // Something must follow the first colon: "mailto:" has its colon at index 6 and a length of 7,
  // so it is refused.
  if (colon == std::string_view::npos || colon + 1 == address.size()) return false;
  const std::string_view scheme = address.substr(0, colon);
  for (std::string_view allowed : kSchemes) {
    if (EqualsIgnoringCase(scheme, allowed)) return true;
  }
  return false;
}

bool Browser::Open(std::string_view address) {
  const std::string whole(address);
  if (!IsAllowed(address)) {
    Log::Tracef("browser: refused \"{}\": only http, https, mailto and store addresses are opened", address);
    onOpenFailed.Invoke(whole);
    return false;
  }
  Log::Tracef("browser: opening {}", address);
  // True means the address was handed over, not that it opened; a later failure arrives through
  // PreUpdate.
  if (opener_->Open(whole)) return true;
  onOpenFailed.Invoke(whole);
  return false;
}

void Browser::PreUpdate(float /*dt*/) {
  for (const std::string& address : opener_->TakeFailed()) {
    Log::Tracef("browser: {} did not open", address);
    onOpenFailed.Invoke(address);
  }
}

bool Browser::OpenURL(std::string_view address) {
  Browser* browser = Runtime::Get().GetSystem<Browser>();
  // With no browser installed there is no onOpenFailed to raise, so the caller learns of it from
  // the result alone.
  if (!browser) {
    Log::Tracef("browser: none installed, \"{}\" not opened", address);
    return false;
  }
  return browser->Open(address);
}

}  // namespace fs
