/*
 * Films a cinematic by running the runtime one fixed step per picture and handing each picture,
 * then its slice of the mixed sound, to a video encoder. The script, renderer, encoder and scene
 * are checked in that order before the first frame runs, so a wrong clip name costs no drawing. A
 * failure at any checked step ends the run with status 2.
 */
#include "app/ClipRenderer.h"

#include <cmath>
#include <cstdio>

#include "platform/audio/AudioClip.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/video/VideoEncoder.h"
#include "scenes/Cinematics.h"

namespace fs {

int RenderClip(Runtime& runtime, const AppOptions& options) {
  auto fail = [](const std::string& why) {
    std::fprintf(stderr, "fieldstrike: --render-clip: %s\n", why.c_str());
    return 2;
  };
  const CinematicScript* script = FindCinematic(options.renderClip);
  if (!script) return fail("no clip named '" + options.renderClip + "'");
  Renderer* renderer = runtime.GetSystem<Renderer>();
  if (!renderer) return fail("needs a window (run it under xvfb-run on a machine without a display)");
  VideoEncoder::Settings settings;
  settings.width = kClipWidth;
  settings.height = kClipHeight;
  settings.frameRate = kClipFrameRate;
  std::string error;
  auto encoder = VideoEncoder::Create(options.renderClipFile, settings, error);
  if (!encoder) return fail(error);
  if (!runtime.scenes().LoadScene(CinematicSceneName(*script))) return fail("the clip's scene is not registered");

  // The scene swaps in at the end of the first frame; filming starts with the next one, at
  // the clip's time 0 (the director runs on the time since the scene loaded).
  const double step = 1.0 / kClipFrameRate;
  runtime.Frame(step);
  const std::vector<float> sound = MixCinematicSound(*script);
  const int64_t frames = std::llround(script->length * kClipFrameRate);
  // Floats of sound per picture, two for each sample period. The division is in whole numbers, so
  // sound keeps step with the pictures while the sample rate is a multiple of kClipFrameRate:
  // 48000 would give 48000 / 30 * 2 = 3200.
  const size_t perFrame = AudioClip::kSampleRate / kClipFrameRate * 2;
  for (int64_t i = 0; i < frames; ++i) {
    runtime.Frame(i == 0 ? 0.0 : step);
    if (!encoder->AddPicture(renderer->lastFrame())) return fail("a picture could not be encoded");
    const size_t at = static_cast<size_t>(i) * perFrame;
    if (at < sound.size()) {
      // The last slice may be short. Pictures after the end of the sound go in without any.
      const size_t n = std::min(perFrame, sound.size() - at);
      if (!encoder->AddSound(std::span<const float>(sound).subspan(at, n))) return fail("the sound could not be encoded");
    }
  }
  if (!encoder->Finish(error)) return fail(error);
  std::printf("%s: %lld frames, %.1f s\n", options.renderClipFile.c_str(), static_cast<long long>(frames),
              script->length);
  return 0;
}

}  // namespace fs
