#pragma once
// Writes a clip file: WebM with VP9 pictures and Opus sound, the format `VideoDecoder` reads.
// The clip renderer feeds it the frames it draws and the sound track it mixes.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "platform/render/Png.h"

namespace fs {

class VideoEncoder {
 public:
  struct Settings {
    int width = 640;   // pixels, even
    int height = 360;  // pixels, even
    int frameRate = 30;
    int pictureBitRate = 400'000;  // bits per second
    int soundBitRate = 48'000;     // bits per second
  };

  /// Opens `file` for writing; nullptr with one line in `error` when it cannot be.
  static std::unique_ptr<VideoEncoder> Create(const std::filesystem::path& file, const Settings& settings,
                                              std::string& error);
  ~VideoEncoder();
  VideoEncoder(const VideoEncoder&) = delete;
  VideoEncoder& operator=(const VideoEncoder&) = delete;

  /// Adds the next picture; one of another size is scaled to the clip's. False on failure.
  bool AddPicture(const RgbaImage& picture);
  /// Adds sound: interleaved stereo float frames at 44.1 kHz. False on failure.
  bool AddSound(std::span<const float> stereo);
  /// Writes what is buffered and closes the file. False, with `error`, on failure.
  bool Finish(std::string& error);

 private:
  struct State;
  explicit VideoEncoder(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace fs
