/*
 * Checks the links and native calls that the ad utilities hand to the platform. Most tests use an
 * opener that records addresses, so the exact text can be compared and nothing is launched. One
 * test starts a real process instead, to show that the address arrives as a single argument.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/services/browser/XdgOpener.h"
#include "services/AdsTest.h"
#include "services/AdsUtility.h"
#include "support/TempDir.h"

namespace fs::test {
namespace {

class AdsUtilityTest : public AdsTest {
 protected:
  AdsUtilityTest() { Install(); }
};


// A literal plus sign must become %2B, since form decoding reads a bare one as a space. The UTF-8
// sample is split before its last letter because the hex escape would otherwise take that e as
// another digit.
TEST(MyEscapeURL, EncodesFormDataWithSpacesAsPercent20) {
  struct Case {
    std::string text;
    std::string escaped;
  } cases[] = {
      {"Please Type Your Feedback Below", "Please%20Type%20Your%20Feedback%20Below"},
      {"1+1 = 2", "1%2B1%20%3D%202"},
      {"Issues With: Fieldstrike Platform: Linux", "Issues%20With%3A%20Fieldstrike%20Platform%3A%20Linux"},
      {"a*b-c.d_e~f/g?h&i", "a*b-c.d_e%7Ef%2Fg%3Fh%26i"},
      {"Gr\xC3\xB6\xC3\x9F" "e", "Gr%C3%B6%C3%9Fe"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(AdsUtility::MyEscapeURL(c.text), c.escaped) << c.text;
}

TEST_F(AdsUtilityTest, TheFeedbackMailGoesToTheAddressAsItStands) {
  AdsUtility::sendFeedbackEmail("support team@example.com");
  // The platform name differs between builds, so the expected subject is put together here. The
  // address itself is expected unescaped, space included.
  const std::string subject = AdsUtility::MyEscapeURL(std::string("Issues With: Fieldstrike Platform: ") + Device::platformName());
  EXPECT_EQ(opened->opened(), (std::vector<std::string>{"mailto:support team@example.com?subject=" + subject +
                                                        "&body=Please%20Type%20Your%20Feedback%20Below"}));
}

// Uses the base fixture because AdsUtilityTest already installs the services in its constructor,
// and this test has to pass in its own opener.
TEST_F(AdsTest, TheFeedbackMailReachesTheMailHandlerAsOneArgumentThatNoShellSees) {
  // `touch` stands in for xdg-open: it makes one file named by the whole address it is given.
  auto touch = std::make_unique<XdgOpener>("touch");
  // Taken before the move: ownership passes on, but the opener stays at the same address, so the
  // reference remains valid.
  XdgOpener& opener = *touch;
  Install({}, std::move(touch));
  TempDir dir;
  const auto cwd = std::filesystem::current_path();
  // The whole address serves as a relative file name, which works because it contains no slash;
  // the escaping turns any in the subject into %2F. The old directory is put back before the
  // checks, so a failed one cannot leave later tests in the wrong place.
  std::filesystem::current_path(dir.path());
  AdsUtility::sendFeedbackEmail("support team@example.com;touch pwned $(touch pwned2)");
  // The file can only be looked for once the started process has ended.
  const std::vector<int> statuses = opener.WaitForAll();
  std::filesystem::current_path(cwd);

  EXPECT_EQ(statuses, (std::vector<int>{0}));
  const std::string subject = AdsUtility::MyEscapeURL(std::string("Issues With: Fieldstrike Platform: ") + Device::platformName());
  EXPECT_TRUE(std::filesystem::exists(dir.path() / ("mailto:support team@example.com;touch pwned $(touch pwned2)?subject=" +
                                                    subject + "&body=Please%20Type%20Your%20Feedback%20Below")));
  // A shell would have split the address at the semicolon and run the part in $( ), leaving these
  // two files behind.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "pwned"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "pwned2"));
}

TEST_F(AdsUtilityTest, TheRatingLinkOpensThisAppsStorePage) {
  AdsUtility::openRateApp();
  EXPECT_EQ(opened->opened(), (std::vector<std::string>{"market://details?id=com.fieldstrike.game"}));
}

TEST_F(AdsUtilityTest, TheExitAdShowsTheNativeExitDialogOfTheNamedClass) {
  // The class name is static and outlives the test, so its configured value is kept and put back.
  const std::string configured = AdsUtility::fullClassName;
  AdsUtility::fullClassName = "com.example.Elsewhere";
  AdsUtility::showExitAd();
  EXPECT_FALSE(device->exitDialogShown());
  AdsUtility::fullClassName = configured;
  AdsUtility::showExitAd();
  EXPECT_TRUE(device->exitDialogShown());
}

}  // namespace
}  // namespace fs::test
