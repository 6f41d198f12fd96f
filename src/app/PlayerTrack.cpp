#include "app/PlayerTrack.h"

#include <algorithm>
#include <cmath>

#include "platform/object/Transform.h"
#include "platform/runtime/Runtime.h"
#include "player/kit/FPSPlayer.h"

namespace fs {
namespace {

// A scene's objects are live from the frame after it is swapped in; the player is looked for
// over its first few frames only, so a menu costs no search once it has settled.
constexpr int kSearchFrames = 5;

}  // namespace

void PlayerTrack::Find() {
  --searchesLeft_;
  const FPSPlayer* player = FindObjectOfType<FPSPlayer>();
  SceneObject* camera = player ? FindWithTag("MainCamera") : nullptr;
  if (!camera) return;
  body_ = &player->transform();
  view_ = &camera->transform();
  searchesLeft_ = 0;
}

void PlayerTrack::Render() {
  const size_t visit = runtime_.scenes().history().size();
  if (visit != visit_) {
    visit_ = visit;
    searchesLeft_ = kSearchFrames;
    body_.Reset();
    view_.Reset();
    followed_ = false;
  }
  if (!view_ && searchesLeft_ > 0) Find();
  if (!view_ || !body_) {
    followed_ = false;
    return;
  }
  const glm::vec3 forward = view_->forward();
  PlayerSample sample = last_.value_or(PlayerSample{});
  sample.position = body_->position();
  sample.yaw = glm::degrees(std::atan2(forward.x, forward.z));
  sample.pitch = glm::degrees(std::asin(std::clamp(forward.y, -1.0f, 1.0f)));
  // A new view (another mission) starts from its own heading: the jump to it is no turn.
  if (followed_) sample.turned += std::fabs(std::remainder(sample.yaw - last_->yaw, 360.0f));
  followed_ = true;
  last_ = sample;
}

}  // namespace fs
