#pragma once
// Hands an address to whatever opens it: the desktop's handler (XdgOpener) or, headless and in
// tests, a recorder (RecordingUrlOpener).
#include <string>
#include <vector>

namespace fs {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  /// Opens `address` as it stands; false when it could not be handed over.
  virtual bool Open(const std::string& address) = 0;
  /// The addresses handed over since the last call whose opener has since ended without
  /// opening them, oldest first. An opener that knows at once (or never learns) returns none.
  virtual std::vector<std::string> TakeFailed() { return {}; }
};

}  // namespace fs
