/*
 * Turns scene requests into swaps at the end of the frame. The load and unload calls check a
 * request and queue it; `EndOfFrame` then works through immediate loads, background loads and
 * unloads, in that order. `Build` runs the registered builder and leaves the scene staged,
 * `Activate` makes it live and wakes its objects, and `Unload` marks a scene whose memory is
 * released after the runtime has flushed its destroys.
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>

#include "platform/data/Strings.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

namespace fs {

std::vector<SceneObject*> Scene::RootObjects() const {
  std::vector<SceneObject*> out;
  for (const auto& o : Runtime::Get().objects()) {
    if (&o->scene() == this && !o->transform().parent() && !o->isDestroying()) out.push_back(o.get());
  }
  return out;
}

SceneManager::SceneManager(Runtime& runtime) : runtime_(runtime) {
  // A build index of -1 keeps both holder scenes out of `GetSceneByName`, so they cannot be
  // unloaded by name.
  scenes_.push_back(std::unique_ptr<Scene>(new Scene("DontDestroyOnLoad", -1, nextSceneId_++)));
  kept_ = scenes_.back().get();
  kept_->state_ = Scene::State::Live;
  // Objects made before the first load have a home too.
  scenes_.push_back(std::unique_ptr<Scene>(new Scene("", -1, nextSceneId_++)));
  active_ = scenes_.back().get();
  active_->state_ = Scene::State::Live;
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, SceneBuilder builder) {
  // The first registration wins, ignoring letter case: after "Menu", registering "menu" changes
  // nothing, and existing indices stay put.
  if (BuildIndexOf(name) >= 0) {
    Log::Tracef("scenes: {} is already in the build list", name);
    return;
  }
  entries_.push_back({std::move(name), std::move(builder)});
}

int SceneManager::BuildIndexOf(std::string_view name) const {
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (EqualsIgnoringCase(entries_[i].name, name)) return static_cast<int>(i);
  }
  return -1;
}

// `at` throws for an index out of range, including -1, which converts to a huge unsigned value.
const std::string& SceneManager::NameAt(int buildIndex) const { return entries_.at(buildIndex).name; }

bool SceneManager::LoadScene(std::string_view name, LoadMode mode) {
  const int index = BuildIndexOf(name);
  if (index < 0) {
    Log::Tracef("scenes: no scene named {} in the build list", name);
    return false;
  }
  return LoadScene(index, mode);
}

bool SceneManager::LoadScene(int buildIndex, LoadMode mode) {
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
    Log::Tracef("scenes: build index {} is out of range", buildIndex);
    return false;
  }
  // Requests pile up rather than replace each other: two single loads in one frame are both built
  // and activated in order, and the second stays active.
  pendingLoads_.push_back({buildIndex, mode});
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadMode mode) {
  const int index = BuildIndexOf(name);
  if (index < 0) {
    Log::Tracef("scenes: no scene named {} in the build list", name);
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName_ = entries_[index].name;
  op->buildIndex_ = index;
  op->mode_ = mode;
  // The manager holds its own reference, so a caller that drops the returned operation does not
  // cancel the load.
  asyncLoads_.push_back(op);
  return op;
}

bool SceneManager::UnloadScene(std::string_view name) {
  Scene* scene = GetSceneByName(name);
  if (!scene || scene == active_ || scene == kept_) {
    Log::Tracef("scenes: {} is not an additively loaded scene", name);
    return false;
  }
  pendingUnloads_.push_back(scene);
  return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
  for (const auto& s : scenes_) {
    if (s->state_ == Scene::State::Live && s->buildIndex_ >= 0 && EqualsIgnoringCase(s->name_, name)) return s.get();
  }
  return nullptr;
}

Scene* SceneManager::Build(int buildIndex) {
  scenes_.push_back(std::unique_ptr<Scene>(new Scene(entries_[buildIndex].name, buildIndex, nextSceneId_++)));
  Scene* scene = scenes_.back().get();
  // While `building_` is set, `TargetScene` sends new objects to this scene. The previous value is
  // put back on both the normal and the throwing path.
  Scene* outer = building_;
  building_ = scene;
  try {
    entries_[buildIndex].builder(*scene);
  } catch (...) {
    building_ = outer;
    throw;  // a scene that cannot be built stops the program with its reason
  }
  building_ = outer;
  scene->state_ = Scene::State::Staged;
  // `building_` is already restored, so an object a system creates in this hook goes to the outer
  // target, not to the scene just built.
  for (auto& s : runtime_.systems()) s->OnSceneBuilt(*scene);
  return scene;
}

void SceneManager::Unload(Scene* scene) {
  scene->state_ = Scene::State::Unloading;
  for (auto& s : runtime_.systems()) s->OnSceneUnloading(*scene);
  runtime_.DestroyScene(*scene);
}

void SceneManager::Activate(Scene* scene, LoadMode mode) {
  if (mode == LoadMode::Single) {
    for (const auto& s : scenes_) {
      // Staged scenes are not live, so a background load waiting for activation survives another
      // scene's single load.
      if (s.get() != scene && s.get() != kept_ && s->state_ == Scene::State::Live) Unload(s.get());
    }
    // The new scene is the target before the old one's OnDestroy calls run, so anything they
    // create lands in a scene that stays.
    active_ = scene;
    runtime_.FlushDestroys();
    // Scenes are freed after the flush because objects being torn down still refer to their scene.
    std::erase_if(scenes_, [](const auto& s) { return s->state_ == Scene::State::Unloading; });
    runtime_.time().sceneLoadTime = runtime_.time().scaledTime;
  }
  // An additive load arrives here with `active_` unchanged, so later objects still go to the
  // earlier active scene. The state turns live before waking, so woken code already sees the scene
  // as loaded.
  scene->state_ = Scene::State::Live;
  history_.push_back(scene->name_);
  Log::Tracef("scenes: {} is active", scene->name_);
  runtime_.WakePending();
}

void SceneManager::EndOfFrame() {
  // Taking the queue first means a load requested by code that runs during a swap waits for the
  // next frame instead of changing the vector being iterated.
  auto loads = std::move(pendingLoads_);
  pendingLoads_.clear();
  for (const Pending& p : loads) Activate(Build(p.buildIndex), p.mode);

  // Waking code may start another background load and reallocate `asyncLoads_`, hence the index
  // and the copied pointer instead of iterators or references.
  for (size_t i = 0; i < asyncLoads_.size(); ++i) {
    auto op = asyncLoads_[i];
    if (!op->staged_) {
      ++op->framesLoaded_;
      // With six frames, the third gives 0.9 * 3 / 6 = 0.45.
      op->progress_ = 0.9f * static_cast<float>(op->framesLoaded_) / kAsyncLoadFrames;
      if (op->framesLoaded_ >= kAsyncLoadFrames) {
        // Assigned outright so that the held value is exactly 0.9f, whatever the division rounds
        // to.
        op->progress_ = 0.9f;
        // The whole builder runs in this one call; the earlier frames just count.
        op->staged_ = Build(op->buildIndex_);
      }
      continue;  // a scene finishing its build this frame swaps in on a later one
    }
    if (op->allowSceneActivation) {
      Activate(op->staged_, op->mode_);
      // Set after the swap, so code woken by it still reads 0.9 and not done.
      op->progress_ = 1.0f;
      op->done_ = true;
    }
  }
  std::erase_if(asyncLoads_, [](const auto& op) { return op->done_; });

  auto unloads = std::move(pendingUnloads_);
  pendingUnloads_.clear();
  for (Scene* s : unloads) {
    // A single load above may already have freed this scene, so the pointer is compared by address
    // before it is used.
    if (std::none_of(scenes_.begin(), scenes_.end(), [s](const auto& p) { return p.get() == s; })) continue;
    Unload(s);
  }
  if (!unloads.empty()) {
    runtime_.FlushDestroys();
    std::erase_if(scenes_, [](const auto& s) { return s->state_ == Scene::State::Unloading; });
  }
}

}  // namespace fs
