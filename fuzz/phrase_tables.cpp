// The phrase-table reader on any file, in each of its roles: as English.json, which defines
// the phrase keys, and as another language's file (Spanish.json, the first one read after
// English), checked against the shipped English keys. Either way the load ends in a
// `PhraseTableError`, because the next language's file is left out on purpose so that each
// load reads only the file under test; nothing else may escape.
//
// Third, as a mission scene's Spanish.json, in a whole phrase directory: beside menu tables of
// one phrase (kept small so that the load stays quick), one scene folder with the shipped
// chapter 1 texts and a second with the same English and the other languages but the input for
// Spanish, so the folders are joined and a key the input gives another text than the first
// folder is refused. That load may succeed.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/services/localization/PhraseTables.h"
#include "support/Check.h"
#include "support/ScratchFile.h"

namespace {

std::filesystem::path MakeDirectory(const std::filesystem::path& path) {
  std::filesystem::create_directories(path);
  return path;
}

// Copies the eleven files of `from` into `to`, all but `leftOut`'s.
void CopyTables(const std::filesystem::path& from, const std::filesystem::path& to, std::string_view leftOut = "") {
  for (const fs::Language& language : fs::kLanguages) {
    if (language.name == leftOut) continue;
    const std::string name = std::string(language.name) + ".json";
    std::filesystem::copy_file(from / name, MakeDirectory(to) / name);
  }
}

void LoadExpectingRefusal(const std::filesystem::path& directory) {
  bool refused = false;
  try {
    fs::LoadPhraseTables(directory);
  } catch (const fs::PhraseTableError&) {
    refused = true;
  }
  FUZZ_CHECK(refused);
}

void LoadEitherWay(const std::filesystem::path& directory) {
  try {
    fs::LoadPhraseTables(directory);
  } catch (const fs::PhraseTableError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path asEnglish = MakeDirectory(fs::fuzz::ScratchDirectory() / "as-english");
  static const std::filesystem::path asSpanish = [] {
    auto dir = MakeDirectory(fs::fuzz::ScratchDirectory() / "as-spanish");
    std::filesystem::copy_file(fs::ShippedPhraseDirectory() / "English.json", dir / "English.json");
    return dir;
  }();
  static const std::filesystem::path asMission = [] {
    const auto shipped = fs::ShippedPhraseDirectory();
    const auto chapter1 = shipped / fs::kMissionPhraseFolder / "GamePlay";
    auto dir = MakeDirectory(fs::fuzz::ScratchDirectory() / "as-mission");
    for (const fs::Language& language : fs::kLanguages) {
      std::ofstream(dir / (std::string(language.name) + ".json")) << R"({"Play": "Play"})";
    }
    CopyTables(chapter1, dir / fs::kMissionPhraseFolder / "A");
    CopyTables(chapter1, dir / fs::kMissionPhraseFolder / "B", "Spanish");
    return dir / fs::kMissionPhraseFolder / "B";
  }();
  LoadExpectingRefusal(fs::fuzz::WriteBytes(asEnglish / "English.json", data, size).parent_path());
  LoadExpectingRefusal(fs::fuzz::WriteBytes(asSpanish / "Spanish.json", data, size).parent_path());
  LoadEitherWay(fs::fuzz::WriteBytes(asMission / "Spanish.json", data, size).parent_path().parent_path().parent_path());
  return 0;
}
