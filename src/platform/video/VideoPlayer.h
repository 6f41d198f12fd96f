#pragma once
// Plays a clip file on a UI image: its pictures at the clip's own rate against real time
// (the runtime's unscaled delta, so a frozen game does not hold a video), its sound track
// through the mixer, kept within a quarter of a picture of the pictures.
//
// Each frame `Update` advances the clip's clock, takes the picture due from the decoder's
// queue and copies it into the texture the image shows; nothing waits on the decoder, so a
// slow disk or a broken file costs a frame nothing. A clip that cannot be read behaves as a
// clip of zero length (it ends in the frame it starts, after one line in the debug log); one
// that breaks off part-way plays what it has and ends after its last picture.
//
// Without a window (headless runs, tests) the clip is only opened for its length and runs on
// the same clock with nothing decoded, unless `decoding` says otherwise.
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/MixerStream.h"
#include "platform/event/Event.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/video/VideoDecoder.h"
#include "platform/video/VideoTexture.h"

namespace fs {

class Image;

class VideoPlayer final : public Behaviour, public MixerStream {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  /// The clip `Play` opens; changing it while playing takes effect at the next `Play`.
  std::filesystem::path clip;
  /// At its end the clip starts again instead of stopping.
  bool isLooping = false;
  /// Linear gain of the sound track, 0..1.
  float volume = 1;
  /// Where the pictures show; the image's colour tints them.
  Ref<Image> targetImage;
  /// What is decoded; empty: pictures and sound when a renderer exists, neither otherwise.
  std::optional<VideoDecoder::Options> decoding;
  /// Invoked once when a clip that does not loop reaches its end (or could not be read).
  Event<> loopPointReached;

  /// Plays `clip` from its start, or resumes a paused clip.
  void Play();
  /// Holds the picture and the clock; `Play` resumes.
  void Pause();
  /// Ends playback and lets the file go; the image keeps no picture.
  void Stop();

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return playing_ && paused_; }
  /// Seconds; 0 until the file has been opened, and for a clip that cannot be read.
  double length() const;
  /// Seconds into the clip.
  double time() const { return clock_; }
  /// Pictures shown since the clip (re)started.
  int64_t framesShown() const { return framesShown_; }
  /// The sound track's lead over the pictures in the last mix, seconds (negative: behind).
  double soundDrift() const { return soundDrift_; }
  /// The decoder of the clip playing, or nullptr.
  const VideoDecoder* decoder() const { return decoder_.get(); }

  void Update() override;
  void OnDisable() override;
  void AddInto(std::span<float> stereo) override;

 private:
  void ShowPicture();
  bool AtEnd() const;
  void Detach();

  std::unique_ptr<VideoDecoder> decoder_;
  VideoTexture texture_;
  VideoPicture picture_;
  std::vector<float> sound_;
  bool decodesSound_ = false;
  bool decodesPictures_ = false;
  bool uploads_ = false;  // a renderer (and its GL context) is there to take the pictures
  bool playing_ = false;
  bool paused_ = false;
  bool streaming_ = false;  // added to the mixer
  double clock_ = 0;
  int64_t framesShown_ = 0;
  double soundDrift_ = 0;
};

}  // namespace fs
