/*
 * Checks that preferences keep their values by key and kind, outlive a restart and lose nothing
 * when the process is killed. The first tests use the static Prefs calls within a running runtime.
 * The store tests open a PrefsStore directly on a file in a temporary directory, so that they can
 * spoil the file or kill its writer. Each of those opens the same path a second time and judges by
 * what the new store reads back.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "support/RuntimeTest.h"
#include "support/TempDir.h"

namespace fs::test {
namespace {

class PrefsTest : public RuntimeTest {};

TEST_F(PrefsTest, KindsShareOneKeySpaceAndKeysAreCaseSensitive) {
  Prefs::SetInt("RateUs", 1);
  Prefs::SetInt("RateUS", 2);
  Prefs::SetString("Rate Us", "three");
  Prefs::SetFloat("volume", 0.5f);
  EXPECT_EQ(Prefs::GetInt("RateUs"), 1);
  EXPECT_EQ(Prefs::GetInt("RateUS"), 2);
  EXPECT_EQ(Prefs::GetString("Rate Us"), "three");
  EXPECT_EQ(Prefs::GetInt("Rate Us", -1), -1) << "a string key read as an int gives the default";
  EXPECT_EQ(Prefs::GetFloat("RateUs", 9.0f), 9.0f);
  EXPECT_EQ(Prefs::GetInt("missing"), 0);
  EXPECT_EQ(Prefs::GetInt("missing", 7), 7);
  Prefs::SetFloat("RateUs", 1.5f);  // a later set of another kind replaces the value
  EXPECT_EQ(Prefs::GetInt("RateUs", -1), -1);
  EXPECT_EQ(Prefs::GetFloat("RateUs"), 1.5f);
  EXPECT_TRUE(Prefs::HasKey("volume"));
  Prefs::DeleteKey("volume");
  EXPECT_FALSE(Prefs::HasKey("volume"));
}

TEST_F(PrefsTest, ValuesSurviveARestart) {
  Prefs::SetInt("Coins", 500);
  Prefs::SetString("Language", "Korean");
  Prefs::SetFloat("Sensitivity", 0.25f);
  // Deleting a key that was never set must leave the values around it alone.
  Prefs::DeleteKey("never");
  Restart();
  EXPECT_EQ(Prefs::GetInt("Coins"), 500);
  EXPECT_EQ(Prefs::GetString("Language"), "Korean");
  EXPECT_EQ(Prefs::GetFloat("Sensitivity"), 0.25f);
}

TEST(PrefsStoreTest, AFileThatIsNotAStoreIsMovedAsideAndDefaultsAreUsed) {
  TempDir dir;
  const auto file = dir.path() / "prefs.sqlite";
  {
    std::ofstream garbage(file, std::ios::binary);
    garbage << "this is not a database, just some bytes that a crash might leave behind........";
  }
  // Drops earlier log lines, so that the message looked for below can only come from opening this
  // store.
  Log::ClearRecent();
  {
    PrefsStore store(file);
    EXPECT_EQ(store.GetInt("Coins", 500), 500);
    ASSERT_FALSE(store.movedAside().empty());
    EXPECT_TRUE(std::filesystem::exists(store.movedAside()));
    EXPECT_TRUE(Log::Contains("is not a valid preference store"));
    // The set goes to the fresh store at the original path. Leaving the scope closes it, and the
    // reopening then shows that the replacement is itself a valid store.
    store.SetInt("Coins", 42);
  }
  PrefsStore reopened(file);
  EXPECT_TRUE(reopened.movedAside().empty());
  EXPECT_EQ(reopened.GetInt("Coins"), 42);
}

TEST(PrefsStoreTest, KillingTheProcessLosesNoSetThatHadReturned) {
  TempDir dir;
  const auto file = dir.path() / "prefs.sqlite";
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // With its own read end closed, the endless writer is ended by a failing write if the parent
    // goes away, instead of blocking on a full pipe.
    close(pipeFds[0]);
    PrefsStore store(file);
    for (int i = 0;; ++i) {
      store.SetInt("key" + std::to_string(i), i);
      store.SetString("text", std::to_string(i));
      // Only now has the set returned: tell the parent.
      if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(1);
    }
  }
  // The drain loop below ends at end of file, which comes only once no process holds the write
  // end. Left open here, it would block the parent for good.
  close(pipeFds[1]);
  int confirmed = -1, value = 0;
  while (confirmed < 300 && read(pipeFds[0], &value, sizeof value) == sizeof value) confirmed = value;
  // SIGKILL cannot be caught, so no destructor or late flush in the child can help the data to
  // disk.
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  // Drain what the child confirmed before it died.
  while (read(pipeFds[0], &value, sizeof value) == sizeof value) confirmed = value;
  close(pipeFds[0]);

  ASSERT_GE(confirmed, 300);
  PrefsStore store(file);
  EXPECT_TRUE(store.movedAside().empty());
  for (int i = 0; i <= confirmed; ++i) ASSERT_EQ(store.GetInt("key" + std::to_string(i), -1), i) << "key" << i;
  // The child may die between setting the text and reporting its number, so the store can be ahead
  // of the pipe: text "301" with 300 confirmed is right.
  EXPECT_GE(std::stoi(store.GetString("text", "-1")), confirmed);
}

}  // namespace
}  // namespace fs::test
