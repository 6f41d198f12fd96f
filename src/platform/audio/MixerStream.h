#pragma once
// Sound that is not a clip: a source the mixer asks for the next frames each time it mixes
// (a video's sound track, decoded as it plays).
#include <span>

namespace fs {

class MixerStream {
 public:
  virtual ~MixerStream() = default;
  /// Adds the next `stereo.size() / 2` frames (interleaved left, right, 44.1 kHz) into
  /// `stereo`, which holds the sum of the streams before it. Called on the thread that mixes.
  virtual void AddInto(std::span<float> stereo) = 0;
};

}  // namespace fs
