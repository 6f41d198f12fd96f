#include "platform/services/device/DeviceSettings.h"

#include <string_view>

#include "platform/services/ConfigFile.h"

namespace fs {
namespace {

std::string NonEmpty(const ConfigNode& node) {
  std::string s = node.String();
  if (s.empty()) node.Fail("expected a non-empty string");
  return s;
}

// Dot-separated names of ASCII letters, digits and underscores, each starting with a letter
// ("com.fieldstrike.game").
bool IsPackageName(std::string_view s) {
  bool atStart = true;
  for (const char c : s) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (c == '.' && !atStart) {
      atStart = true;
    } else if (letter || (!atStart && ((c >= '0' && c <= '9') || c == '_'))) {
      atStart = false;
    } else {
      return false;
    }
  }
  return !atStart;
}

// The store address of the app is "market://details?id=" followed by the identifier: only a
// package name keeps it the address of this app's page, with nothing added to the query.
std::string PackageIdentifier(const ConfigNode& node) {
  std::string s = NonEmpty(node);
  if (!IsPackageName(s)) node.Fail("expected a package name such as \"com.example.game\"");
  return s;
}

}  // namespace

DeviceSettings ReadDeviceSettings(const ConfigNode& root) {
  const ConfigNode device = root["device"];
  device.ExpectOnly({"productName", "packageIdentifier", "nativeUtilityClass"});
  DeviceSettings settings;
  if (auto v = device.Find("productName")) settings.productName = NonEmpty(*v);
  if (auto v = device.Find("packageIdentifier")) settings.packageIdentifier = PackageIdentifier(*v);
  if (auto v = device.Find("nativeUtilityClass")) settings.nativeUtilityClass = NonEmpty(*v);
  return settings;
}

}  // namespace fs
