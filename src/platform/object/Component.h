/*
 * Ties a component to the scene object holding it, whose component list and tree answer the
 * lookups made here.
 */
#pragma once
// The base of everything attached to a scene object.
#include <string>
#include <vector>

#include "platform/object/Ref.h"

namespace fs {

class SceneObject;
class Transform;

class Component : public Object {
 public:
  Component();
  ~Component() override = default;

  SceneObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

 private:
  friend class SceneObject;
  // SceneObject sets this right before constructing a component, so the owner is already usable
  // inside the derived class's constructor.
  static inline SceneObject* constructingOwner_ = nullptr;
  SceneObject* owner_;
};

}  // namespace fs
