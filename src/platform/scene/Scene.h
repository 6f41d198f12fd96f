#pragma once
// A loaded scene: the objects its builder made, under the name it was registered with.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fs {

class SceneObject;

class Scene {
 public:
  /// The name the scene was registered with in the build list (not the name asked for).
  const std::string& name() const { return name_; }
  /// Its index in the build list; -1 for the runtime's own holder scenes.
  int buildIndex() const { return buildIndex_; }
  bool isLoaded() const { return state_ == State::Live; }
  /// The live root objects of the scene, in creation order.
  std::vector<SceneObject*> RootObjects() const;

 private:
  friend class Runtime;
  friend class SceneManager;
  enum class State { Building, Staged, Live, Unloading };
  Scene(std::string name, int buildIndex, uint32_t id) : name_(std::move(name)), buildIndex_(buildIndex), id_(id) {}

  std::string name_;
  int buildIndex_;
  uint32_t id_;
  State state_ = State::Building;
};

/// Builds a scene's objects. It runs with the scene as the target of every object created,
/// and nothing it creates wakes until the scene is swapped in.
using SceneBuilder = std::function<void(Scene&)>;

}  // namespace fs
