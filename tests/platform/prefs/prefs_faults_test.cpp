// The preference store against a file it cannot use as it would like: locked by another
// process, read-only, on a full disk, damaged, or not a database at all. Only the last two may
// ever move the file, and progress must survive every one of them.
#include <gtest/gtest.h>

#include <functional>

#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "support/PrefsFiles.h"
#include "support/ScratchMount.h"
#include "support/TempDir.h"

namespace fs::test {
namespace {

// A store opened while its file is unusable: the progress it could read, nothing written,
// nothing moved, the player told at once, each change counted as not saved.
void ExpectKeptInMemory(const std::filesystem::path& file, bool progressReadable) {
  Log::ClearRecent();
  PrefsStore store(file);
  EXPECT_TRUE(store.movedAside().empty());
  EXPECT_TRUE(store.cannotSave()) << "the player is told at once";
  EXPECT_FALSE(store.lastError().empty());
  if (progressReadable) ExpectProgress(store);
  int toldAgain = 0;
  store.onCannotSave.AddListener([&] { ++toldAgain; });
  store.SetInt("totalCoins", 44400);
  store.SetInt("lastLevelUnlock0", 22);
  EXPECT_EQ(store.GetInt("totalCoins"), 44400) << "play goes on with the new value";
  EXPECT_EQ(store.writesFailed(), 2);
  EXPECT_EQ(toldAgain, 0) << "told once only";
  EXPECT_FALSE(Log::Contains("moved it to"));
}

TEST(PrefsFaultTest, AStoreLockedByAnotherProcessIsReadAsItStandsAndNeverTouched) {
  TempDir dir;
  const auto file = dir.path() / "prefs.sqlite";
  SeedProgress(file);
  const std::string before = ReadBytes(file);
  {
    LockHolder lock(file);
    ASSERT_TRUE(lock.held());
    ExpectKeptInMemory(file, true);
    EXPECT_TRUE(Log::Contains("database is locked"));
  }
  EXPECT_EQ(ReadBytes(file), before);
  EXPECT_TRUE(MovedAside(dir.path()).empty());
  PrefsStore after(file);
  EXPECT_FALSE(after.cannotSave());
  ExpectProgress(after);
}

TEST(PrefsFaultTest, AReadOnlyOrFullStoreIsReadAndNeverTouched) {
  struct Case {
    const char* name;
    std::function<bool(ScratchMount&, const std::filesystem::path&)> strike;
  };
  const Case cases[] = {
      {"read-only file system", [](ScratchMount& m, const auto&) { return m.SetReadOnly(true); }},
      {"read-only file", [](ScratchMount& m, const auto& file) { return m.MakeFileReadOnly(file); }},
      {"full disk", [](ScratchMount& m, const auto&) { return m.Fill(), true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchMount mount(512 * 1024);
    if (!mount.mounted()) GTEST_SKIP() << "cannot mount a scratch file system here: " << mount.error();
    const auto file = mount.path() / "prefs.sqlite";
    SeedProgress(file);
    const std::string before = ReadBytes(file);
    ASSERT_TRUE(c.strike(mount, file));
    ExpectKeptInMemory(file, true);
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_TRUE(MovedAside(mount.path()).empty());

    mount.SetReadOnly(false);
    mount.Release();
    PrefsStore after(file);
    EXPECT_FALSE(after.cannotSave()) << "once the fault is gone the store saves again";
    ExpectProgress(after);
  }
}

TEST(PrefsFaultTest, AFileThatIsNotAStoreButCannotBeRenamedIsLeftAndTheLogSaysSo) {
  ScratchMount mount(256 * 1024);
  if (!mount.mounted()) GTEST_SKIP() << "cannot mount a scratch file system here: " << mount.error();
  const auto file = mount.path() / "prefs.sqlite";
  {
    std::ofstream garbage(file, std::ios::binary);
    garbage << "this is not a database, just some bytes that a crash might leave behind........";
  }
  const std::string before = ReadBytes(file);
  ASSERT_TRUE(mount.PinFile(file));
  ExpectKeptInMemory(file, false);
  EXPECT_TRUE(Log::Contains("cannot be moved aside"));
  EXPECT_EQ(ReadBytes(file), before);
}

// Many keys, so the key index spans pages and its last leaf is the file's last page.
void SeedManyKeys(const std::filesystem::path& file) {
  SeedProgress(file);
  PrefsStore store(file);
  for (int i = 0; i < 400; ++i) store.SetInt("key" + std::to_string(i), i);
}

void ExpectManyKeys(const PrefsStore& store) {
  ExpectProgress(store);
  for (int i = 0; i < 400; ++i) ASSERT_EQ(store.GetInt("key" + std::to_string(i), -1), i) << "key" << i;
}

TEST(PrefsFaultTest, ADamagedPageIsRepairedFromTheReadableRowsBeforeTheFileMovesAside) {
  TempDir dir;
  const auto file = dir.path() / "prefs.sqlite";
  SeedManyKeys(file);
  {
    // Scribble over the last page, as a torn write would.
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(-4096, std::ios::end);
    f << std::string(4096, '\xff');
  }
  ASSERT_NE(Query(file, "PRAGMA quick_check(1)"), "ok");
  ASSERT_EQ(Query(file, "SELECT count(*) FROM prefs NOT INDEXED"), "403") << "the damage is in the key index";
  ASSERT_EQ(Query(file, "UPDATE prefs SET ival=1 WHERE key='totalCoins'"), "error: database disk image is malformed")
      << "every write fails on the damaged file";
  {
    PrefsStore store(file);
    ASSERT_FALSE(store.movedAside().empty());
    EXPECT_TRUE(std::filesystem::exists(store.movedAside()));
    EXPECT_FALSE(store.cannotSave());
    ExpectManyKeys(store);
    store.SetInt("totalCoins", 44600);
    EXPECT_EQ(store.writesFailed(), 0);
  }
  EXPECT_EQ(Query(file, "PRAGMA quick_check(1)"), "ok");
  PrefsStore reopened(file);
  EXPECT_TRUE(reopened.movedAside().empty());
  EXPECT_EQ(reopened.GetInt("totalCoins"), 44600);
  EXPECT_EQ(reopened.GetInt("key399"), 399);
}

TEST(PrefsFaultTest, DamageFoundByAWriteDuringPlayIsRepairedAndTheWriteKept) {
  TempDir dir;
  const auto file = dir.path() / "prefs.sqlite";
  SeedManyKeys(file);
  PrefsStore store(file);
  store.DeleteKey("key7");
  // Point the key index at the table's pages: every later write through the index fails as
  // "database disk image is malformed".
  const std::string version = Query(file, "PRAGMA schema_version");
  ASSERT_EQ(Query(file, "PRAGMA writable_schema=ON; UPDATE sqlite_schema SET rootpage=(SELECT rootpage FROM "
                        "sqlite_schema WHERE name='prefs') WHERE name='sqlite_autoindex_prefs_1'; "
                        "PRAGMA schema_version=" + std::to_string(std::stoi(version) + 1)),
            "");

  store.SetInt("totalCoins", 44700);
  EXPECT_FALSE(store.movedAside().empty());
  EXPECT_EQ(store.writesFailed(), 0);
  store.SetInt("lastLevelUnlock0", 21);
  EXPECT_EQ(Query(file, "PRAGMA quick_check(1)"), "ok");

  PrefsStore reopened(file);
  EXPECT_EQ(reopened.GetInt("totalCoins"), 44700);
  EXPECT_EQ(reopened.GetInt("key399"), 399);
  EXPECT_FALSE(reopened.HasKey("key7")) << "a key deleted before the damage stays deleted";
}

TEST(PrefsFaultTest, ARepairCutShortAfterTheMoveAsideIsFinishedOnTheNextStart) {
  TempDir dir;
  const auto file = dir.path() / "prefs.sqlite";
  SeedProgress(std::filesystem::path(file).concat(".new"));  // the copy, written before the move
  PrefsStore store(file);
  ExpectProgress(store);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(file).concat(".new")));
}

}  // namespace
}  // namespace fs::test
