#pragma once
// Position, rotation and scale of a scene object, and its place in the object tree.
//
// Axes: +Y up, +Z forward, +X right (left-handed, as level data is authored). Positions are in
// metres, Euler angles in degrees applied Z, then X, then Y; positive yaw turns +Z toward +X and
// positive pitch tips +Z downward.
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/object/Component.h"

namespace fs {

class MoveLog;

/// Quaternion of Euler angles in degrees (Z, then X, then Y).
glm::quat Euler(glm::vec3 degrees);
/// Euler angles in degrees, each in [0, 360), of a rotation.
glm::vec3 EulerAngles(const glm::quat& rotation);

class Transform final : public Component {
 public:
  // Local values, relative to the parent.
  glm::vec3 localPosition() const { return localPosition_; }
  glm::quat localRotation() const { return localRotation_; }
  glm::vec3 localScale() const { return localScale_; }
  glm::vec3 localEulerAngles() const { return EulerAngles(localRotation_); }
  void SetLocalPosition(glm::vec3 p);
  void SetLocalRotation(glm::quat r);
  void SetLocalScale(glm::vec3 s);
  void SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(Euler(degrees)); }

  // World values.
  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 eulerAngles() const { return EulerAngles(rotation()); }
  /// Scale of the world matrix along each local axis (no shear is assumed).
  glm::vec3 lossyScale() const;
  void SetPosition(glm::vec3 p);
  void SetRotation(glm::quat r);
  void SetEulerAngles(glm::vec3 degrees) { SetRotation(Euler(degrees)); }
  void SetPositionAndRotation(glm::vec3 p, glm::quat r);

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  /// Moves by `delta` in world space (or in local axes when `local`).
  void Translate(glm::vec3 delta, bool local = false);
  /// Rotates by Euler degrees about the local axes (or the world axes when `!local`).
  void Rotate(glm::vec3 degrees, bool local = true);
  /// Turns so that +Z points at `target`, keeping `worldUp` up.
  void LookAt(glm::vec3 target, glm::vec3 worldUp = {0, 1, 0});

  glm::vec3 TransformPoint(glm::vec3 local) const;
  glm::vec3 InverseTransformPoint(glm::vec3 world) const;
  glm::vec3 TransformDirection(glm::vec3 local) const { return rotation() * local; }
  glm::vec3 InverseTransformDirection(glm::vec3 world) const {
    return glm::inverse(rotation()) * world;
  }
  const glm::mat4& localToWorldMatrix() const;

  // The tree.
  Transform* parent() const { return parent_; }
  /// Re-parents; with `worldPositionStays` the world pose is kept, else the local one.
  /// Parenting under a descendant of itself is refused with a log line.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  size_t childCount() const { return children_.size(); }
  Transform& GetChild(size_t index) const { return *children_.at(index); }
  const std::vector<Transform*>& children() const { return children_; }
  /// A descendant by name, or by a "a/b/c" path of names; nullptr when none.
  Transform* Find(std::string_view path) const;
  Transform& root();
  bool IsChildOf(const Transform& ancestor) const;
  int GetSiblingIndex() const;
  void SetAsLastSibling();

  /// Raised whenever the world pose may have changed; a reader (physics sync, renderer)
  /// clears it.
  bool hasChanged = true;


 private:
  friend class SceneObject;
  friend class Runtime;
  friend class MoveLog;
  void MarkDirty();

  glm::vec3 localPosition_{0};
  glm::quat localRotation_{1, 0, 0, 0};
  glm::vec3 localScale_{1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable glm::mat4 world_{1};
  // Refreshed with `world_` (and valid while it is): rotation() is read far more often than
  // the pose changes, and its walk up the parents would otherwise run on every read.
  mutable glm::quat worldRotation_{1, 0, 0, 0};
  mutable bool dirty_ = true;
  // The reader told of this transform's moves (see MoveLog.h), its key there, and where this
  // transform sits on its log (-1: not on it).
  MoveLog* moveLog_ = nullptr;
  int moveKey_ = -1;
  int moveSlot_ = -1;
};

}  // namespace fs
