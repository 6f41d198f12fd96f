/*
 * Switches the language as a player does, through the settings screen, and checks that the stored
 * pref, the tick in the chooser and the texts of the menu agree, also after a relaunch. Choose
 * presses its way to a language entry, TicksShown reads back which entries are marked, and kLabels
 * ties the texts the chooser binds to their phrase keys. LocalizationGeneric stands apart: it
 * follows its own static language name and not the service's, so it gets a test without the menu.
 */
#include "frontend/ChangeLanguage.h"
#include "frontend/LevelSelection_ViewPresenter.h"
#include "frontend/LocalizationGeneric.h"
#include "frontend/ModeSelection.h"
#include "frontend/MenuTest.h"
#include "platform/services/localization/Languages.h"
#include "platform/services/localization/LocalizationService.h"
#include "platform/ui/Text.h"

namespace fs::test {
namespace {

class LanguageTest : public MenuTest {
 protected:
  // The name is static and outlives the test, so it is put back to English for the next one.
  ~LanguageTest() override { LocalizationGeneric::selectedLanguage = "English"; }

  // Found anew on each call, so a relaunch can't leave the tests with an old chooser.
  static ChangeLanguage& chooser() { return *FindObjectOfType<ChangeLanguage>(); }
  /// The index of every tick shown.
  static std::vector<int> TicksShown() {
    std::vector<int> shown;
    for (size_t i = 0; i < chooser().tickImages.size(); ++i) {
      if (chooser().tickImages[i]->activeSelf()) shown.push_back(static_cast<int>(i));
    }
    return shown;
  }
  void Choose(std::string_view language) {
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(Press("OptionButton"));
    // The chooser is the settings screen's Language tab.
    ASSERT_TRUE(Press("SettingsTab_Language"));
    ASSERT_TRUE(Press(std::string("Language_") + std::string(language)));
  }

