#include "platform/object/SceneObject.h"

#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

namespace fs {

SceneObject::SceneObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {
  Component::constructingOwner_ = this;
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  components_.push_back(std::move(t));
}

SceneObject::~SceneObject() {
  // Components go in reverse order of adding, the Transform last.
  while (!components_.empty()) components_.pop_back();
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Tracef("SetLayer: {} is not a layer (0 to 31) for {}", layer, name_);
    return;
  }
  layer_ = layer;
}

void SceneObject::SetLayerRecursively(int layer) {
  SetLayer(layer);
  for (Transform* c : transform_->children()) c->gameObject().SetLayerRecursively(layer);
}

void SceneObject::Adopt(std::unique_ptr<Component> component) {
  Component* c = component.get();
  components_.push_back(std::move(component));
  if (auto* b = dynamic_cast<Behaviour*>(c)) Runtime::Get().RegisterBehaviour(*b);
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  const Transform* p = transform_->parent();
  RefreshActiveInHierarchy(p ? p->gameObject().activeInHierarchy() : true);
}

void SceneObject::RefreshActiveInHierarchy(bool parentActive) {
  const bool now = activeSelf_ && parentActive;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  Runtime& rt = Runtime::Get();
  // Index loops over a snapshot of the size: an Awake or OnEnable run from here may add
  // components or children to this very object, which reallocates the lists.
  const size_t componentCount = components_.size();
  for (size_t i = 0; i < componentCount && i < components_.size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(components_[i].get());
    if (!b || b->destroyed_) continue;
    if (now) {
      if (!b->awoken_) {
        if (rt.Awakeable(*b)) rt.Wake(*b);
      } else if (b->enabled_) {
        rt.RunEnable(*b);
      }
    } else {
      rt.RunDisable(*b);
      rt.routines().StopAll(*b);
    }
  }
  const std::vector<Transform*> children = transform_->children();
  for (Transform* child : children) {
    // A callback above may have re-parented or destroyed the child: only reach those still here.
    if (child->parent() == transform_) child->gameObject().RefreshActiveInHierarchy(now);
  }
}

}  // namespace fs
