#pragma once
// A named object of a scene: tag, layer, active flag, a Transform and components.
#include <memory>
#include <string>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Transform.h"

namespace fs {

class Scene;

class SceneObject final : public Object {
 public:
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  /// Physics layer, 0 to 31.
  int layer() const { return layer_; }
  void SetLayer(int layer);
  /// Sets the layer of this object and every descendant.
  void SetLayerRecursively(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Activating wakes components that never woke (`Awake`) and runs `OnEnable`; deactivating
  /// runs `OnDisable` and stops the routines of the behaviours of the whole subtree.
  void SetActive(bool active);

  Transform& transform() const { return *transform_; }
  Scene& scene() const { return *scene_; }
  /// True once `Destroy` has been asked for it (it goes away at the end of the frame).
  bool isDestroying() const { return destroying_; }

  /// Adds a component; a behaviour wakes when the creating code returns to the runtime.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    Component::constructingOwner_ = this;
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Adopt(std::move(component));
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  /// On self or a descendant, depth first; inactive objects only with `includeInactive`.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children()) {
      if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  /// On self or an ancestor.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent()) {
      if (auto* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Runtime;
  friend class Transform;
  friend class Component;
  SceneObject(std::string name, Scene* scene);
  ~SceneObject() override;
  void Adopt(std::unique_ptr<Component> component);
  void RefreshActiveInHierarchy(bool parentActive);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_->children()) {
      child->gameObject().CollectInChildren(out, includeInactive);
    }
  }

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  Scene* scene_;
  Transform* transform_;
  std::vector<std::unique_ptr<Component>> components_;
  friend struct std::default_delete<SceneObject>;
};

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return owner_->GetComponentInParent<T>();
}

}  // namespace fs
