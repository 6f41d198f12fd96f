/*
 * Checks the phrase tables twice over: the shipped ones for missing keys and untranslated texts,
 * and the loader for what it accepts and how it reports a bad file. The loader tests write a full
 * set of valid files into a temporary folder, replace or remove one, and load the folder. A load
 * that should fail must throw a PhraseTableError naming that very file and the reason. Mission
 * folders go through the same loader and are merged into the same tables.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/services/localization/PhraseTables.h"
#include "platform/text/Utf8.h"
#include "support/TempDir.h"

namespace fs::test {
namespace {

// Every phrase key the menus and the mission screen ask the service for.
constexpr std::string_view kRequestedKeys[] = {
    "Play", "Option", "MoreApps", "RateUs", "BackGunSelection", "LevelSelectionBack", "Buy",
    "Yes", "No", "Would You Like To Exit", "Reload", "Zoom", "Damage", "Ammo", "Total Enemies",
    "Level", "Objectives", "Tips", "Maximum Reward", "Loading",
    "Take head shots to earn maximum coins...", "Buy high specs weapons to save yourself...",
    "Use special glasses to see hidden enemies..."};

TEST(PhraseTablesTest, EveryLanguageHasEveryPhraseKey) {
  const auto tables = ShippedPhraseTables();
  // English is the reference: it must hold the requested keys, and each language must then hold
  // the keys of English, which together covers the requested keys in each language.
  const PhraseTable& english = tables->byLanguage[*LanguageIndex("English")];
  for (std::string_view key : kRequestedKeys) {
    EXPECT_TRUE(english.contains(key)) << "English lacks \"" << key << "\"";
  }
  for (size_t i = 0; i < kLanguages.size(); ++i) {
    for (const auto& [key, text] : english) {
      EXPECT_TRUE(tables->byLanguage[i].contains(key))
          << kLanguages[i].name << " lacks \"" << key << "\"";
    }
  }
}

// A translation left in English by mistake shows up as text without a letter of the
// language's own script.
TEST(PhraseTablesTest, TextsAreWrittenInTheirLanguagesScript) {
  struct Range {
    // Both ends are part of the range.
    char32_t first, last;
  };
  struct Case {
    std::string_view language;
    std::vector<Range> letters;
  };
  // Just languages with a script of their own are listed; a Latin-script translation could not be
  // told from English by its letters. Japanese has two ranges, kana and ideographs, and a letter
  // from either will do.
  const Case cases[] = {
      {"Russian", {{0x0400, 0x04FF}}},
      {"Hindi", {{0x0900, 0x097F}}},
      {"Arabic", {{0x0600, 0x06FF}}},
      {"Korean", {{0xAC00, 0xD7A3}}},
      {"Chinese", {{0x4E00, 0x9FFF}}},
      {"Japanese", {{0x3040, 0x30FF}, {0x4E00, 0x9FFF}}},
  };
  const auto tables = ShippedPhraseTables();
  for (const Case& c : cases) {
    for (const auto& [key, text] : tables->byLanguage[*LanguageIndex(c.language)]) {
      bool found = false;
      for (const CodePoint& cp : DecodeUtf8(text)) {
        // One letter of the script is enough, so a text that also holds digits, punctuation or a
        // Latin word passes.
        for (const Range& r : c.letters) found |= cp.value >= r.first && cp.value <= r.last;
      }
      EXPECT_TRUE(found) << c.language << " \"" << key << "\" is \"" << text << "\"";
    }
  }
}

// A directory of eleven valid phrase files, for a test to spoil one of; `folder` names a
// mission scene's folder beneath it ("" for the directory itself).
class PhraseDirectory {
 public:
  // English gets the same two keys as the others, so a file written later may use "Play" and "Buy"
  // without being refused as unknown.
  PhraseDirectory() { AddFolder("", R"({"Play": "x", "Buy": "y"})"); }
  void AddFolder(std::string_view folder, std::string_view json) {
    std::filesystem::create_directories(FolderPath(folder));
    // Overwrites the folder's file for each language, so a special text for one language has to be
    // written after this call.
    for (const Language& l : kLanguages) Write(l.name, json, folder);
  }
  void Write(std::string_view language, std::string_view json, std::string_view folder = "") {
    // Opening truncates, so a second write replaces the file. The stream is a temporary that
    // closes at the end of the statement, so the text is on disk before a loader reads it.
    std::ofstream(FileOf(language, folder), std::ios::binary) << json;
  }
  std::filesystem::path FileOf(std::string_view language, std::string_view folder = "") const {
    return FolderPath(folder) / (std::string(language) + ".json");
  }
  std::filesystem::path FolderPath(std::string_view folder) const {
    // Mission scenes lie one level deeper, under the folder name the loader itself uses.
    return folder.empty() ? dir_.path() : dir_.path() / kMissionPhraseFolder / folder;
  }
  const std::filesystem::path& path() const { return dir_.path(); }

 private:
  TempDir dir_;
};

TEST(PhraseFilesTest, ValidFilesLoadWithTheirTexts) {
  PhraseDirectory dir;
  // Replaces the Korean file with one that lacks "Buy"; the loader must accept the gap and leave
  // the key out, not fill it from English.
  dir.Write("Korean", R"({"Play": "플레이"})");
  const PhraseTables tables = LoadPhraseTables(dir.path());
  EXPECT_EQ(tables.byLanguage[*LanguageIndex("Korean")].at("Play"), "플레이");
  EXPECT_FALSE(tables.byLanguage[*LanguageIndex("Korean")].contains("Buy"))
      << "a language may leave a key out";
}

TEST(PhraseFilesTest, ABadFileIsNamedWithThePathAndTheReason) {
  struct Case {
    std::string_view language;
    std::string_view json;  // empty: the file is removed
    std::string_view path;
    std::string_view reason;
  };
  // The path column is a JSON Pointer to the faulty value. In a pointer "~" is written "~0" and
  // "/" is written "~1", so the key "a/b~c" becomes "/a~1b~0c". The French row fails on its
  // trailing comma, and the last Korean one because -1e400 is beyond the range of a double.
  const Case cases[] = {
      {"German", "", "", "cannot be read"},
      {"French", R"({"Play": "Jouer",})", "", "not valid JSON"},
      {"Hindi", R"(["Play"])", "", "expected an object"},
      {"Arabic", R"({"Play": 3})", "/Play", "expected a string, found number"},
      {"Spanish", R"({"Play": ""})", "/Play", "empty"},
      {"Korean", R"({"Plya": "플레이"})", "/Plya", "not a phrase key of English.json"},
      {"Russian", R"({"a/b~c": "x"})", "/a~1b~0c", "not a phrase key"},
      {"English", R"({"Play": null})", "/Play", "found null"},
      {"Korean", R"({"Play": "x", "Buy": -1e400})", "/Buy", "number overflow parsing '-1e400'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + std::string(c.json));
    // A fresh directory for each case, so exactly one file is bad and the error can be pinned to
    // it.
    PhraseDirectory dir;
    const auto file = dir.FileOf(c.language);
    if (c.json.empty()) {
      std::filesystem::remove(file);
    } else {
      dir.Write(c.language, c.json);
    }
    try {
      LoadPhraseTables(dir.path());
      // Reached when the loader accepts the bad file; without it such a case would pass unnoticed.
      ADD_FAILURE() << "loaded";
    } catch (const PhraseTableError& e) {
      EXPECT_EQ(e.file(), file);
      EXPECT_EQ(e.jsonPath(), c.path);
      EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
      // The message alone must name the file, for callers that just print what().
      EXPECT_NE(std::string(e.what()).find(file.filename().string()), std::string::npos);
    }
  }
}

// The mission scenes' folders join the tables; a key that two folders share must read the same
// in both, or the file that reads it otherwise is named.
TEST(PhraseFilesTest, MissionFoldersJoinTheTablesWithoutContradictingThem) {
  const auto twoScenes = [](PhraseDirectory& dir) {
    dir.AddFolder("Desert", R"({"Kill 6 soldiers": "Kill 6 soldiers", "Play": "x"})");
    dir.AddFolder("NightMode", R"({"Kill 6 soldiers": "Kill 6 soldiers"})");
    // Written after AddFolder, which gives each language the English text. This also drops "Play"
    // from Desert's Korean file, so that language's "Play" comes from the main folder.
    dir.Write("Korean", R"({"Kill 6 soldiers": "병사 6명 처치"})", "Desert");
    dir.Write("Korean", R"({"Kill 6 soldiers": "병사 6명 처치"})", "NightMode");
  };
  PhraseDirectory dir;
  twoScenes(dir);
  const PhraseTables tables = LoadPhraseTables(dir.path());
  EXPECT_EQ(tables.byLanguage[*LanguageIndex("Korean")].at("Kill 6 soldiers"), "병사 6명 처치");
  // Desert's files repeat "Play" with the same "x" as the main folder, which counts as agreement,
  // not as a clash.
  EXPECT_EQ(tables.byLanguage[*LanguageIndex("Korean")].at("Play"), "x");

  struct Case {
    std::string_view what, folder, language, json, reason;
  };
  // A clash is blamed on the file that disagrees with what was read before it: NightMode against
  // Desert, and Desert against the main folder. A scene's keys are held against its own English
  // file, so "Kill 7 soldiers" is refused.
  const Case cases[] = {
      {"a scene contradicts another", "NightMode", "Korean", R"({"Kill 6 soldiers": "병사 여섯 명"})",
       "already reads \"병사 6명 처치\""},
      {"a scene contradicts the menus' table", "Desert", "German", R"({"Play": "Spielen"})", "already reads \"x\""},
      {"a key the scene's English lacks", "Desert", "French", R"({"Kill 7 soldiers": "Tuez 7 soldats"})",
       "not a phrase key of English.json"},
      {"a scene's file is missing", "NightMode", "Hindi", "", "cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PhraseDirectory spoilt;
    // Starts from the two agreeing scenes proven to load above, so the one change made below is
    // what causes the error.
    twoScenes(spoilt);
    const auto file = spoilt.FileOf(c.language, c.folder);
    if (c.json.empty()) {
      std::filesystem::remove(file);
    } else {
      spoilt.Write(c.language, c.json, c.folder);
    }
    try {
      LoadPhraseTables(spoilt.path());
      ADD_FAILURE() << "loaded";
    } catch (const PhraseTableError& e) {
      EXPECT_EQ(e.file(), file);
      EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
    }
  }
}

}  // namespace
}  // namespace fs::test
