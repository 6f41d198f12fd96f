#pragma once
// Hands an address to whatever opens it: the desktop's handler (XdgOpener) or, headless and in
// tests, a recorder (RecordingUrlOpener).
#include <string>

namespace fs {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  /// Opens `address` as it stands; false when it could not be handed over.
  virtual bool Open(const std::string& address) = 0;
};

}  // namespace fs
