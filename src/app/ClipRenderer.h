#pragma once
// `--render-clip NAME FILE`: films one story cinematic frame by frame on a fixed clock in a
// hidden window and writes it, with its sound track, as the clip file the game plays.
#include "app/CommandLine.h"

namespace fs {

class Runtime;

/// Picture size and rate of the story clips: small enough to ship in the repository, sharp
/// enough for the phone screens they were made for.
inline constexpr int kClipWidth = 640;
inline constexpr int kClipHeight = 360;
inline constexpr int kClipFrameRate = 30;

/// Renders `options.renderClip` into `options.renderClipFile` with `runtime` (its facilities
/// installed, a window among them, scenes registered). Returns the exit status: 0, or 2 with
/// one line on stderr.
int RenderClip(Runtime& runtime, const AppOptions& options);

}  // namespace fs
