#pragma once
// The runtime: owns the scene objects, the clock, the routines, the scenes, the preferences
// and the facilities (systems), and runs one frame at a time.
//
// One frame:
//   1. input is polled (systems' PollInput);
//   2. fixed steps, 0.02 s of scaled time each, as many as the scaled time owes and none while
//      the time scale is 0: FixedUpdate of every enabled, started behaviour, then the systems'
//      FixedStep (the physics step and its trigger and collision callbacks);
//   3. Start of behaviours that have not started, then Update of every enabled behaviour;
//   4. delayed calls, then routines whose wait is over, resume;
//   5. systems' Animate (clip events fire here), then LateUpdate;
//   6. render (systems' Render: scene, then UI);
//   7. end of frame: deferred destroys (torn down in the order they were asked for, each tree
//      parents first), scene loads, swaps and unloads.
// Behaviours run in creation order within each step. Objects created while a step iterates
// are not visited by it; destroys are deferred to step 7, so iteration never sees freed memory.
//
// Waking: objects made by a scene builder wake (Awake, then OnEnable, per behaviour in creation
// order) when the scene is swapped in; objects made by `Instantiate` wake before it returns;
// other objects wake when the code that made them returns to the runtime. An inactive object
// wakes when it is first activated.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/object/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/runtime/System.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

namespace fs {

struct RuntimeOptions {
  /// Where the preferences and the debug log live; created when missing.
  std::filesystem::path dataDirectory;
  uint32_t seed = 1;
  bool logToFile = true;
};

/// Builds an object tree and returns its root. Prefabs are plain functions of this shape.
using Prefab = std::function<SceneObject&()>;

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// The live runtime; there is one at a time.
  static Runtime& Get();
  static bool Exists();

  /// Runs one frame that took `realDeltaSeconds` of real time.
  void Frame(double realDeltaSeconds);

  TimeState& time() { return time_; }
  RoutineScheduler& routines() { return *routines_; }
  SceneManager& scenes() { return *scenes_; }
  PrefsStore& prefs() { return *prefs_; }
  const RuntimeOptions& options() const { return options_; }
  /// Asks the main loop to end after this frame (the device's quit).
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  /// Adds a facility; the runtime steps it and owns it. One of each type.
  template <class S>
  S& AddSystem(std::unique_ptr<S> system) {
    S& ref = *system;
    systems_.push_back(std::move(system));
    systemsByType_[std::type_index(typeid(S))] = &ref;
    return ref;
  }
  /// The facility of a type, or nullptr when this runtime has none (e.g. no renderer).
  template <class S>
  S* GetSystem() const {
    auto it = systemsByType_.find(std::type_index(typeid(S)));
    return it == systemsByType_.end() ? nullptr : static_cast<S*>(it->second);
  }
  const std::vector<std::unique_ptr<System>>& systems() const { return systems_; }

  // Objects (the free functions below are the usual way in).
  SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
  SceneObject& Instantiate(const Prefab& prefab, glm::vec3 position, glm::quat rotation,
                           Transform* parent = nullptr);
  void Destroy(SceneObject& object, float delaySeconds = 0);
  void Destroy(Component& component);
  void KeepAcrossScenes(SceneObject& object);
  /// Wakes objects made since the last call (see "Waking" above).
  void WakePending();
  size_t objectCount() const { return objects_.size(); }
  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

 private:
  friend class SceneObject;
  friend class Behaviour;
  friend class SceneManager;

  void RegisterBehaviour(Behaviour& b);
  void Wake(Behaviour& b);
  void RunEnable(Behaviour& b);
  void RunDisable(Behaviour& b);
  void FlushDestroys();
  void TearDown(Behaviour& b);
  void DestroyScene(Scene& scene);
  void CollectTree(SceneObject& root, std::vector<SceneObject*>& out);
  void RunFixedStep();
  bool Awakeable(const Behaviour& b) const;
  template <class Filter, class F>
  void ForEachBehaviour(Filter&& filter, F&& f);

  RuntimeOptions options_;
  bool quitRequested_ = false;
  TimeState time_;
  std::unique_ptr<PrefsStore> prefs_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<std::unique_ptr<System>> systems_;
  std::unordered_map<std::type_index, System*> systemsByType_;

  std::vector<std::unique_ptr<SceneObject>> objects_;
  // Behaviours in creation order, with the two flags every pass tests kept beside the pointer
  // so a pass reads one contiguous array instead of chasing each behaviour and its object.
  struct BehaviourSlot {
    Behaviour* behaviour;  // null once destroyed, until the end of the frame
    bool running;          // OnEnable ran and OnDisable has not (active, enabled and awake)
    bool started;
  };
  std::vector<BehaviourSlot> behaviours_;
  bool compactBehaviours_ = false;
  std::vector<Ref<Behaviour>> pendingWake_;
  /// Size of `pendingWake_` after its last scan: a larger one means new behaviours to try.
  size_t wakeScanned_ = 0;
  bool waking_ = false;
  struct TimedDestroy {
    Ref<SceneObject> object;
    double at;
  };
  std::vector<TimedDestroy> timedDestroys_;
  std::vector<Ref<SceneObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
};

// The calls game code uses.
SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
SceneObject& Instantiate(const Prefab& prefab, glm::vec3 position = {0, 0, 0},
                         glm::quat rotation = {1, 0, 0, 0}, Transform* parent = nullptr);
/// Destroys the object and its children at the end of the frame, or after `delaySeconds` of
/// scaled time.
void Destroy(SceneObject& object, float delaySeconds = 0);
void Destroy(Component& component);
/// Moves a root object out of its scene so scene swaps do not destroy it.
void KeepAcrossScenes(SceneObject& object);
/// The first active object with this name, or nullptr.
SceneObject* FindObject(std::string_view name);
/// The first active object with this tag, or nullptr.
SceneObject* FindWithTag(std::string_view tag);
std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);

/// True for an object that lookups may return: not being destroyed, in a scene that is live
/// (not one still building or staged by a background load), and active unless asked otherwise.
bool IsFindable(const SceneObject& object, bool includeInactive);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  for (const auto& o : Runtime::Get().objects()) {
    if (!IsFindable(*o, includeInactive)) continue;
    if (auto* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  for (const auto& o : Runtime::Get().objects()) {
    if (!IsFindable(*o, includeInactive)) continue;
    for (auto* t : o->GetComponents<T>()) out.push_back(t);
  }
  return out;
}

}  // namespace fs
