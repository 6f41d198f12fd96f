// The levels' texts as the player reads them: every briefing, mission line and objective of
// every mission scene's level file has its wording in each of the eleven languages, and no
// wording names a number its English text does not.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "mission/LevelData.h"
#include "mission/LevelTable.h"
#include "platform/services/localization/PhraseTables.h"

namespace fs::test {
namespace {

// The numbers a text names, in digits or, for English, in words ("both" is two).
std::multiset<int> NumbersIn(const std::string& text, bool withWords) {
  static const std::vector<std::string> kWords = {"zero", "one", "two", "three", "four", "five", "six",
                                                  "seven", "eight", "nine", "ten", "eleven", "twelve"};
  std::multiset<int> numbers;
  std::string word;
  const auto endWord = [&] {
    if (word.empty()) return;
    if (std::isdigit(static_cast<unsigned char>(word[0]))) {
      numbers.insert(std::stoi(word));
    } else if (withWords) {
      for (size_t n = 0; n < kWords.size(); ++n) {
        if (word == kWords[n]) numbers.insert(static_cast<int>(n));
      }
      if (word == "both") numbers.insert(2);
    }
    word.clear();
  };
  for (const char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    const bool digit = std::isdigit(u) != 0;
    const bool letter = u < 0x80 && std::isalpha(u);
    if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0])) != digit) endWord();
    if (digit || letter) {
      word += static_cast<char>(std::tolower(u));
    } else {
      endWord();
    }
  }
  endWord();
  return numbers;
}

TEST(MissionTextsTest, EveryLevelTextOfEverySceneReadsInEveryLanguage) {
  const auto tables = ShippedPhraseTables();
  const int english = *LanguageIndex("English");
  for (const char* scene : {"GamePlay", "Desert", "NightMode", "FreeZombieMode"}) {
    const LevelData data = LoadLevelData(scene, kLevelsPerMode);
    for (size_t level = 0; level < data.levels.size(); ++level) {
      const LevelEntry& entry = data.levels[level];
      for (const std::string* text : {&entry.mission, &entry.inGameMission, &entry.objective.objectiveString}) {
        if (text->empty()) continue;
        SCOPED_TRACE(testing::Message() << scene << " level " << level << " \"" << *text << "\"");
        const std::multiset<int> named = NumbersIn(*text, true);
        for (size_t i = 0; i < kLanguages.size(); ++i) {
          const PhraseTable& table = tables->byLanguage[i];
          const auto found = table.find(*text);
          if (found == table.end()) {
            ADD_FAILURE() << kLanguages[i].name << " has no wording";
            continue;
          }
          if (static_cast<int>(i) == english) {
            EXPECT_EQ(found->second, *text);
            continue;
          }
          EXPECT_NE(found->second, *text) << kLanguages[i].name << " is left in English";
          for (const int n : NumbersIn(found->second, false)) {
            EXPECT_TRUE(named.contains(n)) << kLanguages[i].name << " \"" << found->second << "\" names " << n;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace fs::test
