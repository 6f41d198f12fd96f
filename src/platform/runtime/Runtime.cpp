#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <unordered_set>

#include "platform/log/Log.h"
#include "platform/random/Random.h"

namespace fs {
namespace {
Runtime* current = nullptr;
}  // namespace

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)) {
  if (current) {
    std::fprintf(stderr, "fatal: a second Runtime was created while one is alive\n");
    std::abort();
  }
  current = this;
  Random::Seed(options_.seed);
  if (!options_.dataDirectory.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(options_.dataDirectory, ec);
    if (options_.logToFile) Log::OpenFile(options_.dataDirectory);
  }
  prefs_ = std::make_unique<PrefsStore>(options_.dataDirectory.empty()
                                            ? std::filesystem::path()
                                            : options_.dataDirectory / "prefs.sqlite");
  routines_ = std::make_unique<RoutineScheduler>(time_);
  scenes_ = std::make_unique<SceneManager>(*this);
}

Runtime::~Runtime() {
  // Tear down while the runtime is still reachable: OnDisable/OnDestroy may call into it.
  for (const auto& o : objects_) {
    if (!o->transform().parent()) destroyQueue_.push_back(Ref<SceneObject>(*o));
  }
  FlushDestroys();
  routines_.reset();
  systems_.clear();
  systemsByType_.clear();
  scenes_.reset();
  prefs_.reset();
  if (options_.logToFile && !options_.dataDirectory.empty()) Log::CloseFile();
  current = nullptr;
}

Runtime& Runtime::Get() {
  if (!current) {
    std::fprintf(stderr, "fatal: no Runtime is alive\n");
    std::abort();
  }
  return *current;
}

bool Runtime::Exists() { return current != nullptr; }

// ---- objects -------------------------------------------------------------------------------

SceneObject& Runtime::CreateObject(std::string name, Transform* parent) {
  Scene* scene = parent ? &parent->gameObject().scene() : &scenes_->TargetScene();
  auto object = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), scene));
  SceneObject& ref = *object;
  objects_.push_back(std::move(object));
  if (parent) ref.transform().SetParent(parent, false);
  return ref;
}

SceneObject& Runtime::Instantiate(const Prefab& prefab, glm::vec3 position, glm::quat rotation,
                                  Transform* parent) {
  const size_t first = pendingWake_.size();
  SceneObject& root = prefab();
  if (parent) root.transform().SetParent(parent, false);
  root.transform().SetPositionAndRotation(position, rotation);
  // Wake what the prefab made before handing it back, as a created object is expected to be.
  for (size_t i = first; i < pendingWake_.size(); ++i) {
    Behaviour* b = pendingWake_[i].get();
    if (b && !b->awoken_ && Awakeable(*b)) Wake(*b);
  }
  return root;
}

void Runtime::Destroy(SceneObject& object, float delaySeconds) {
  if (delaySeconds > 0) {
    timedDestroys_.push_back({Ref<SceneObject>(object), time_.scaledTime + delaySeconds});
    return;
  }
  if (object.destroying_) return;
  object.destroying_ = true;
  destroyQueue_.push_back(Ref<SceneObject>(object));
}

void Runtime::Destroy(Component& component) {
  if (dynamic_cast<Transform*>(&component)) {
    Log::Tracef("Destroy: a Transform cannot be removed from {}", component.name());
    return;
  }
  componentDestroyQueue_.push_back(Ref<Component>(component));
}

void Runtime::KeepAcrossScenes(SceneObject& object) {
  if (object.transform().parent()) {
    Log::Tracef("KeepAcrossScenes: {} is not a root object", object.name());
    return;
  }
  std::vector<SceneObject*> tree;
  CollectTree(object, tree);
  for (SceneObject* o : tree) o->scene_ = &scenes_->keptScene();
}

void Runtime::CollectTree(SceneObject& root, std::vector<SceneObject*>& out) {
  out.push_back(&root);
  for (Transform* c : root.transform().children()) CollectTree(c->gameObject(), out);
}

void Runtime::RegisterBehaviour(Behaviour& b) {
  b.slot_ = behaviours_.size();
  behaviours_.push_back({&b, false, false});
  pendingWake_.push_back(Ref<Behaviour>(b));
}

bool Runtime::Awakeable(const Behaviour& b) const {
  const Scene& s = b.gameObject().scene();
  return b.gameObject().activeInHierarchy() && s.state_ == Scene::State::Live;
}

