/*
 * Binds each component to the owner published just before its construction; the transform, name
 * and tag queries all forward to that owner.
 */
#include "platform/object/Component.h"

#include "platform/object/SceneObject.h"

namespace fs {

Component::Component() : owner_(constructingOwner_) {}

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

}  // namespace fs
