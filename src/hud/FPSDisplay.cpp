/*
 * Sums a rate per frame and writes their mean when the interval runs out, then starts the sums
 * afresh.
 */
#include "hud/FPSDisplay.h"

#include <fmt/format.h>

#include "platform/object/SceneObject.h"
#include "platform/object/Transform.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

namespace fs {
namespace {

const glm::vec4 kRed{1, 0, 0, 1};
const glm::vec4 kYellow{1, 0.92156863f, 0.015686275f, 1};
const glm::vec4 kGreen{0, 1, 0, 1};

}  // namespace

void FPSDisplay::Awake() {
  if (instance && instance.get() != this) {
    // A later copy removes its whole object and leaves the first one registered.
    Destroy(gameObject());
    return;
  }
  instance = this;
  if (!transform().parent()) KeepAcrossScenes(gameObject());
}

void FPSDisplay::Start() {
  if (!fpsText) {
    // Update writes to the text unchecked, so it must not run without one.
    SetEnabled(false);
    return;
  }
  timeleft = updateInterval;
}

void FPSDisplay::Update() {
  const float delta = Time::DeltaTime();
  timeleft -= delta;
  // The delta is scaled game time, so the time scale cancels out: at half speed, 0.5 / 0.01 gives
  // 50 real frames a second.
  if (delta > 0) accum += Time::TimeScale() / delta;
  ++frames;
  if (timeleft > 0) return;
  const float fps = accum / static_cast<float>(frames);
  fpsText->text = fmt::format("{:.2f} FPS", fps);
  fpsText->color = fps < 10 ? kRed : fps < 30 ? kYellow : kGreen;
  accum = 0;
  frames = 0;
  timeleft = updateInterval;
}

}  // namespace fs
