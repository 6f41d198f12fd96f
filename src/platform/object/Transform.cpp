#include "platform/object/Transform.h"

#include <algorithm>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "platform/log/Log.h"
#include "platform/object/MoveLog.h"
#include "platform/object/SceneObject.h"

namespace fs {

glm::quat Euler(glm::vec3 d) {
  const glm::vec3 r = glm::radians(d);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

glm::vec3 EulerAngles(const glm::quat& q) {
  // Inverse of Euler(): R = Ry * Rx * Rz, so m[2][1] (row 1, column 2) = -sin(x).
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx), y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold the roll into the yaw.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    deg[i] = std::fmod(deg[i], 360.0f);
    if (deg[i] < 0) deg[i] += 360.0f;
    if (deg[i] >= 359.9999f) deg[i] = 0;
  }
  return deg;
}

void Transform::MarkDirty() {
  hasChanged = true;
  if (moveLog_ && moveSlot_ < 0) moveLog_->Note(*this);
  if (dirty_) return;  // a dirty transform's descendants are dirty already
  dirty_ = true;
  for (Transform* c : children_) c->MarkDirty();
}

namespace {

/// Whether a new local value is the one held, to the bit: then the pose does not change, and
/// neither the cached matrices nor the readers that follow moves need hear of it (clips and
/// agents write every pose every frame, most of them unchanged while a soldier stands).
template <class V>
bool Unchanged(const V& held, const V& value) {
  return std::memcmp(&held, &value, sizeof(V)) == 0;
}

}  // namespace

void Transform::SetLocalPosition(glm::vec3 p) {
  if (Unchanged(localPosition_, p)) return;
  localPosition_ = p;
  dirty_ = false;  // force the walk: children must hear of it even if this was dirty
  MarkDirty();
}
void Transform::SetLocalRotation(glm::quat r) {
  const glm::quat q = glm::normalize(r);
  if (Unchanged(localRotation_, q)) return;
  localRotation_ = q;
  dirty_ = false;
  MarkDirty();
}
void Transform::SetLocalScale(glm::vec3 s) {
  if (Unchanged(localScale_, s)) return;
  localScale_ = s;
  dirty_ = false;
  MarkDirty();
}

const glm::mat4& Transform::localToWorldMatrix() const {
  if (dirty_) {
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1), localScale_);
    world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    worldRotation_ = parent_ ? glm::normalize(parent_->worldRotation_ * localRotation_) : localRotation_;
    dirty_ = false;
  }
  return world_;
}

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }

glm::quat Transform::rotation() const {
  localToWorldMatrix();
  return worldRotation_;
}

glm::vec3 Transform::lossyScale() const {
  const glm::mat4& m = localToWorldMatrix();
  return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

void Transform::SetPosition(glm::vec3 p) {
  SetLocalPosition(parent_ ? glm::vec3(glm::inverse(parent_->localToWorldMatrix()) * glm::vec4(p, 1)) : p);
}

void Transform::SetRotation(glm::quat r) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * r : r);
}

void Transform::SetPositionAndRotation(glm::vec3 p, glm::quat r) {
  SetRotation(r);
  SetPosition(p);
}

void Transform::Translate(glm::vec3 delta, bool local) {
  SetPosition(position() + (local ? rotation() * delta : delta));
}

void Transform::Rotate(glm::vec3 degrees, bool local) {
  const glm::quat q = Euler(degrees);
  if (local) {
    SetLocalRotation(localRotation_ * q);
  } else {
    SetRotation(q * rotation());
  }
}

void Transform::LookAt(glm::vec3 target, glm::vec3 worldUp) {
  const glm::vec3 dir = target - position();
  if (glm::dot(dir, dir) < 1e-12f) return;
  const glm::vec3 f = glm::normalize(dir);
  glm::vec3 up = worldUp;
  if (std::abs(glm::dot(f, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
  // Columns of the rotation are the local axes in world space: right, up, forward.
  const glm::vec3 r = glm::normalize(glm::cross(up, f));
  const glm::vec3 u = glm::cross(f, r);
  SetRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
  return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(world, 1));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && (parent == this || parent->IsChildOf(*this))) {
    Log::Tracef("SetParent: {} cannot be parented under its own descendant", name());
    return;
  }
  const glm::vec3 p = position();
  const glm::quat r = rotation();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) SetPositionAndRotation(p, r);
  // A new parent means a new world matrix, even where the local values came out unchanged.
  dirty_ = false;
  MarkDirty();
  gameObject().RefreshActiveInHierarchy(parent_ ? parent_->gameObject().activeInHierarchy() : true);
}

Transform* Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* c : children_) {
    if (c->name() != head) continue;
    if (slash == std::string_view::npos) return c;
    if (Transform* deeper = c->Find(path.substr(slash + 1))) return deeper;
  }
  return nullptr;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetAsLastSibling() {
  if (!parent_) return;
  std::erase(parent_->children_, this);
  parent_->children_.push_back(this);
}

}  // namespace fs
