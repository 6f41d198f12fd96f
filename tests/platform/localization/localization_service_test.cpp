/*
 * Checks how the localization service chooses a language and looks up phrases, first on its own
 * and then through the Localization facade. Small hand-made tables with deliberate gaps exercise
 * the fallback from language to English to key, while a service built without tables uses the
 * shipped ones. Log lines are part of what is checked, and the log is shared, so tests clear it
 * just before the step they count.
 */
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/localization/LocalizationService.h"
#include "support/RuntimeTest.h"

namespace fs::test {
namespace {

// Leaves gaps on purpose: "Buy" has no Korean text, German has no table entries, and "Sell" is in
// no language.
std::shared_ptr<const PhraseTables> SmallTables() {
  auto tables = std::make_shared<PhraseTables>();
  tables->byLanguage[*LanguageIndex("English")] = {{"Play", "Play"}, {"Buy", "Buy"}};
  tables->byLanguage[*LanguageIndex("Korean")] = {{"Play", "플레이"}};
  return tables;
}

size_t CountLines(std::string_view text) {
  size_t n = 0;
  // Each match adds one, so a line holding the text twice still counts once.
  for (const std::string& line : Log::Recent()) n += line.find(text) != std::string::npos;
  return n;
}

TEST(LocalizationServiceTest, EveryShippedLanguageCanBeChosenByItsExactName) {
  LocalizationService service;
  EXPECT_EQ(service.CurrentLanguage(), "English");
  for (const Language& language : kLanguages) {
    EXPECT_TRUE(service.SetCurrentLanguage(language.name));
    EXPECT_EQ(service.CurrentLanguage(), language.name);
  }
}

TEST(LocalizationServiceTest, AnUnknownNameKeepsTheCurrentLanguage) {
  // Matching is exact: a different case or a space before or after the name is enough to be
  // refused.
  for (std::string_view name : {"Klingon", "korean", "KOREAN", "", " Korean", "English "}) {
    SCOPED_TRACE(std::string(name));
    LocalizationService service(SmallTables());
    ASSERT_TRUE(service.SetCurrentLanguage("Korean"));
    // Cleared after the valid choice, so the count below belongs to the refused one.
    Log::ClearRecent();
    EXPECT_FALSE(service.SetCurrentLanguage(name));
    EXPECT_EQ(service.CurrentLanguage(), "Korean");
    // A refused name must leave the texts alone too, not just the reported name.
    EXPECT_EQ(service.GetTranslation("Play"), "플레이");
    EXPECT_EQ(CountLines("no language named"), 1u);
  }
}

TEST(LocalizationServiceTest, LookupsFallBackToEnglishThenToTheKeyWithOneTracePerKey) {
  struct Case {
    std::string_view language;
    std::string_view key;
    std::string_view text;
    std::string_view trace;  // empty: none
  };
  const Case cases[] = {
      {"Korean", "Play", "플레이", ""},
      {"Korean", "Buy", "Buy", "no Korean text for \"Buy\""},
      {"Korean", "Sell", "Sell", "no text for \"Sell\" in any language"},
      {"English", "Sell", "Sell", "no text for \"Sell\" in any language"},
      {"German", "Play", "Play", "no German text for \"Play\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + std::string(c.key));
    // Each case gets its own service, because a key is traced once per service: "Sell" comes up
    // under both Korean and English and must be traced both times.
    LocalizationService service(SmallTables());
    ASSERT_TRUE(service.SetCurrentLanguage(c.language));
    Log::ClearRecent();
    // Three lookups stand for three frames drawing the same text; the log may still hold just one
    // line.
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(service.GetTranslation(c.key), c.text);
    if (c.trace.empty()) {
      EXPECT_TRUE(Log::Recent().empty());
    } else {
      EXPECT_EQ(CountLines(c.trace), 1u);
    }
  }
}

TEST(LocalizationServiceTest, ShippedTablesTranslateTheMenuIntoEachLanguage) {
  struct Case {
    std::string_view language;
    std::string_view play;
  };
  const Case cases[] = {{"English", "Play"}, {"Korean", "플레이"}, {"Arabic", "العب"},
                        {"Hindi", "खेलें"}, {"German", "Spielen"}, {"Chinese", "开始游戏"}};
  // One service is switched through the languages, so a text kept from the previous language would
  // show up here.
  LocalizationService service;
  for (const Case& c : cases) {
    ASSERT_TRUE(service.SetCurrentLanguage(c.language));
    EXPECT_EQ(service.GetTranslation("Play"), c.play) << c.language;
  }
}

class LocalizationFacadeTest : public RuntimeTest {};

TEST_F(LocalizationFacadeTest, StoringWhatTheServiceReportsKeepsTheLastGoodLanguage) {
  runtime().AddSystem(std::make_unique<LocalizationService>());
  for (std::string_view chosen : {"Korean", "Elvish", "Arabic"}) {
    Localization::SetCurrentLanguage(chosen);
    // Stores the name the service reports, not the one asked for. The preference goes Korean,
    // Korean, Arabic, since "Elvish" is refused and the service still reports Korean.
    Prefs::SetString("Language", Localization::CurrentLanguage());
  }
  EXPECT_EQ(Prefs::GetString("Language"), "Arabic");
  Localization::SetCurrentLanguage("Elvish");
  Prefs::SetString("Language", Localization::CurrentLanguage());
  EXPECT_EQ(Prefs::GetString("Language"), "Arabic");
  EXPECT_EQ(Localization::GetTranslation("Loading"), "جارٍ التحميل...");
}

// No service is added to this runtime, so the facade has to answer by itself: choosing fails, the
// language reads English and a key comes back unchanged.
TEST_F(LocalizationFacadeTest, WithoutAServiceKeysShowAsThemselves) {
  EXPECT_FALSE(Localization::SetCurrentLanguage("Korean"));
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  EXPECT_EQ(Localization::GetTranslation("Total Enemies"), "Total Enemies");
}

}  // namespace
}  // namespace fs::test
