#include "frontend/MainMenu_ViewPresenter.h"
#include "frontend/MenuTest.h"
#include "hud/PageToast.h"
#include "platform/services/browser/Browser.h"
#include "platform/services/localization/LocalizationService.h"
#include "platform/ui/Text.h"

namespace fs::test {
namespace {

class PageToastTest : public MenuTest {
 protected:
  PageToast& toast() { return *FindObjectOfType<PageToast>(); }
  bool NoteShown() { return toast().note && toast().note->activeInHierarchy(); }
};

TEST_F(PageToastTest, AnAddressThatDoesNotOpenIsToldInThePlayersLanguageForAMoment) {
  Prefs::SetInt("GDRPEnable", 1);
  Prefs::SetInt("IsCountrySelected", 0);
  OpenMenu();
  ASSERT_FALSE(NoteShown());

  // An address that opens says nothing.
  ASSERT_TRUE(Press("PrivacyButton"));
  StepFrames(1);
  EXPECT_FALSE(NoteShown());

  // One that does not (the browser refuses it) shows the note, which goes after a few seconds.
  FindObjectOfType<MainMenu_ViewPresenter>()->privacyPolicyAddress = "file:///privacy.html";
  ASSERT_TRUE(Press("PrivacyButton"));
  StepFrames(1);
  EXPECT_TRUE(NoteShown());
  EXPECT_EQ(toast().text->text, "could not open the page");
  Step(toast().seconds + 0.2);
  EXPECT_FALSE(NoteShown());

  // A failure the opener reports later shows it too, in the language chosen.
  Localization::SetCurrentLanguage("Korean");
  runtime().GetSystem<Browser>()->onOpenFailed.Invoke("https://example.com");
  StepFrames(1);
  EXPECT_TRUE(NoteShown());
  EXPECT_EQ(toast().text->text, "페이지를 열 수 없습니다");

  // The next scene has a note of its own; the menu's is no longer told.
  const size_t listeners = runtime().GetSystem<Browser>()->onOpenFailed.ListenerCount();
  OpenMenu();
  EXPECT_EQ(runtime().GetSystem<Browser>()->onOpenFailed.ListenerCount(), listeners);
}

}  // namespace
}  // namespace fs::test
