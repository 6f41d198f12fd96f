#pragma once
// The game's way of sending analytics design events.
#include <string>

namespace fs {

class CustomAnalytics {
 public:
  /// Sends `eventName`, with every space replaced by "_", as a design event without
  /// parameters, and writes a trace line with the name. Nothing the service does reaches the
  /// caller: a failure is written to the debug log, and without an analytics service in this
  /// runtime only the trace line is written.
  static void logDesignEvent(std::string eventName);
};

}  // namespace fs
