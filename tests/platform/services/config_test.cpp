/*
 * Checks how the services file is read into ad and device settings, and above all the errors that
 * a faulty file gives. Text is parsed into a tree of ConfigNode, which the two readers turn into
 * settings. A fault anywhere throws a ConfigError that names the file, the path of the value and
 * what was expected. Most tests compare that message, and one reads the shipped file to keep it
 * valid.
 */
#include <gtest/gtest.h>

#include "platform/data/AssetFolder.h"
#include "platform/services/ConfigFile.h"
#include "platform/services/ads/AdNetworkSettings.h"
#include "platform/services/device/DeviceSettings.h"

namespace fs::test {
namespace {

// Returns the error's text, or an empty string when both readers accept the input. The ads are
// read first, so a fault there hides one in the device part; cases about the device therefore
// carry a valid, empty ads object.
std::string ErrorOf(std::string_view text) {
  try {
    const ConfigNode root = ConfigNode::Parse(text, "services.json");
    ReadAdNetworkSettings(root);
    ReadDeviceSettings(root);
  } catch (const ConfigError& e) {
    return e.what();
  }
  return "";
}

TEST(ServicesConfig, TheShippedFileIsValid) {
  const ConfigNode root = ConfigNode::ReadFile(AssetFolder() / "config" / "services.json");
  const AdNetworkSettings ads = ReadAdNetworkSettings(root);
  EXPECT_FALSE(ads.units.empty());
  EXPECT_FALSE(ReadDeviceSettings(root).packageIdentifier.empty());
}

TEST(ServicesConfig, ABadFileNamesItselfThePathAndTheFault) {
  const std::string device = R"("device": {})";
  struct Case {
    std::string text;
    std::string error;
  };
  // Paths are JSON pointers. Array places count from 0, so pattern/1 is the second entry, and a
  // slash within a name is written ~1, so "a/b" becomes a~1b. In the first case the text ends
  // after nine characters, hence column 10.
  std::vector<Case> cases = {
      {R"({ "ads": )", "services.json: at /: not valid JSON at line 1, column 10: syntax error"},
      {"{" + device + "}", "services.json: at /: missing the member \"ads\""},
      {R"({"ads": {"units": {"r1": {"fillRate": 2}}},)" + device + "}",
       "services.json: at /ads/units/r1/fillRate: expected a number from 0 to 1"},
      {R"({"ads": {"units": {"r1": {"pattern": ["fill", "maybe"]}}},)" + device + "}",
       "services.json: at /ads/units/r1/pattern/1: expected \"fill\" or \"fail\""},
      {R"({"ads": {"units": {"r1": {"pattern": []}}},)" + device + "}",
       "services.json: at /ads/units/r1/pattern: expected at least one"},
      {R"({"ads": {"defaults": {"fillrate": 1}},)" + device + "}",
       "services.json: at /ads/defaults/fillrate: unknown setting"},
      {R"({"ads": {"units": {"a/b": {"latencySeconds": "soon"}}},)" + device + "}",
       "services.json: at /ads/units/a~1b/latencySeconds: expected a number, got \"soon\""},
      {R"({"ads": {"units": []},)" + device + "}", "services.json: at /ads/units: expected an object"},
      {R"({"ads": {}, "device": {"productName": ""}})", "services.json: at /device/productName: expected a non-empty string"},
      {R"({"ads": {"units": {"r1": {"fillRate": 1e400}}},)" + device + "}",
       "services.json: at /ads/units/r1/fillRate: number overflow parsing '1e400'"},
  };
  // The store address is built from the package identifier: nothing but a package name passes.
  for (const char* id : {"com.x&referrer=evil", "com.x#top", "com.x/../y", "com x", "1com.x", "com..x", "com.x.",
                         ".com.x", R"(com.\u00e9x)", R"(com.x\u0000y)"}) {
    cases.push_back({std::string(R"({"ads": {}, "device": {"packageIdentifier": ")") + id + "\"}}",
                     "services.json: at /device/packageIdentifier: expected a package name"});
  }
  for (const Case& c : cases) {
    // Searching backwards from position 0 matches only at the start. The comparison is thus by
    // prefix, and a message may go on with more detail.
    EXPECT_EQ(ErrorOf(c.text).rfind(c.error, 0), 0u) << c.text << "\n gave: " << ErrorOf(c.text);
  }
}

// The error message quotes the bad value, which printed a deeply nested one recursively
// until the stack ran out.
TEST(ServicesConfig, DeepNestingIsAnErrorNotACrash) {
  // Each bracket is the first entry of the one around it, which makes the path run /ads/0/0/0 and
  // so on.
  const std::string text = R"({"ads": )" + std::string(200000, '[') + std::string(200000, ']') + "}";
  const std::string error = ErrorOf(text);
  EXPECT_EQ(error.rfind("services.json: at /ads/0/0/0/", 0), 0u) << error.substr(0, 80);
  // Only the two ends of the message are compared, and a failure prints 80 characters, because the
  // path between them is long.
  EXPECT_TRUE(error.ends_with(": nested deeper than 128 levels")) << error.substr(0, 80);
}

TEST(ServicesConfig, UnitsTakeWhatTheyLeaveOutFromTheDefaults) {
  const ConfigNode root = ConfigNode::Parse(R"({"ads": {
      "defaults": {"fillRate": 0.5, "latencySeconds": 2, "lengthSeconds": 9},
      "units": {"r1": {"latencySeconds": 0.1, "pattern": ["fail", "fill"]}}}})", "services.json");
  const AdNetworkSettings ads = ReadAdNetworkSettings(root);
  // The unit gives its own latency and pattern, so 0.1 replaces the default 2, while fill rate 0.5
  // and length 9 come from the defaults.
  const AdUnitSettings& r1 = ads.For("r1");
  EXPECT_EQ(r1.fillRate, 0.5);
  EXPECT_EQ(r1.latencySeconds, 0.1);
  EXPECT_EQ(r1.lengthSeconds, 9);
  EXPECT_EQ(r1.pattern, (std::vector<bool>{false, true}));
  // A unit that the file does not list gets the defaults as they are.
  EXPECT_EQ(ads.For("unknown").latencySeconds, 2);
}

TEST(ServicesConfig, AMissingFileSaysSo) {
  try {
    ConfigNode::ReadFile("/nonexistent/services.json");
    // Without this the test would pass when nothing is thrown.
    FAIL() << "no error";
  } catch (const ConfigError& e) {
    EXPECT_STREQ(e.what(), "/nonexistent/services.json: cannot be read");
  }
}

}  // namespace
}  // namespace fs::test
