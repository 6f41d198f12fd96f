/*
 * Plays the same start several times and compares the runs through one hash per frame. A single
 * visitor selects the state for both the hash and the readable text, so whatever changes a digest
 * can also be named in a failure message. Play builds a trace, FirstDifference finds the first
 * frame that differs, and ExplainDrift replays up to that frame to list the entries. State held in
 * statics outlives a runtime, so each run relaunches and resets before it starts.
 */
#include "support/Determinism.h"

#include <array>
#include <bit>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/Constants.h"
#include "npc/CharacterDamage.h"
#include "platform/runtime/Runtime.h"
#include "player/kit/FPSPlayer.h"

namespace fs::test {
namespace {

/// FNV-1a over 64 bits: simple, order-sensitive, and the same on every machine.
class Digest {
 public:
  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) value_ = (value_ ^ p[i]) * 0x100000001b3ull;
  }
  void Add(uint32_t v) { Bytes(&v, sizeof v); }
  void Add(int v) { Add(static_cast<uint32_t>(v)); }
  void Add(bool v) { Add(v ? 1u : 0u); }
  // Uses the bit pattern, so even 0.0 and -0.0 count as different although they compare equal.
  void Add(float v) { Add(std::bit_cast<uint32_t>(v)); }
  void Add(glm::vec3 v) {
    Add(v.x);
    Add(v.y);
    Add(v.z);
  }
  void Add(glm::quat q) {
    Add(q.w);
    Add(q.x);
    Add(q.y);
    Add(q.z);
  }
  void Add(std::string_view s) {
    Bytes(s.data(), s.size());
    // The length marks where a string ends. Without it, "ab" followed by "c" would feed the same
    // bytes as "a" followed by "bc".
    Add(static_cast<uint32_t>(s.size()));
  }
  uint64_t value() const { return value_; }

 private:
  uint64_t value_ = 0xcbf29ce484222325ull;
};

}  // namespace

int RunTrace::FirstDifference(const RunTrace& other) const {
  const size_t n = std::min(frames.size(), other.frames.size());
  for (size_t i = 0; i < n; ++i) {
    if (frames[i] != other.frames[i]) return static_cast<int>(i);
  }
  // When one run is a prefix of the other, the first frame that only the longer one has counts as
  // the difference: 100 and 120 frames that agree throughout the first 100 give 100.
  return frames.size() == other.frames.size() ? -1 : static_cast<int>(n);
}

namespace {

/// Walks the state the digest covers, one object at a time, then the counters.
template <class PerObject, class Counters>
void VisitState(const Runtime& runtime, PerObject&& perObject, Counters&& counters) {
  // Objects are visited in the runtime's own order and the hash depends on order, so the same
  // objects held in another order also count as drift.
  for (const auto& object : runtime.objects()) {
    const SceneObject& o = *object;
    // Stays -1 for an object with neither health component, so gaining or losing one also changes
    // the digest.
    float health = -1;
    for (const auto& c : o.components()) {
      if (const auto* player = dynamic_cast<const FPSPlayer*>(c.get())) health = player->hitPoints;
      if (const auto* npc = dynamic_cast<const CharacterDamage*>(c.get())) health = npc->hitPoints;
    }
    perObject(o, health);
  }
  // DescribeFrame labels these by position, so a change to the order or number here must be made
  // there too. Whole numbers are exact as floats up to 16,777,216.
  counters(std::array<float, 5>{float(Constants::totalEnemies), float(Constants::killCounter),
                                float(Constants::headShotCounter), float(Constants::levelSelected),
                                Constants::jacketPower});
}

}  // namespace

uint64_t FrameDigest(const Runtime& runtime) {
  Digest d;
  VisitState(
      runtime,
      [&d](const SceneObject& o, float health) {
        d.Add(o.name());
        d.Add(o.activeInHierarchy());
        d.Add(o.transform().position());
        d.Add(o.transform().rotation());
        d.Add(health);
      },
      [&d](const std::array<float, 5>& counters) {
        for (float c : counters) d.Add(c);
      });
  return d.value();
}

std::vector<std::string> DescribeFrame(const Runtime& runtime) {
  std::vector<std::string> lines;
  VisitState(
      runtime,
      [&lines](const SceneObject& o, float health) {
        const glm::vec3 p = o.transform().position();
        const glm::quat q = o.transform().rotation();
        // Nine significant digits are enough to tell any two different floats apart, so a drift in
        // the last bit is still visible in the text.
        lines.push_back(fmt::format("{} active={} position=({:.9g}, {:.9g}, {:.9g}) rotation=({:.9g}, {:.9g}, {:.9g}, {:.9g}) health={:.9g}",
                                    o.name(), o.activeInHierarchy(), p.x, p.y, p.z, q.w, q.x, q.y, q.z, health));
      },
      [&lines](const std::array<float, 5>& c) {
        lines.push_back(fmt::format("totalEnemies={} killCounter={} headShotCounter={} levelSelected={} jacketPower={}",
                                    c[0], c[1], c[2], c[3], c[4]));
      });
  return lines;
}

RunTrace DeterminismTest::Play(uint32_t seed, const Start& start, int frames) {
  Relaunch(seed, Data::Emptied);
  // The start function runs after both the relaunch and this reset, so that what it sets up is
  // what the first frame sees.
  ResetSession();
  start();
  RunTrace trace;
  trace.frames.reserve(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    StepFrames(1);
    // Taken after the step, so entry i describes the state once i + 1 frames have been played.
    trace.frames.push_back(FrameDigest(runtime()));
  }
  return trace;
}

std::string DeterminismTest::ExplainDrift(uint32_t seed, const Start& start, int frame) {
  std::vector<std::string> runs[2];
  for (auto& lines : runs) {
    // A drift at index 0 already needs one frame played, hence the + 1. The runtime is left
    // standing on that frame, so it can be described right after the call.
    Play(seed, start, frame + 1);
    lines = DescribeFrame(runtime());
  }
  std::string out;
  int shown = 0;
  const size_t n = std::max(runs[0].size(), runs[1].size());
  // Entries are compared by position, so one extra object in a run shifts all that follow and
  // makes them differ too. The first entry listed is then the useful one, and eight are enough to
  // see it.
  for (size_t i = 0; i < n && shown < 8; ++i) {
    const std::string a = i < runs[0].size() ? runs[0][i] : "(none)";
    const std::string b = i < runs[1].size() ? runs[1][i] : "(none)";
    if (a == b) continue;
    out += fmt::format("\n  entry {}:\n    first:  {}\n    second: {}", i, a, b);
    ++shown;
  }
  return out;
}

void DeterminismTest::ExpectRepeatable(const Start& start, int frames, uint32_t seed, uint32_t otherSeed) {
  const RunTrace first = Play(seed, start, frames);
  const RunTrace again = Play(seed, start, frames);
  const int drift = again.FirstDifference(first);
  // The streamed message is evaluated only when the check fails, so the two replays in
  // ExplainDrift cost nothing in a passing test.
  EXPECT_EQ(drift, -1) << "the second run on seed " << seed << " drifted at this frame:"
                       << (drift >= 0 ? ExplainDrift(seed, start, drift) : "");
  const RunTrace other = Play(otherSeed, start, frames);
  EXPECT_NE(other.FirstDifference(first), -1) << "seeds " << seed << " and " << otherSeed
                                              << " played alike: the digest sees too little";
}

}  // namespace fs::test
