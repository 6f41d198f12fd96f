#pragma once
// Opening addresses in the system's browser or mail program.
//
// Only http, https, mailto and app-store (market:) addresses are opened; anything else is
// refused with a trace line. The address is handed on as it stands (a mailto address may hold
// spaces) to the opener, which never passes it through a shell.
#include <memory>
#include <string>
#include <string_view>

#include "platform/event/Event.h"
#include "platform/runtime/System.h"
#include "platform/services/browser/UrlOpener.h"

namespace fs {

class Browser : public System {
 public:
  explicit Browser(std::unique_ptr<UrlOpener> opener);

  /// True for an address this facility opens: its scheme (letter case ignored) is http, https,
  /// mailto or market, something follows the scheme, and it holds no NUL character.
  static bool IsAllowed(std::string_view address);

  /// Opens an allowed address; false, with a trace line, for any other or when the opener
  /// fails. Either way nothing opened, and `onOpenFailed` says so.
  bool Open(std::string_view address);

  /// Frame step 3: collects the openers that have ended, and reports those that opened nothing.
  void PreUpdate(float dt) override;

  /// An address that did not open: refused, not handed over, or its opener ended with a
  /// failure (reported on the frame that learns it). The game tells the player.
  Event<const std::string&> onOpenFailed;

  /// Opens through the current runtime's browser; false, with a trace line, when it has none.
  static bool OpenURL(std::string_view address);

  UrlOpener& opener() { return *opener_; }

 private:
  std::unique_ptr<UrlOpener> opener_;
};

}  // namespace fs
