#include <gtest/gtest.h>

#include <filesystem>

#include "platform/log/Log.h"
#include "platform/services/browser/Browser.h"
#include "platform/services/browser/RecordingUrlOpener.h"
#include "platform/services/browser/XdgOpener.h"
#include "support/TempDir.h"

namespace fs::test {
namespace {

TEST(Browser, OnlyWebMailAndStoreAddressesAreOpenedAsTheyStand) {
  auto recorder = std::make_unique<RecordingUrlOpener>();
  RecordingUrlOpener& opened = *recorder;
  Browser browser(std::move(recorder));
  struct Case {
    std::string address;
    bool opens;
  } cases[] = {
      {"https://example.com/privacy", true},
      {"HTTP://example.com", true},
      {"mailto:support team@example.com?subject=Issues%20With", true},
      {"market://details?id=com.fieldstrike.game", true},
      {"https://example.com/?q=a;rm -rf ~ $(reboot) `id` | cat", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"/usr/bin/xterm", false},
      {"--help", false},
      {"https:", false},
      {"", false},
      {std::string("https://example.com/\0evil", 25), false},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    Log::ClearRecent();
    EXPECT_EQ(browser.Open(c.address), c.opens) << c.address;
    EXPECT_EQ(Log::Contains("browser: refused"), !c.opens) << c.address;
    if (c.opens) expected.push_back(c.address);
  }
  EXPECT_EQ(opened.opened(), expected) << "each address is handed on whole, unchanged";
}

TEST(XdgOpener, TheAddressIsOneArgumentThatNoShellInterprets) {
  TempDir dir;
  const std::filesystem::path cwd = std::filesystem::current_path();
  // Were this run by a shell, each of these would make a file "pwned..." in the working directory.
  const std::string name = "mailto:a b;touch pwned1;`touch pwned2`$(touch pwned3)|touch pwned4&&'\"";
  XdgOpener opener("touch");
  ASSERT_TRUE(opener.Open((dir.path() / name).string()));
  EXPECT_EQ(opener.WaitForAll(), (std::vector<int>{0}));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / name));
  for (const char* side : {"pwned1", "pwned2", "pwned3", "pwned4"}) {
    EXPECT_FALSE(std::filesystem::exists(cwd / side)) << side;
  }
}

TEST(XdgOpener, AProgramThatCannotStartIsReported) {
  XdgOpener opener("fieldstrike-no-such-program");
  ASSERT_TRUE(opener.Open("https://example.com"));
  EXPECT_EQ(opener.WaitForAll(), (std::vector<int>{127}));
  EXPECT_TRUE(Log::Contains("browser: fieldstrike-no-such-program could not be started"));
}

}  // namespace
}  // namespace fs::test
