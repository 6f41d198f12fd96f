#pragma once
// The build list and scene loading.
//
// A synchronous load happens at the end of the frame in which it was asked for. An asynchronous
// load builds the scene over several frames, reporting progress, holds at exactly 0.9 while its
// activation is not allowed, then swaps at the end of a frame: every object not kept across
// scenes is destroyed, the new scene's objects wake, and their `Start` runs on the next frame.
// Names are looked up ignoring letter case; the loaded scene keeps its registered name.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Scene.h"

namespace fs {

class Runtime;

enum class LoadMode { Single, Additive };

/// The progress of an asynchronous load.
class AsyncOperation {
 public:
  /// 0 to 0.9 while building, held at 0.9 until activation, 1 once swapped in.
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  /// Defaults to true; while false the load holds at 0.9.
  bool allowSceneActivation = true;
  const std::string& sceneName() const { return sceneName_; }

 private:
  friend class SceneManager;
  std::string sceneName_;
  int buildIndex_ = -1;
  LoadMode mode_ = LoadMode::Single;
  int framesLoaded_ = 0;
  float progress_ = 0;
  bool done_ = false;
  Scene* staged_ = nullptr;
};

class SceneManager {
 public:
  /// Frames an asynchronous load takes to reach 0.9.
  static constexpr int kAsyncLoadFrames = 6;

  explicit SceneManager(Runtime& runtime);
  ~SceneManager();

  /// Appends a scene to the build list; its build index is its position.
  void Register(std::string name, SceneBuilder builder);
  /// Build index of a name (letter case ignored), or -1.
  int BuildIndexOf(std::string_view name) const;
  const std::string& NameAt(int buildIndex) const;
  int sceneCountInBuildSettings() const { return static_cast<int>(entries_.size()); }

  /// Asks for a load at the end of this frame. Unknown names are logged and ignored; returns
  /// false for them.
  bool LoadScene(std::string_view name, LoadMode mode = LoadMode::Single);
  bool LoadScene(int buildIndex, LoadMode mode = LoadMode::Single);
  /// Starts a background load; nullptr (with a log line) for an unknown name.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadMode mode = LoadMode::Single);
  /// Unloads a scene loaded additively, at the end of this frame.
  bool UnloadScene(std::string_view name);

  Scene& GetActiveScene() const { return *active_; }
  /// A loaded scene by name (letter case ignored), or nullptr.
  Scene* GetSceneByName(std::string_view name) const;
  /// Names of the scenes swapped in, in order (the report's "scenes").
  const std::vector<std::string>& history() const { return history_; }
  /// The scene that holds objects kept across scenes.
  Scene& keptScene() const { return *kept_; }

  /// Frame step 7: advances background loads and performs pending swaps and unloads.
  void EndOfFrame();
  /// The scene new objects go into: the one being built, else the active one.
  Scene& TargetScene() const { return building_ ? *building_ : *active_; }

 private:
  struct Entry {
    std::string name;
    SceneBuilder builder;
  };
  struct Pending {
    int buildIndex;
    LoadMode mode;
  };

  Scene* Build(int buildIndex);
  void Activate(Scene* scene, LoadMode mode);
  void Unload(Scene* scene);

  Runtime& runtime_;
  std::vector<Entry> entries_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  Scene* kept_ = nullptr;
  Scene* building_ = nullptr;
  uint32_t nextSceneId_ = 0;
  std::vector<Pending> pendingLoads_;
  std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;
  std::vector<Scene*> pendingUnloads_;
  std::vector<std::string> history_;
};

}  // namespace fs
