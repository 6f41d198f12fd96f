#pragma once
// A runtime with a physics world, and small builders for the objects the physics tests use.
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/Runtime.h"
#include "support/RuntimeTest.h"

namespace fs::test {

/// Writes down every contact message its object receives, as "enter <other>" and so on.
class ContactLog final : public Behaviour {
 public:
  std::vector<std::string> events;
  std::vector<Collision> collisions;
  void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.gameObject().name()); }
  void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.gameObject().name()); }
  void OnCollisionEnter(const Collision& c) override {
    events.push_back("collide " + c.gameObject->name());
    collisions.push_back(c);
  }
};

class PhysicsTest : public RuntimeTest {
 protected:
  PhysicsTest() : world(runtime().AddSystem(std::make_unique<PhysicsWorld>())) {}

  SceneObject& Object(const std::string& name, glm::vec3 position, int layer = 0) {
    SceneObject& o = CreateObject(name);
    o.transform().SetPosition(position);
    o.SetLayer(layer);
    return o;
  }
  /// A static box; call WakePending (or step) before querying.
  BoxCollider& Box(const std::string& name, glm::vec3 position, glm::vec3 size, int layer = 0) {
    return Object(name, position, layer).AddComponent<BoxCollider>(size);
  }

  PhysicsWorld& world;
};

}  // namespace fs::test
