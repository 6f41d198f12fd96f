#pragma once
// Keeps the addresses it is asked to open instead of opening them (headless runs and tests).
#include <string>
#include <vector>

#include "platform/services/browser/UrlOpener.h"

namespace fs {

class RecordingUrlOpener : public UrlOpener {
 public:
  bool Open(const std::string& address) override;
  /// Every address asked for, oldest first.
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace fs
