// The remote configuration's file on any bytes: a fetch reads it, answers after its latency,
// and what it brought is activated and read back the way the game reads its keys. A bad file
// only makes the fetch fail.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include <fmt/format.h>

#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/remoteconfig/RemoteConfigService.h"
#include "support/Check.h"
#include "support/ScratchFile.h"

namespace {

// The keys the game asks for (services/RemoteValues), with its defaults.
std::map<std::string, std::string> GameDefaults() {
  std::map<std::string, std::string> defaults{{"ShowBanner", "0"}, {"AdDelay", "60"}, {"PopUps", "2"}};
  for (int i = 0; i <= 21; ++i) defaults.emplace(fmt::format("LvlFlag{}", i), "0");
  return defaults;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The service takes its clock from the runtime; one with no data directory keeps nothing on disk.
  static fs::Runtime runtime(fs::RuntimeOptions{});
  static const std::map<std::string, std::string> defaults = GameDefaults();

  fs::RemoteConfigService service(fs::fuzz::WriteBytes(fs::fuzz::ScratchDirectory() / "remote_config.json", data, size));
  service.SetDefaults(defaults);
  int answers = 0;
  service.Fetch(0, [&](fs::FetchStatus) { ++answers; });
  runtime.time().Advance(61);  // past the longest latency a file may ask for
  service.PreUpdate(0);
  FUZZ_CHECK(answers == 1 && service.lastFetchStatus() != fs::FetchStatus::Pending);
  if (service.lastFetchStatus() == fs::FetchStatus::Success) service.Activate();
  for (const auto& entry : defaults) {
    const fs::ConfigValue value = service.GetValue(entry.first);
    FUZZ_CHECK(value.source != fs::ValueSource::Static);
    value.AsDouble();
    value.AsLong();
    value.AsBool();
  }
  // The trace lines this input wrote go too, so that an input frees all it allocated and
  // libFuzzer's leak check runs only when something really leaked.
  fs::Log::ClearRecent();
  return 0;
}
