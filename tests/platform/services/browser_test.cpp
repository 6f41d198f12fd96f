/*
 * Checks which addresses the browser service opens, and how it hands them to an outside program. A
 * recording opener shows what passes the filter, while XdgOpener starts real child processes.
 * Because such a child ends later, a failure is known only from its exit status. The browser
 * collects that during its frame updates and reports it through an event, whereas a refused
 * address is reported at once.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/log/Log.h"
#include "platform/services/browser/Browser.h"
#include "platform/services/browser/RecordingUrlOpener.h"
#include "platform/services/browser/XdgOpener.h"
#include "support/TempDir.h"

namespace fs::test {
namespace {

TEST(Browser, OnlyWebMailAndStoreAddressesAreOpenedAsTheyStand) {
  auto recorder = std::make_unique<RecordingUrlOpener>();
  // Taken before the move. The browser then owns the recorder, but the object stays where it is,
  // so the reference holds as long as the browser lives.
  RecordingUrlOpener& opened = *recorder;
  Browser browser(std::move(recorder));
  // Shell characters do not matter for acceptance; the scheme does, in either letter case, and
  // something must follow it. The last address is built with its length, 25, because a plain
  // literal would end at the zero byte and become an ordinary address.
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
  // With touch as the opener, the argument becomes a file name. A file with exactly this name
  // shows that the address arrived as one unbroken argument.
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
  // Open succeeds although the program does not exist, since the failure appears only in the
  // child, which ends with status 127.
  ASSERT_TRUE(opener.Open("https://example.com"));
  EXPECT_EQ(opener.WaitForAll(), (std::vector<int>{127}));
  EXPECT_TRUE(Log::Contains("browser: fieldstrike-no-such-program could not be started"));
}

TEST(Browser, AnAddressThatDidNotOpenIsReportedAndItsOpenerLeavesNoZombie) {
  // The three programs cover a clean exit, a failing exit and one that cannot be started; the last
  // two must look the same to a listener.
  struct Case {
    const char* program;
    bool opens;
  } cases[] = {{"true", true}, {"false", false}, {"fieldstrike-no-such-program", false}};
  for (const Case& c : cases) {
    Browser browser(std::make_unique<XdgOpener>(c.program));
    std::vector<std::string> failed;
    browser.onOpenFailed.AddListener([&failed](const std::string& address) { failed.push_back(address); });
    ASSERT_TRUE(browser.Open("https://example.com/privacy")) << c.program;
    // Frames go by while the opener runs; each collects what has ended.
    bool reaped = false;
    // Waits at most about five seconds, 500 frames of 10 ms, so a child that is never collected
    // fails the test instead of hanging it.
    for (int frame = 0; frame < 500 && !reaped; ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      browser.PreUpdate(0);
      // Looks without collecting: no child left at all, ended or running.
      siginfo_t info{};
      errno = 0;
      // An ended but uncollected child makes waitid succeed, so the loop goes on; ECHILD comes
      // only when the process has no children left. This looks at the whole test process, so a
      // child left by another test would fail it too.
      reaped = waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) < 0 && errno == ECHILD;
    }
    EXPECT_TRUE(reaped) << c.program << " was left a zombie (or still runs)";
    EXPECT_EQ(failed, c.opens ? std::vector<std::string>{} : std::vector<std::string>{"https://example.com/privacy"})
        << c.program;
  }
  // A refused address opens nothing, and says so at once.
  Browser browser(std::make_unique<RecordingUrlOpener>());
  int reports = 0;
  browser.onOpenFailed.AddListener([&reports](const std::string&) { ++reports; });
  EXPECT_FALSE(browser.Open("file:///etc/passwd"));
  EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace fs::test