void Runtime::Wake(Behaviour& b) {
  b.awoken_ = true;
  b.Awake();
  if (b.enabled_ && !b.destroyed_ && b.gameObject().activeInHierarchy()) RunEnable(b);
}

void Runtime::WakePending() {
  if (waking_) return;
  waking_ = true;
  // Index loop: Awake may create more objects, which join the end of the list.
  for (size_t i = 0; i < pendingWake_.size(); ++i) {
    Behaviour* b = pendingWake_[i].get();
    if (b && !b->awoken_ && Awakeable(*b)) Wake(*b);
  }
  // Keep the ones still waiting (inactive, or in a scene not yet swapped in).
  std::erase_if(pendingWake_, [](const Ref<Behaviour>& r) {
    const Behaviour* b = r.get();
    return !b || b->awoken_;
  });
  wakeScanned_ = pendingWake_.size();
  waking_ = false;
}

void Runtime::RunEnable(Behaviour& b) {
  if (b.enabledCalled_) return;
  b.enabledCalled_ = true;
  behaviours_[b.slot_].running = true;
  b.OnEnable();
}

void Runtime::RunDisable(Behaviour& b) {
  if (!b.enabledCalled_) return;
  b.enabledCalled_ = false;
  behaviours_[b.slot_].running = false;
  b.OnDisable();
}

void Runtime::TearDown(Behaviour& b) {
  b.destroyed_ = true;
  RunDisable(b);
  if (b.awoken_) b.OnDestroy();
  routines_->StopAll(b);
  routines_->CancelAll(b);
  behaviours_[b.slot_] = {nullptr, false, false};
  compactBehaviours_ = true;
}

void Runtime::FlushDestroys() {
  // Callbacks may destroy more; loop until nothing is left.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& ref : components) {
      Component* c = ref.get();
      if (!c) continue;
      SceneObject& owner = c->gameObject();
      if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (b->destroyed_) continue;
        TearDown(*b);
      }
      std::erase_if(owner.components_, [c](const auto& p) { return p.get() == c; });
    }

    auto roots = std::move(destroyQueue_);
    destroyQueue_.clear();
    // In the order the destroys were asked for, each tree parents first, and each object once
    // (a child may be queued on its own and again with its parent). The teardown order is the
    // order in which colliders leave the physics world, which decides the solver's order from
    // then on: ordering by address would make a seeded run differ from one launch to the next.
    std::vector<SceneObject*> collected;
    for (auto& ref : roots) {
      if (SceneObject* o = ref.get()) CollectTree(*o, collected);
    }
    std::vector<SceneObject*> doomed;
    std::unordered_set<SceneObject*> seen;
    for (SceneObject* o : collected) {
      if (seen.insert(o).second) doomed.push_back(o);
    }
    // First every callback, while all the doomed objects are still there to be looked at ...
    for (SceneObject* o : doomed) {
      o->destroying_ = true;
      // Index loop: an OnDestroy may add a component to its own object.
      for (size_t i = 0; i < o->components().size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(o->components()[i].get());
        if (b && !b->destroyed_) TearDown(*b);
      }
    }
    // ... then the memory, children before parents.
    for (auto& ref : roots) {
      if (SceneObject* o = ref.get()) {
        if (o->transform().parent()) std::erase(o->transform().parent()->children_, &o->transform());
        o->transform().parent_ = nullptr;
      }
    }
    for (SceneObject* o : doomed) {
      for (Transform* c : o->transform().children_) c->parent_ = nullptr;
      o->transform().children_.clear();
    }
    std::erase_if(objects_, [&](const std::unique_ptr<SceneObject>& o) { return seen.contains(o.get()); });
  }
}

void Runtime::DestroyScene(Scene& scene) {
  for (const auto& o : objects_) {
    if (&o->scene() == &scene && !o->transform().parent()) Destroy(*o);
  }
}

// ---- the frame -----------------------------------------------------------------------------

template <class Filter, class F>
void Runtime::ForEachBehaviour(Filter&& filter, F&& f) {
  // Behaviours added during the pass are not visited by it. Index access: the list may grow.
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    if (!filter(behaviours_[i])) continue;
    f(*behaviours_[i].behaviour);
    // Only behaviours registered by this callback can have become awakeable here: activation
    // wakes its own, and the frame's scans catch scenes going live. Rescanning the ones that
    // wait inactive after every callback would cost the pass their number each time.
    if (pendingWake_.size() != wakeScanned_) WakePending();
  }
}

