/*
 * Orders two collider handles by index, so either argument order yields the same key.
 */
#include "platform/physics/ColliderPair.h"

#include <utility>

#include "platform/physics/Collider.h"

namespace fs {

ColliderPair ColliderPair::Of(const Collider& a, const Collider& b) {
  Handle x = a.handle(), y = b.handle();
  if (y.index < x.index) std::swap(x, y);
  return {x, y};
}

}  // namespace fs
