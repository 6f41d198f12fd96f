/*
 * Checks that calls made on another thread through a Marshal wrapper wait in the queue, then run
 * on the main thread in call order.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/services/ads/MainThreadQueue.h"
#include "support/RuntimeTest.h"

namespace fs::test {
namespace {

class MainThreadQueueTest : public RuntimeTest {};

TEST_F(MainThreadQueueTest, WorkFromAnotherThreadRunsOnTheMainThreadNextFrameInOrder) {
  auto& queue = runtime().AddSystem(std::make_unique<MainThreadQueue>());
  std::vector<std::string> ran;
  bool onMain = true;
  auto note = queue.Marshal<std::string>([&](std::string what) {
    onMain = onMain && queue.IsMainThread();
    ran.push_back(what);
    // This Post happens while the queue is running, so the first step must leave ran with two
    // entries and the second step adds the third.
    if (what == "first") queue.Post([&] { ran.push_back("posted while running"); });
  });
  std::thread([&] {
    note("first");
    note("second");
  }).join();
  EXPECT_TRUE(ran.empty());
  StepFrames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(onMain);
  StepFrames(1);
  EXPECT_EQ(ran.back(), "posted while running") << "work posted while the queue runs waits a frame";
}

}  // namespace
}  // namespace fs::test