  // The labels the menu binds, with their phrase key and their text in the layout (laid out in
  // the language of the moment: English on a first launch).
  struct Label {
    // A pointer to member lets one constant table serve the chooser of whichever menu is open.
    Ref<Text> ChangeLanguage::*field;
    const char* key;
    const char* layout;
  };
  // Key and layout text can differ, as with Option and Options, and two labels may share a key, as
  // both Play buttons do.
  static constexpr Label kLabels[] = {
      {&ChangeLanguage::playMainMenu, "Play", "Play"},
      {&ChangeLanguage::setting, "Option", "Options"},
      {&ChangeLanguage::moreApps, "MoreApps", "More Apps"},
      {&ChangeLanguage::rateUS, "RateUs", "Rate Us"},
      {&ChangeLanguage::backGunSelection, "BackGunSelection", "Back"},
      {&ChangeLanguage::backLevelSelection, "LevelSelectionBack", "Back"},
      {&ChangeLanguage::yes, "Yes", "Yes"},
      {&ChangeLanguage::buy, "Buy", "Buy"},
      {&ChangeLanguage::no, "No", "No"},
      {&ChangeLanguage::exitText, "Would You Like To Exit", "Would You Like To Exit"},
      {&ChangeLanguage::playGunSelection, "Play", "Play"},
      {&ChangeLanguage::damage, "Damage", "Damage"},
      {&ChangeLanguage::reload, "Reload", "Reload"},
      {&ChangeLanguage::zoom, "Zoom", "Zoom"},
      {&ChangeLanguage::ammo, "Ammo", "Ammo"},
      {&ChangeLanguage::tips, "Tips", "Tips"},
  };
};

TEST_F(LanguageTest, FirstLaunchStoresEnglishAndLeavesTicksAndLabelsAsLaidOut) {
  OpenMenu();
  EXPECT_EQ(Prefs::GetString("Language"), "English");
  EXPECT_EQ(chooser().tickImages.size(), kLanguages.size());
  EXPECT_EQ(TicksShown(), std::vector<int>{});
  for (const Label& label : kLabels) {
    ASSERT_TRUE(chooser().*label.field) << label.key << " is bound to a menu text";
    EXPECT_EQ((chooser().*label.field)->text, label.layout) << label.key;
  }
}

TEST_F(LanguageTest, KoreanTicksItsEntryRewritesTheLabelsAndComesBackAfterARelaunch) {
  OpenMenu();
  Consent();
  Choose("Korean");
  EXPECT_EQ(Prefs::GetString("Language"), "Korean");
  // Ticks follow the order of the entries, in which Korean has index 8 and Arabic 7.
  EXPECT_EQ(TicksShown(), std::vector<int>{8});
  for (const Label& label : kLabels) {
    EXPECT_EQ((chooser().*label.field)->text, Localization::GetTranslation(label.key)) << label.key;
  }
  // The loop above would also pass if the service gave the same wrong text to both sides; a
  // literal string rules that out.
  EXPECT_EQ(chooser().playMainMenu->text, "플레이");

  Relaunch();
  OpenMenu();
  EXPECT_EQ(Localization::CurrentLanguage(), "Korean");
  EXPECT_EQ(TicksShown(), std::vector<int>{8});
  EXPECT_EQ(chooser().playMainMenu->text, "플레이");
  EXPECT_EQ(chooser().exitText->text, "종료하시겠습니까?");
}

// Texts the chooser does not bind follow it too, arguments and composed titles included, and
// come up in the stored language after a relaunch.
TEST_F(LanguageTest, EveryMenuTextFollowsTheChosenLanguage) {
  OpenMenu();
  Consent();
  // Reads the first Text under a path relative to the panel; inactive ones count, so the text need
  // not be showing.
  auto text = [](const Component& root, std::string_view path) {
    return root.transform().Find(path)->GetComponentInChildren<Text>(/*includeInactive=*/true)->text;
  };
  EXPECT_EQ(text(*menu().MainMenuPanel, "PrivacyButton"), "Privacy");
  Choose("Korean");
  StepFrames(1);
  EXPECT_EQ(text(*menu().MainMenuPanel, "PrivacyButton"), "개인정보");
  ASSERT_TRUE(Press("OptionClose"));
  ASSERT_TRUE(Press("PlayButton"));
  EXPECT_EQ(text(*menu().modeSelectionPanel, "Mode_1/Name"), "챕터 2");
  ASSERT_TRUE(Press("Mode_0"));
  EXPECT_EQ(text(*menu()._levelSelection_Panel_1, "Title"), "챕터 1 - 숲 작전");

  Relaunch();
  OpenMenu();
  EXPECT_EQ(text(*menu().MainMenuPanel, "PrivacyButton"), "개인정보");
  EXPECT_EQ(text(*menu().MainMenuPanel, "Subtitle"), "최전선 작전");
}

TEST_F(LanguageTest, AnUnknownNameHidesEveryTickAndKeepsTheStoredLanguage) {
  OpenMenu();
  Consent();
  Choose("Arabic");
  // The lower-case name shows that matching heeds case.
  for (const char* name : {"Klingon", "korean", ""}) {
    // Each pass starts from a visible tick again, since the unknown name before it hid them all.
    ASSERT_TRUE(Press("Language_Arabic"));
    ASSERT_EQ(TicksShown(), std::vector<int>{7});
    chooser().Change_Language(name);
    EXPECT_EQ(TicksShown(), std::vector<int>{}) << name;
    EXPECT_EQ(Prefs::GetString("Language"), "Arabic") << name;
    EXPECT_EQ(Localization::CurrentLanguage(), "Arabic") << name;
  }
}

TEST_F(LanguageTest, AGenericTextShowsTheStringOfTheSelectedLanguage) {
  SceneObject& object = CreateObject("Caption");
  Text& text = object.AddComponent<Text>();
  auto& generic = object.AddComponent<LocalizationGeneric>();
  generic.englishText = "Mission";
  generic.koreanText = "임무";
  // Korean in the service while the first case expects the English text shows which of the two
  // settings counts.
  Localization::SetCurrentLanguage("Korean");
  struct Case {
    const char* selected;
    const char* shown;
  };
  // The service's language does not matter; an unknown name keeps what the text showed.
  for (const Case& c : {Case{"English", "Mission"}, Case{"Korean", "임무"}, Case{"Elvish", "임무"}}) {
    // Each case builds on the text left by the one before: the unknown name comes after Korean, so
    // the Korean text stays and there is no fallback to English.
    LocalizationGeneric::selectedLanguage = c.selected;
    StepFrames(1);
    EXPECT_EQ(text.text, c.shown) << c.selected;
  }
}

}  // namespace
}  // namespace fs::test
