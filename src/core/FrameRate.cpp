#include "core/FrameRate.h"

#include "platform/time/Time.h"

namespace fs {

void UsePlayFrameRate() {
  Time::SetTargetFrameRate(kPlayFrameRate);
  Time::SetVSyncCount(0);
}

void UseMenuFrameRate() { Time::SetTargetFrameRate(kMenuFrameRate); }

}  // namespace fs
