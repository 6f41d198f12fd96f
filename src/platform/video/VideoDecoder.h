#pragma once
// Reads a clip file (WebM: VP9 pictures, Opus or Vorbis sound) on a worker thread of its own.
//
// The worker opens the file, then decodes ahead into a small bounded queue of RGBA pictures
// (`kQueuedPictures`) and a sound buffer of stereo float frames at 44.1 kHz (at most
// `kBufferedSoundSeconds` ahead); it sleeps while both are full, so a clip costs a few
// pictures of memory however long it is. The main thread only takes what is ready and never
// waits on the worker.
//
// The file is outside input: only the Matroska/WebM demuxer and the VP8, VP9, Opus and Vorbis
// decoders are allowed, pictures larger than `kMaxWidth` x `kMaxHeight` or clips longer than
// `kMaxSeconds` are refused, and every library call's result is checked. A file that cannot
// be opened is a clip of zero length, with one line in the debug log; a file that breaks off
// part-way ends where its readable data ends.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace fs {

/// What the file says of itself; all zero until the worker has opened it, and for good when
/// it could not.
struct ClipInfo {
  int width = 0;   // pixels
  int height = 0;  // pixels
  double frameRate = 0;  // pictures per second
  double length = 0;     // seconds
  bool hasSound = false;
  /// Pictures in a clip of this length at this rate.
  int64_t expectedFrames() const;
};

/// One decoded picture: RGBA rows top to bottom, `width * 4` bytes each.
struct VideoPicture {
  double time = 0;  // seconds from the clip's start
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

class VideoDecoder {
 public:
  static constexpr int kQueuedPictures = 4;
  static constexpr double kBufferedSoundSeconds = 1.0;
  static constexpr int kMaxWidth = 3840;
  static constexpr int kMaxHeight = 2160;
  static constexpr double kMaxSeconds = 15 * 60;

  struct Options {
    bool pictures = true;  // decode pictures (off: they are skipped unread)
    bool sound = true;     // decode the sound track
  };

  /// Starts the worker on `file`; returns at once.
  VideoDecoder(std::filesystem::path file, Options options);
  /// Stops and joins the worker.
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  /// True once the worker has opened the file or given up on it.
  bool ready() const;
  /// True when the file could not be opened as a clip (then `info()` stays all zero).
  bool failed() const;
  ClipInfo info() const;

  /// Takes every queued picture due by `clipSeconds`; `out` gets the latest of them (its old
  /// buffer is reused for later pictures). False, with `out` untouched, when none was due.
  bool TakePicture(double clipSeconds, VideoPicture& out);
  /// Fills `stereo` with the next frames of the sound track; frames not decoded yet are
  /// silence. Returns the frames that were real sound.
  size_t ReadSound(std::span<float> stereo);
  /// Drops `frames` frames of the sound track (those already decoded, at most).
  void SkipSound(size_t frames);
  /// Seconds into the clip of the next sound frame `ReadSound` would give.
  double soundPosition() const;

  /// Goes back to the first picture and sound frame, dropping everything queued.
  void Restart();
  /// True when the worker reached the end of the readable data and everything it decoded
  /// has been taken: nothing more will come.
  bool drained() const;
  /// Time of the last picture the worker decoded (or the end of its sound), seconds.
  double lastDecodedTime() const;

 private:
  struct Shared;
  std::unique_ptr<Shared> shared_;
};

}  // namespace fs
