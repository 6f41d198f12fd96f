#pragma once
// What the device reports about the application, from the "device" section of
// assets/config/services.json:
//
//   "device": {
//     "productName": "Fieldstrike",
//     "packageIdentifier": "com.fieldstrike.game",
//     "nativeUtilityClass": "com.fieldstrike.nativeutility.Dialogs"
//   }
//
// The package identifier must be a package name (dot-separated names of letters, digits and
// underscores): the app's store address is built from it.
//
// The native utility class is the name under which the stand-in for the phone's native
// utility class answers static calls (its "showExitDialog").
#include <string>

namespace fs {

class ConfigNode;

struct DeviceSettings {
  std::string productName = "Fieldstrike";
  std::string packageIdentifier = "com.fieldstrike.game";
  std::string nativeUtilityClass = "com.fieldstrike.nativeutility.Dialogs";
};

/// Reads the "device" section of a services file; throws `ConfigError` naming the path and the
/// fault.
DeviceSettings ReadDeviceSettings(const ConfigNode& root);

}  // namespace fs
