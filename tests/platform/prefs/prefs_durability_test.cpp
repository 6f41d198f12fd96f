// Progress under the two ends a player's machine can deal a running game: the process killed
// at any moment, and the disk filling up during play.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/prefs/Prefs.h"
#include "support/PrefsFiles.h"
#include "support/ScratchMount.h"
#include "support/TempDir.h"

namespace fs::test {
namespace {

// A child that plays on from the stored progress: every set of "progress" is followed by the
// session's texts and, now and then, a checkpoint, and reported on `report` once it returned.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& file, int report) {
  PrefsStore store(file);
  for (int progress = store.GetInt("progress");;) {
    ++progress;
    store.SetInt("progress", progress);
    store.SetString("Language", progress % 2 ? "Korean" : "Hindi");
    store.SetFloat("sensitivity", static_cast<float>(progress % 100) / 100.0f);
    if (progress % 50 == 0) store.Flush();
    if (write(report, &progress, sizeof progress) != sizeof progress) _exit(1);
  }
}

TEST(PrefsDurabilityTest, ProgressNeverGoesBackwardsThroughTwentyKillsAtRandomMoments) {
  TempDir dir;
  const auto file = dir.path() / "prefs.sqlite";
  std::mt19937 random(26);
  std::uniform_int_distribution<int> lifeMs(1, 40);
  int confirmed = 0;
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("kill " + std::to_string(round + 1));
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      PlayUntilKilled(file, pipeFds[1]);
    }
    close(pipeFds[1]);
    // Wait for the first confirmed set, then kill at a random moment after it.
    int value = 0;
    ASSERT_EQ(read(pipeFds[0], &value, sizeof value), static_cast<ssize_t>(sizeof value));
    std::this_thread::sleep_for(std::chrono::milliseconds(lifeMs(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    for (confirmed = value; read(pipeFds[0], &value, sizeof value) == sizeof value;) confirmed = value;
    close(pipeFds[0]);

    ASSERT_EQ(Query(file, "PRAGMA quick_check(1)"), "ok");
    PrefsStore store(file);
    EXPECT_TRUE(store.movedAside().empty());
    EXPECT_FALSE(store.cannotSave());
    ASSERT_GE(store.GetInt("progress"), confirmed) << "a set that had returned was lost";
    EXPECT_LE(store.GetInt("progress"), confirmed + 1) << "at most the set in flight when killed";
  }
  EXPECT_GT(confirmed, 20);
  EXPECT_TRUE(MovedAside(dir.path()).empty());
}

TEST(PrefsDurabilityTest, ADiskThatFillsDuringPlayKeepsTheFileIntactReportsOnceAndLosesNothingOnceFreed) {
  ScratchMount mount(512 * 1024);
  if (!mount.mounted()) GTEST_SKIP() << "cannot mount a scratch file system here: " << mount.error();
  const auto file = mount.path() / "prefs.sqlite";
  SeedProgress(file);
  PrefsStore store(file);
  int told = 0;
  store.onCannotSave.AddListener([&] { ++told; });
  store.SetInt("totalCoins", 44500);

  mount.Fill();
  // Play on: coins and a session text long enough that the journal has to grow.
  const std::string notes(3000, 'n');
  int coins = 44500;
  for (int i = 0; i < 100 && store.writesFailed() == 0; ++i) {
    store.SetInt("totalCoins", ++coins);
    store.SetString("notes" + std::to_string(i), notes);
  }
  ASSERT_GT(store.writesFailed(), 0) << "the full disk never refused a write";
  store.SetInt("totalCoins", ++coins);
  store.SetInt("lastLevelUnlock0", 22);
  EXPECT_EQ(told, 1) << "the player is told once";
  EXPECT_TRUE(store.cannotSave());
  EXPECT_NE(store.lastError().find("full"), std::string::npos) << store.lastError();

  // The file is intact and holds the progress saved before the disk filled.
  EXPECT_EQ(Query(file, "PRAGMA quick_check(1)"), "ok");
  EXPECT_GE(std::stoi(Query(file, "SELECT ival FROM prefs WHERE key='totalCoins'")), 44500);
  EXPECT_TRUE(MovedAside(mount.path()).empty());

  // Room again: the next set saves what the full disk refused.
  mount.Release();
  store.SetInt("totalCoins", ++coins);
  store.Flush();
  PrefsStore reopened(file);
  EXPECT_FALSE(reopened.cannotSave());
  EXPECT_EQ(reopened.GetInt("totalCoins"), coins);
  EXPECT_EQ(reopened.GetInt("lastLevelUnlock0"), 22);
  EXPECT_EQ(reopened.GetString("Language"), "Korean");
}

}  // namespace
}  // namespace fs::test