namespace {
bool Started(const auto& slot) { return slot.running && slot.started; }
bool NotStarted(const auto& slot) { return slot.running && !slot.started; }
}  // namespace

void Runtime::RunFixedStep() {
  time_.inFixedStep = true;
  time_.fixedTime += TimeState::kFixedDelta;
  ForEachBehaviour(Started<BehaviourSlot>, [](Behaviour& b) { b.FixedUpdate(); });
  for (auto& s : systems_) s->FixedStep(static_cast<float>(TimeState::kFixedDelta));
  time_.inFixedStep = false;
}

void Runtime::Frame(double realDeltaSeconds) {
  WakePending();
  const int fixedSteps = time_.Advance(realDeltaSeconds);

  // 1. input
  for (auto& s : systems_) s->PollInput();
  // 2. fixed steps
  for (int i = 0; i < fixedSteps; ++i) RunFixedStep();
  // 3. Start, then Update
  for (auto& s : systems_) s->PreUpdate(time_.deltaTime);
  ForEachBehaviour(NotStarted<BehaviourSlot>, [this](Behaviour& b) {
    behaviours_[b.slot_].started = true;
    b.Start();
  });
  ForEachBehaviour(Started<BehaviourSlot>, [](Behaviour& b) { b.Update(); });
  // 4. delayed calls and routines
  routines_->RunDueCalls();
  routines_->ResumeDue();
  WakePending();
  for (size_t i = 0; i < timedDestroys_.size(); ++i) {
    if (time_.scaledTime + 1e-9 >= timedDestroys_[i].at) {
      if (SceneObject* o = timedDestroys_[i].object.get()) Destroy(*o);
      timedDestroys_[i].object.Reset();
    }
  }
  std::erase_if(timedDestroys_, [](const TimedDestroy& d) { return !d.object; });
  // 5. animation, then LateUpdate
  for (auto& s : systems_) s->Animate(time_.deltaTime);
  ForEachBehaviour(Started<BehaviourSlot>, [](Behaviour& b) { b.LateUpdate(); });
  // 6. render
  for (auto& s : systems_) s->Render();
  // 7. end of frame
  FlushDestroys();
  scenes_->EndOfFrame();
  FlushDestroys();
  // Drop the slots of destroyed behaviours now that no pass is iterating.
  if (compactBehaviours_) {
    compactBehaviours_ = false;
    std::erase_if(behaviours_, [](const BehaviourSlot& s) { return !s.behaviour; });
    for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i].behaviour->slot_ = i;
  }
}

// ---- free functions ------------------------------------------------------------------------

SceneObject& CreateObject(std::string name, Transform* parent) {
  return Runtime::Get().CreateObject(std::move(name), parent);
}
SceneObject& Instantiate(const Prefab& prefab, glm::vec3 position, glm::quat rotation, Transform* parent) {
  return Runtime::Get().Instantiate(prefab, position, rotation, parent);
}
void Destroy(SceneObject& object, float delaySeconds) { Runtime::Get().Destroy(object, delaySeconds); }
void Destroy(Component& component) { Runtime::Get().Destroy(component); }
void KeepAcrossScenes(SceneObject& object) { Runtime::Get().KeepAcrossScenes(object); }

bool IsFindable(const SceneObject& o, bool includeInactive) {
  return !o.isDestroying() && o.scene().isLoaded() && (includeInactive || o.activeInHierarchy());
}

SceneObject* FindObject(std::string_view name) {
  for (const auto& o : Runtime::Get().objects()) {
    if (IsFindable(*o, false) && o->name() == name) return o.get();
  }
  return nullptr;
}

SceneObject* FindWithTag(std::string_view tag) {
  for (const auto& o : Runtime::Get().objects()) {
    if (IsFindable(*o, false) && o->tag() == tag) return o.get();
  }
  return nullptr;
}

std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) {
  std::vector<SceneObject*> out;
  for (const auto& o : Runtime::Get().objects()) {
    if (IsFindable(*o, false) && o->tag() == tag) out.push_back(o.get());
  }
  return out;
}

}  // namespace fs
