/*
 * Tests the active rider against the next gate each frame; passed_ is both the count of gates
 * behind and the index of the next, so NextGate and Light both follow it.
 */
#include "vehicles/CheckpointCourse.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/object/SceneObject.h"

namespace fs {

void CheckpointCourse::Awake() { instance = Ref<CheckpointCourse>(this); }

void CheckpointCourse::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void CheckpointCourse::Start() { Light(); }

SceneObject* CheckpointCourse::NextGate() const {
  return passed_ < Total() ? gates[static_cast<size_t>(passed_)].get() : nullptr;
}

void CheckpointCourse::Light() {
  for (size_t i = 0; i < gates.size(); ++i) {
    if (gates[i]) gates[i]->SetActive(static_cast<int>(i) == passed_);
  }
}

void CheckpointCourse::Update() {
  SceneObject* gate = NextGate();
  if (!gate) return;
  const SceneObject* rider = nullptr;
  for (const Ref<SceneObject>& r : riders) {
    if (r && r->activeInHierarchy()) {
      rider = r.get();
      break;
    }
  }
  if (!rider) return;
  const glm::vec3 d = rider->transform().position() - gate->transform().position();
  // Height is ignored: offsets of 4 and 5 metres give 6.4 and pass a radius of 7, while 5 and 5
  // give 7.07 and do not.
  if (glm::length(glm::vec2(d.x, d.z)) > passRadius) return;
  AudioSource::PlayClipAtPoint(SoundBank::Get("objective"), gate->transform().position());
  const int index = passed_++;
  // Runs before the event, so listeners find the next gate already lit.
  Light();
  onPassed.Invoke(index);
}

}  // namespace fs
