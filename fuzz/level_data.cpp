// The level reader on any file: a level file is either read or refused with a
// `LevelDataError`; nothing else may escape, crash or leak.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "mission/LevelData.h"
#include "mission/LevelTable.h"
#include "platform/data/JsonFile.h"
#include "support/Check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string file = "level.json";
  // The parsing half of `ParseLevelDataText`, then its checks with the level count the file
  // itself holds, so that small documents reach the checks of each entry too.
  const fs::JsonFile json =
      fs::ParseJsonFile(std::string_view(reinterpret_cast<const char*>(data), size), file);
  if (!json.error.empty()) return 0;
  int levelCount = fs::kLevelsPerMode;
  if (const auto levels = json.document.find("levels");
      json.document.is_object() && levels != json.document.end() && levels->is_array()) {
    levelCount = static_cast<int>(levels->size());
  }
  try {
    const fs::LevelData level = fs::ParseLevelData(json.document, file, levelCount);
    FUZZ_CHECK(static_cast<int>(level.levels.size()) == levelCount);
  } catch (const fs::LevelDataError&) {
  }
  return 0;
}
