// The preference store fed any bytes as its SQLite file: it opens (or moves the file aside
// and starts from defaults), answers reads, takes writes and closes, without a crash, a
// hang or a leak.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "support/ScratchFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path dir = fs::fuzz::ScratchDirectory() / "data";
  // A fresh directory each time: no journal, no moved-aside file from the input before.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto file = fs::fuzz::WriteBytes(dir / "prefs.sqlite", data, size);
  {
    fs::PrefsStore store(file);
    // Keys the game keeps (coins, an unlock, the language), read as each kind.
    for (const char* key : {"totalCoins", "lastLevelUnlock0", "Language"}) {
      store.GetInt(key);
      store.GetFloat(key);
      store.GetString(key);
    }
    store.SetInt("totalCoins", 600);
    store.SetString("Language", "Korean");
    store.SetFloat("Sensitivity", 0.5f);
    store.DeleteKey("lastLevelUnlock0");
    store.Flush();
  }
  {
    // A second start on what the first left behind.
    fs::PrefsStore store(file);
    store.GetInt("totalCoins");
  }
  // The trace lines this input wrote go too, so that an input frees all it allocated and
  // libFuzzer's leak check runs only when something really leaked.
  fs::Log::ClearRecent();
  return 0;
}
