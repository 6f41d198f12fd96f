/*
 * Drives the consent dialogs by button presses and handler calls, then checks the stored
 * preferences, the visible objects and whether the remote configuration has started. The choice
 * lives in preferences, which outlast a relaunch, so a recorded consent can be tested on a later
 * start. The menu flow and the separate controller for other scenes are covered in turn, and
 * between them a walk through the menus compares the events sent with and without consent.
 */
#include "services/GDPR_InitializeOnGameStart.h"
#include "services/GDRPPopupCallbacks.h"

#include "core/_GameManager.h"
#include "frontend/GunSelection_ViewPresenter.h"
#include "frontend/MenuTest.h"
#include "platform/services/browser/Browser.h"
#include "platform/services/browser/RecordingUrlOpener.h"

namespace fs::test {
namespace {

TEST_F(MenuTest, ConsentIsAskedUntilGivenAndThenStartsTheRemoteConfiguration) {
  OpenMenu();
  // The fallback of -1 tells a stored 0 from a missing entry, so this proves that opening the menu
  // wrote the value.
  EXPECT_EQ(Prefs::GetInt("GDRPEnable", -1), 0);
  EXPECT_TRUE(Shown("GDPRPopup"));
  EXPECT_FALSE(RemoteValues::Instance().is_initialized);
  EXPECT_FALSE(Press("OkButton")) << "OK waits for the accept step";
  ASSERT_TRUE(Press("AcceptButton"));
  EXPECT_TRUE(Shown("Accepted"));
  EXPECT_FALSE(Shown("OkWaiting"));
  ASSERT_TRUE(Press("ConsentPrivacy"));
  // The pointer form of the cast gives null for another kind of opener, so the test stops at the
  // assertion instead of reading a wrong object.
  auto* opener = dynamic_cast<RecordingUrlOpener*>(&runtime().GetSystem<Browser>()->opener());
  ASSERT_NE(opener, nullptr);
  EXPECT_EQ(opener->opened().size(), 1u);
  ASSERT_TRUE(Press("OkButton"));
  EXPECT_EQ(Prefs::GetInt("GDRPEnable"), 1);
  EXPECT_EQ(Prefs::GetInt("GDRPWithDrawn"), 0);
  EXPECT_FALSE(Shown("GDPRPopup"));
  EXPECT_TRUE(RemoteValues::Instance().is_initialized);

  // The remote values are held outside the runtime and survive a relaunch. Without this reset,
  // is_initialized would still be true from the first half and the last check would prove nothing.
  RemoteValues::ResetForTests();
  Relaunch();
  OpenMenu();
  EXPECT_FALSE(Shown("GDPRPopup"));
  EXPECT_TRUE(RemoteValues::Instance().is_initialized) << "a recorded consent starts it at menu start";
}

TEST_F(MenuTest, AfterConsentIsWithdrawnTheGatedEventsStopAndTheRestStillSend) {
  // Each pass pairs the choice with the expected number of Gun_Selection events: 1 while consent
  // stands, 0 once it is withdrawn.
  for (const auto& [withdrawn, gunEvents] : {std::pair{false, 1}, std::pair{true, 0}}) {
    Relaunch();
    // Preferences survive the relaunch, so without this the second pass would find the first one's
    // consent and never see the dialog.
    Prefs::DeleteAll();
    OpenMenu();
    Consent();
    // Consent is given in both passes and taken back only here, so the second pass tests a
    // withdrawal and not a question left unanswered.
    if (withdrawn) menu().GotItGDPR();
    ASSERT_TRUE(Press("PlayButton"));
    StepFrames(1);
    ASSERT_TRUE(Press("Mode_0"));
    StepFrames(2);
    _GameManager::isVideo = false;
    ASSERT_TRUE(Press("Level_0"));
    StepFrames(2);
    ASSERT_TRUE(Press("PlayGun"));
    Step(0.6);
    const auto events = Events();
    // Exact counts catch an event sent twice as well as one that is missing.
    auto count = [&](const char* name) { return std::count(events.begin(), events.end(), name); };
    EXPECT_EQ(count("Gun_Selection"), gunEvents) << withdrawn;
    for (const char* always : {"Main_Menu", "MainMenu_Play_Button_Clicked", "Mode_Selection", "First_Time_Chapter_1",
                               "Level_Selection", "Loading_Before_Gameplay", "Chapter_1_Start_Loading"}) {
      EXPECT_EQ(count(always), 1) << always << " withdrawn " << withdrawn;
    }
  }
}

TEST_F(MenuTest, TheConsentControllerOfOtherScenesShowsTheDialogUntilConsentAndOffersWithdrawal) {
  auto make = [] {
    auto& gdpr = CreateObject("GDPR").AddComponent<GDPR_InitializeOnGameStart>();
    // Each pair holds a name and the address of a controller field, so the loop can create an
    // object and store it through the pointer. All fields are filled before the caller steps the
    // first frame.
    for (auto [name, field] : {std::pair{"Popup", &gdpr.GDPRPopup}, std::pair{"Setting", &gdpr.GDRPSettingPopup},
                               std::pair{"Accept", &gdpr.IAccetptedButton}, std::pair{"Done", &gdpr.IAcceptedDone},
                               std::pair{"Ok", &gdpr.OkButton}, std::pair{"AfterOk", &gdpr.AfterOkButton}}) {
      *field = CreateObject(name);
    }
    return Ref<GDPR_InitializeOnGameStart>(gdpr);
  };
  auto gdpr = make();
  // Hidden by hand first, so its being visible after the frame must be the controller's doing.
  gdpr->GDPRPopup->SetActive(false);
  StepFrames(1);
  EXPECT_TRUE(gdpr->GDPRPopup->activeSelf());
  EXPECT_FALSE(RemoteValues::Instance().is_initialized);
  EXPECT_EQ(GDPR_InitializeOnGameStart::Instance(), gdpr.get());

  gdpr->OnGDRPClicked();
  EXPECT_TRUE(gdpr->GDRPSettingPopup->activeSelf());
  gdpr->OnGDRPSettingsNoClicked();
  EXPECT_FALSE(gdpr->GDRPSettingPopup->activeSelf());
  // Shown by hand so that the Yes handler has something to hide; the checks below expect the
  // dialog back at its accept step.
  gdpr->IAcceptedDone->SetActive(true);
  gdpr->OnGDRPClicked();
  gdpr->OnGDRPSettingsYesClicked();
  EXPECT_FALSE(gdpr->GDRPSettingPopup->activeSelf());
  EXPECT_TRUE(gdpr->IAccetptedButton->activeSelf());
  EXPECT_TRUE(gdpr->OkButton->activeSelf());
  EXPECT_FALSE(gdpr->IAcceptedDone->activeSelf());
  EXPECT_FALSE(gdpr->AfterOkButton->activeSelf());

  // Recorded before the second controller runs its first frame. Its popup is not hidden by hand
  // this time, so the controller must do that and start the remote configuration.
  Prefs::SetInt("GDRPEnable", 1);
  auto second = make();
  StepFrames(1);
  EXPECT_FALSE(second->GDPRPopup->activeSelf());
  EXPECT_TRUE(RemoteValues::Instance().is_initialized);
}

}  // namespace
}  // namespace fs::test
