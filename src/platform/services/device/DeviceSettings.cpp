#include "platform/services/device/DeviceSettings.h"

#include "platform/services/ConfigFile.h"

namespace fs {
namespace {

std::string NonEmpty(const ConfigNode& node) {
  std::string s = node.String();
  if (s.empty()) node.Fail("expected a non-empty string");
  return s;
}

}  // namespace

DeviceSettings ReadDeviceSettings(const ConfigNode& root) {
  const ConfigNode device = root["device"];
  device.ExpectOnly({"productName", "packageIdentifier", "nativeUtilityClass"});
  DeviceSettings settings;
  if (auto v = device.Find("productName")) settings.productName = NonEmpty(*v);
  if (auto v = device.Find("packageIdentifier")) settings.packageIdentifier = NonEmpty(*v);
  if (auto v = device.Find("nativeUtilityClass")) settings.nativeUtilityClass = NonEmpty(*v);
  return settings;
}

}  // namespace fs
