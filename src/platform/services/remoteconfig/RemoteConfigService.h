#pragma once
// The remote-configuration service: values by key, with defaults set by the game and values
// fetched from a local file standing in for the remote end.
//
// A fetch reads the file when it starts and answers after the file's simulated latency (real
// seconds, 0.5 when the file cannot be read); the fetched values take effect only when
// activated. The file (assets/config/remote_config.json):
//
//   { "latencySeconds": 1.0,          // how long a fetch takes, 0 to 60
//     "failure": "none",              // "none", "error" or "throttled": how every fetch ends
//     "values": { "AdDelay": 90 } }   // numbers, strings or booleans by key
//
// A file that is missing or not of that shape makes the fetch fail, with a trace line naming
// the file and the fault; the values in force are left alone. A fetch asked for while a
// successful one is younger than the cache expiration completes without reading the file.
// Completion handlers run on the main thread, at frame step 3, before the behaviours' Update.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/System.h"

namespace fs {

enum class FetchStatus { NoFetchYet, Pending, Success, Failure, Throttled };

/// "NoFetchYet", "Pending", "Success", "Failure" or "Throttled".
const char* FetchStatusName(FetchStatus status);

/// Where a value came from.
enum class ValueSource { Static, Default, Remote };

/// One configuration value, kept as text and read as the type the caller wants.
struct ConfigValue {
  std::string text;
  ValueSource source = ValueSource::Static;

  // Each accessor gives 0 (false) for a text that is not a number its type can hold: not a
  // number at all, "nan", "inf", or one out of the type's range ("1e400" for a double,
  // "1e300" or "9223372036854775808" for a long). "true" reads as 1.

  /// The text as a number (a leading number, as strtod reads it); 0 when it is not a finite one.
  double AsDouble() const;
  /// The number truncated toward 0; a whole number is read exactly, and 0 when the truncated
  /// number lies outside a long long's range.
  long long AsLong() const;
  /// True for "true", "1" and any other non-zero number `AsDouble` reads.
  bool AsBool() const;
  const std::string& AsString() const { return text; }
};

class RemoteConfigService final : public System {
 public:
  using FetchDone = std::function<void(FetchStatus)>;

  /// What a fetch answers.
  struct Answer {
    FetchStatus status = FetchStatus::Failure;
    double latencySeconds = 0.5;
    bool fromCache = false;
    std::map<std::string, std::string, std::less<>> values;
    /// Why the file fails the fetch, "<file>: at <JSON path>: <reason>"; empty when the file
    /// is well formed.
    std::string fault;
  };
  /// The answer a file of text `text` gives; `fileName` names it in the fault.
  static Answer ParseAnswer(std::string_view text, std::string_view fileName);

  /// The game's file, assets/config/remote_config.json.
  static std::filesystem::path DefaultFile();

  explicit RemoteConfigService(std::filesystem::path file = DefaultFile());

  /// Replaces the defaults: the values in force for keys no activated fetch has set.
  void SetDefaults(std::map<std::string, std::string> defaults);
  /// Starts a fetch; `done` runs when it ends. A fetch asked for while one is pending joins it.
  /// `cacheExpirationSeconds`: how old a successful fetch may be and still be used as it is.
  void Fetch(double cacheExpirationSeconds, FetchDone done);
  /// Puts the last fetched values in force; false when there were none not yet activated.
  bool Activate();
  /// The value in force for `key`: activated, else default, else empty (`ValueSource::Static`).
  ConfigValue GetValue(std::string_view key) const;
  FetchStatus lastFetchStatus() const { return status_; }
  const std::filesystem::path& file() const { return file_; }

  /// Frame step 3: ends a pending fetch whose latency has passed.
  void PreUpdate(float dt) override;

 private:
  /// What a fetch started now will answer.
  Answer ReadFile() const;
  void Finish();

  std::filesystem::path file_;
  std::map<std::string, std::string, std::less<>> defaults_;
  std::map<std::string, std::string, std::less<>> fetched_;
  std::map<std::string, std::string, std::less<>> active_;
  bool fetchedPending_ = false;  // fetched values not yet activated
  FetchStatus status_ = FetchStatus::NoFetchYet;
  Answer answer_;             // of the pending fetch
  double pendingUntil_ = 0;   // real seconds since start-up
  double lastSuccessAt_ = -1; // real seconds since start-up; -1: never
  std::vector<FetchDone> waiting_;
};

}  // namespace fs
