/*
 * Moves transforms of a small scene and checks which ones a move log hands back, and under which
 * key. The tests follow some transforms, change them or their ancestors, then drain the log
 * through the fixture's helper, which also reads each reported world matrix. Where nothing has
 * been drained yet, a test reads the matrix itself before the move it wants reported. Draining
 * empties the log, so each expected list holds just what moved since the last drain.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/object/MoveLog.h"
#include "platform/runtime/Runtime.h"
#include "support/RuntimeTest.h"

namespace fs::test {
namespace {

class MoveLogTest : public RuntimeTest {
 protected:
  /// The names of the transforms on the log, sorted; reads each one's matrix as a reader must.
  std::vector<std::string> Drain() {
    std::vector<std::string> names;
    log.Drain([&](int key, Transform& t) {
      EXPECT_EQ(key, log.KeyOf(t));
      (void)t.localToWorldMatrix();
      names.push_back(t.name());
    });
    // Sorted so that the expected lists don't depend on the order in which the log hands out its
    // entries.
    std::sort(names.begin(), names.end());
    return names;
  }

  MoveLog log;
};

TEST_F(MoveLogTest, AFollowedTransformReportsEachMoveOfItselfOrItsAncestorsOnce) {
  // root > arm > hand, and a loose object; the hand and the loose one are followed.
  Transform& root = CreateObject("root").transform();
  Transform& arm = CreateObject("arm", &root).transform();
  Transform& hand = CreateObject("hand", &arm).transform();
  Transform& loose = CreateObject("loose").transform();
  log.Follow(hand, 7);
  log.Follow(loose, 8);
  EXPECT_EQ(log.KeyOf(hand), 7);
  // The root has a followed descendant but is not followed itself, so it has no key and gets -1.
  EXPECT_EQ(log.KeyOf(root), -1);
  (void)Drain();
  (void)hand.localToWorldMatrix();
  (void)loose.localToWorldMatrix();

  using Names = std::vector<std::string>;
  struct Step {
    const char* what;
    std::function<void()> change;
    Names reported;
  };
  // The cases run in order on the same four objects and build on each other: "a new parent" hangs
  // the loose object under the arm, which is why moving the root in the next case reports it too.
  const Step steps[] = {
      {"nothing moves", [] {}, {}},
      {"unfollowed ancestors only", [&] { root.SetPosition({1, 0, 0}); }, {"hand"}},
      {"the same ancestor twice, unread between", [&] {
         // Three changes on two ancestors, with no matrix read between them, must still give one
         // entry for the hand.
         arm.SetLocalPosition({0, 1, 0});
         arm.SetLocalPosition({0, 2, 0});
         root.Rotate({0, 30, 0});
       }, {"hand"}},
      {"itself and another", [&] {
         hand.SetLocalScale({2, 2, 2});
         loose.Translate({0, 0, 1});
       }, {"hand", "loose"}},
      {"a new parent", [&] { loose.SetParent(&arm, false); }, {"loose"}},
      {"its new parent's ancestor", [&] { root.SetLocalPosition({5, 0, 0}); }, {"hand", "loose"}},
      {"only a sibling of an ancestor", [&] { CreateObject("other", &root).transform().SetLocalPosition({1, 1, 1}); }, {}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change();
    EXPECT_EQ(Drain(), s.reported);
    EXPECT_TRUE(log.empty());
  }
}

TEST_F(MoveLogTest, AnUnfollowedTransformLeavesTheLogAndStaysOff) {
  std::vector<Transform*> ts;
  for (const char* name : {"a", "b", "c", "d"}) {
    ts.push_back(&CreateObject(name).transform());
    // The size is taken after the push, so a to d get the keys 1 to 4.
    log.Follow(*ts.back(), static_cast<int>(ts.size()));
  }
  for (Transform* t : ts) t->SetPosition({1, 2, 3});
  EXPECT_EQ(log.size(), 4u);
  // Off the log while on it (first, middle and last place), and off it for good.
  log.Unfollow(*ts[0]);
  log.Unfollow(*ts[2]);
  log.Unfollow(*ts[3]);
  EXPECT_EQ(log.KeyOf(*ts[2]), -1);
  EXPECT_EQ(Drain(), std::vector<std::string>{"b"});
  // All four move again, but only b is still followed; it is reported a second time because the
  // drain above took its first entry.
  for (Transform* t : ts) t->SetPosition({4, 5, 6});
  EXPECT_EQ(Drain(), std::vector<std::string>{"b"});

  // Destroyed once unfollowed, it is never reported.
  Transform& gone = CreateObject("gone").transform();
  log.Follow(gone, 9);
  gone.SetPosition({1, 1, 1});
  log.Unfollow(gone);
  Destroy(gone.gameObject());
  // Destruction waits for the end of a frame, so this step is what really removes the object
  // before the next drain.
  StepFrames(1);
  ts[1]->SetPosition({0, 0, 0});
  EXPECT_EQ(Drain(), std::vector<std::string>{"b"});
}

TEST_F(MoveLogTest, FollowingFromAnotherLogMovesTheTransformThere) {
  Transform& t = CreateObject("t").transform();
  MoveLog other;
  other.Follow(t, 1);
  t.SetPosition({1, 0, 0});
  // Following from the second log also takes the pending entry out of the first, which must end up
  // empty and without a key for it.
  log.Follow(t, 2);
  EXPECT_TRUE(other.empty());
  EXPECT_EQ(other.KeyOf(t), -1);
  (void)t.localToWorldMatrix();
  t.SetPosition({2, 0, 0});
  EXPECT_EQ(Drain(), std::vector<std::string>{"t"});
  log.Unfollow(t);
}

}  // namespace
}  // namespace fs::test
