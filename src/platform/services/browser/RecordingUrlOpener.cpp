/*
 * Appends each requested address to a list, traces it and always reports success.
 */
#include "platform/services/browser/RecordingUrlOpener.h"

#include "platform/log/Log.h"

namespace fs {

bool RecordingUrlOpener::Open(const std::string& address) {
  Log::Tracef("browser: would open {}", address);
  opened_.push_back(address);
  return true;
}

}  // namespace fs
