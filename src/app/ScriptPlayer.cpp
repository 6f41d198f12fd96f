/*
 * Carries out a script's steps as the game clock reaches them. PollInput picks the steps that are
 * due and Run hands each to the device feed, the UI or the screenshot writer. Steps that report a
 * failure go through Fail, which records it without stopping the replay. `next_` moves forward
 * only, so no step is run twice.
 */
#include "app/ScriptPlayer.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/input/DeviceFeed.h"
#include "platform/log/Log.h"
#include "platform/render/Png.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UiSystem.h"

namespace fs {

// The input system, and the renderer if there is to be one, must already be in the runtime.
// `script` has been moved from by the time the body runs, so the body reads `script_`.
ScriptPlayer::ScriptPlayer(Runtime& runtime, InputScript script, glm::vec2 windowPixels)
    : runtime_(runtime), script_(std::move(script)) {
  auto* input = runtime.GetSystem<InputSystem>();
  if (!input) throw std::runtime_error("--script needs the input facility");
  Renderer* renderer = runtime.GetSystem<Renderer>();
  feed_ = MakeDeviceFeed(*input, renderer ? &renderer->window() : nullptr, windowPixels);
  // The `shot` step reads the last frame back from the renderer, so it is asked to keep one only
  // for scripts that take shots.
  if (renderer && script_.HasShots()) renderer->SetKeepLastFrame(true);
}

// Defined here because the header only forward-declares DeviceFeed, and the unique_ptr needs the
// full type to delete it.
ScriptPlayer::~ScriptPlayer() = default;

void ScriptPlayer::PollInput() {
  const double now = runtime_.time().unscaledTime;
  // The small margin absorbs rounding in the summed frame times: a step at 0.5 still runs when the
  // clock reads 0.49999999999. The loop stops at the first step not yet due, which relies on the
  // steps being in time order.
  while (next_ < script_.steps.size() && script_.steps[next_].seconds <= now + 1e-9) {
    // The index moves on before the step runs, so a step that throws is not tried again.
    Run(script_.steps[next_++]);
  }
}

void ScriptPlayer::Fail(const ScriptStep& step, const std::string& what) {
  // Escaping comes after formatting, so it covers the file name as well as the text quoted from
  // the script.
  const std::string message = EscapeControlCharacters(fmt::format("{}:{}: {}", script_.file, step.line, what));
  std::fprintf(stderr, "fieldstrike: %s\n", message.c_str());
  Log::Tracef("script: {}", message);
  failed_ = true;
}

void ScriptPlayer::Run(const ScriptStep& step) {
  using K = ScriptStep::Kind;
  switch (step.kind) {
    case K::Key: feed_->Key(step.key, step.down); break;
    case K::MouseMove: feed_->MouseMove(step.point); break;
    case K::MouseButton: feed_->MouseButton(step.mouseButton, step.down); break;
    case K::Wheel: feed_->Wheel(step.value); break;
    case K::PadAttach: {
      std::string error;
      if (!feed_->AttachPad(error)) Fail(step, "no game pad could be attached: " + error);
      break;
    }
    case K::PadButton: feed_->PadButton(step.padButton, step.down); break;
    case K::PadAxis: feed_->PadAxis(step.padAxis, step.value); break;
    case K::PadGyro: feed_->PadGyro(step.rate); break;
    case K::Touch: feed_->Touch(step.fingerId, step.point, step.touch); break;
    case K::Press: {
      auto* ui = runtime_.GetSystem<UiSystem>();
      if (!ui || !ui->PressButton(step.text)) Fail(step, fmt::format("no button '{}' could be pressed", step.text));
      break;
    }
    case K::Shot: {
      const Renderer* renderer = runtime_.GetSystem<Renderer>();
      if (!renderer) {
        Fail(step, "a screenshot needs a window");
        break;
      }
      const std::filesystem::path folder = runtime_.options().dataDirectory / kScriptShotFolder;
      std::error_code ignored;
      std::filesystem::create_directories(folder, ignored);  // a failure shows when the shot is written
      std::string error;
      if (!WriteNewPng(folder, step.text, renderer->lastFrame(), error)) Fail(step, error);
      break;
    }
  }
}

}  // namespace fs
