// The clip reader fed any bytes as a clip file: it opens the file (or gives it up as a clip
// of no length), decodes every picture and all the sound it can, and ends, without a crash, a
// hang or a leak. Pictures it gives have the size it reported.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

#include "platform/video/VideoDecoder.h"
#include "support/Check.h"
#include "support/ScratchFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto file = fs::fuzz::WriteBytes(fs::fuzz::ScratchDirectory() / "clip.webm", data, size);
  fs::VideoDecoder decoder(file, {true, true});
  fs::VideoPicture picture;
  std::vector<float> sound(4096);
  // A clip is at most the reader's length cap; a few seconds of wall time is plenty for a
  // fuzzer-sized input, and more means the reader hangs.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!decoder.drained()) {
    FUZZ_CHECK(std::chrono::steady_clock::now() < give_up);
    const bool took = decoder.TakePicture(1e9, picture);
    if (took) {
      const fs::ClipInfo info = decoder.info();
      FUZZ_CHECK(picture.width == info.width && picture.height == info.height);
      FUZZ_CHECK(picture.rgba.size() == static_cast<size_t>(picture.width) * picture.height * 4);
    }
    if (!took && decoder.ReadSound(sound) == 0) std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  const fs::ClipInfo info = decoder.info();
  FUZZ_CHECK(info.length >= 0 && info.length <= fs::VideoDecoder::kMaxSeconds);
  FUZZ_CHECK(info.width <= fs::VideoDecoder::kMaxWidth && info.height <= fs::VideoDecoder::kMaxHeight);
  return 0;
}
