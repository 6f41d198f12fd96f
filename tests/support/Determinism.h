#pragma once
// The determinism check: the same start on the same seed must play the same frames, and a
// different seed must play different ones (otherwise the digest sees too little to tell).
//
// A run is traced as one digest per frame of what the player would see change: the name,
// active flag and world pose (position, rotation) of every live object, the health of the
// player and of every NPC, and the mission counters. Floats are folded bit for bit, so the
// smallest drift shows on the frame it happens.
//
// Any mode's test uses it the same way: derive the fixture from `DeterminismTest` and call
// `ExpectRepeatable` with a function that opens the mode and level (as the menus would) and
// the number of frames to play; the helper relaunches the runtime for every run.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/GameTest.h"

namespace fs {
class Runtime;
}

namespace fs::test {

/// The digest of every frame of one run, in order.
struct RunTrace {
  std::vector<uint64_t> frames;
  /// The first frame whose digest differs from `other`'s, or -1 when the runs are alike.
  int FirstDifference(const RunTrace& other) const;
};

/// The digest of the runtime's state at this moment (see the header comment).
uint64_t FrameDigest(const Runtime& runtime);
/// The same state as text, one line per object and one for the counters, for a failure message.
std::vector<std::string> DescribeFrame(const Runtime& runtime);

class DeterminismTest : public GameTest {
 protected:
  /// Sets up a run on a freshly launched runtime: session state, the mode and level, any
  /// playtester. Called after the relaunch, before the first traced frame.
  using Start = std::function<void()>;

  /// Relaunches the runtime on `seed` as a fresh install (empty data directory, session state
  /// reset), calls `start`, then plays
  /// `frames` frames of 1/60 s and traces them.
  RunTrace Play(uint32_t seed, const Start& start, int frames);
  /// Plays `start` twice on `seed` and once on `otherSeed`: the first two must match frame for
  /// frame, the third must differ somewhere.
  void ExpectRepeatable(const Start& start, int frames, uint32_t seed = 1, uint32_t otherSeed = 2);

 private:
  /// Plays two more runs up to `frame` and lists the first entries in which they differ.
  std::string ExplainDrift(uint32_t seed, const Start& start, int frame);
};

}  // namespace fs::test
