// The services settings (assets/config/services.json) on any text, read as the program reads
// them at start: the ads section, then the device section. A bad file is a `ConfigError`
// naming the file and the JSON path; nothing else may escape.
#include <cstddef>
#include <cstdint>

#include "platform/services/ConfigFile.h"
#include "platform/services/ads/AdNetworkSettings.h"
#include "platform/services/device/DeviceSettings.h"
#include "support/Check.h"
#include "support/ScratchFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const fs::ConfigNode config = fs::ConfigNode::Parse(fs::fuzz::AsText(data, size), "services.json");
    const fs::AdNetworkSettings ads = fs::ReadAdNetworkSettings(config);
    for (const auto& [id, unit] : ads.units) {
      FUZZ_CHECK(unit.fillRate >= 0 && unit.fillRate <= 1);
      FUZZ_CHECK(&ads.For(id) == &unit);
    }
    fs::ReadDeviceSettings(config);
  } catch (const fs::ConfigError& e) {
    FUZZ_CHECK(std::string_view(e.what()).starts_with("services.json: "));
  }
  return 0;
}
