/*
 * Joins a component to the animation system while it is enabled, and passes what its clips produce
 * to bound handlers. Custom property values leave through ApplyPose and queued event names through
 * DispatchEvents, both matched by exact name.
 */
#include "platform/animation/ClipPlayer.h"

#include <algorithm>

#include "platform/animation/AnimationSystem.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

namespace fs {

void ClipPlayer::BindEvent(std::string function, std::function<void()> handler) {
  // `owned` is false because an empty `owner` would otherwise read as a destroyed one and the
  // handler would be skipped.
  handlers_.push_back({std::move(function), std::move(handler), {}, false});
}

void ClipPlayer::BindEvent(std::string function, const Component& owner, std::function<void()> handler) {
  handlers_.push_back({std::move(function), std::move(handler), Ref<const Component>(&owner), true});
}

void ClipPlayer::SetPropertyHandler(std::string property, std::function<void(Transform&, glm::vec3)> setter) {
  properties_[std::move(property)] = std::move(setter);
}

void ClipPlayer::OnEnable() {
  if (auto* system = Runtime::Get().GetSystem<AnimationSystem>()) system->Add(*this);
}

void ClipPlayer::OnDisable() {
  if (auto* system = Runtime::Get().GetSystem<AnimationSystem>()) system->Remove(*this);
}

void ClipPlayer::ApplyPose() {
  pose_.Apply([this](Transform& target, const std::string& property, glm::vec3 value) {
    auto it = properties_.find(property);
    if (it != properties_.end()) it->second(target, value);
  });
}

void ClipPlayer::DispatchEvents() {
  if (queued_.empty()) return;
  // Emptying the queue first means an event queued by a handler waits for the next dispatch.
  const auto events = std::exchange(queued_, {});
  for (const std::string& function : events) {
    bool bound = false;
    // Index loop over a count taken first: a handler may bind more handlers.
    const size_t count = handlers_.size();
    for (size_t i = 0; i < count; ++i) {
      if (handlers_[i].function != function) continue;
      bound = true;
      // A handler with a destroyed owner still counts as bound, so its event is not logged as
      // unhandled.
      if (handlers_[i].owned && !handlers_[i].owner) continue;
      // The copy keeps the running function alive if it binds another handler and `handlers_`
      // reallocates.
      const auto call = handlers_[i].call;
      call();
    }
    if (bound) continue;
    if (std::find(reportedUnbound_.begin(), reportedUnbound_.end(), function) == reportedUnbound_.end()) {
      Log::Tracef("clip event {} on {} has no handler", function, name());
      reportedUnbound_.push_back(function);
    }
  }
}

}  // namespace fs
