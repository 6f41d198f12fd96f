// The phrase-table reader on any file, in both of its roles: as English.json, which defines
// the phrase keys, and as another language's file (Spanish.json, the first one read after
// English), checked against the shipped English keys. Either way the load ends in a
// `PhraseTableError`, because the next language's file is left out on purpose so that each
// load reads only the file under test; nothing else may escape.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "platform/services/localization/PhraseTables.h"
#include "support/Check.h"
#include "support/ScratchFile.h"

namespace {

std::filesystem::path MakeDirectory(const char* name) {
  const auto dir = fs::fuzz::ScratchDirectory() / name;
  std::filesystem::create_directories(dir);
  return dir;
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path asEnglish = MakeDirectory("as-english");
  static const std::filesystem::path asSpanish = [] {
    auto dir = MakeDirectory("as-spanish");
    std::filesystem::copy_file(fs::ShippedPhraseDirectory() / "English.json", dir / "English.json");
    return dir;
  }();
  LoadExpectingRefusal(fs::fuzz::WriteBytes(asEnglish / "English.json", data, size).parent_path());
  LoadExpectingRefusal(fs::fuzz::WriteBytes(asSpanish / "Spanish.json", data, size).parent_path());
  return 0;
}
