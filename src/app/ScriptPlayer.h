#pragma once
// Replays an input script (InputScript.h) during a run: at each input poll it carries out the
// steps whose time has come, in order. Device input goes through a device feed, so with a
// window it arrives through SDL's queue at the next poll, exactly as a hand's would; `press`
// goes through the UI the way the playtester presses; `shot` writes the frame last drawn as a
// new file in the data directory's screenshot folder.
// A press or a screenshot that fails is reported on stderr with its line and makes `failed()`
// true; the run goes on.
#include <memory>

#include "app/InputScript.h"
#include "platform/runtime/System.h"

namespace fs {

class DeviceFeed;
class Runtime;

class ScriptPlayer final : public System {
 public:
  /// `windowPixels`: the window size touches are scaled to when there is no window.
  ScriptPlayer(Runtime& runtime, InputScript script, glm::vec2 windowPixels);
  ~ScriptPlayer() override;

  void PollInput() override;

  bool failed() const { return failed_; }
  /// True once every step has been carried out.
  bool finished() const { return next_ >= script_.steps.size(); }

 private:
  void Run(const ScriptStep& step);
  void Fail(const ScriptStep& step, const std::string& what);

  Runtime& runtime_;
  InputScript script_;
  std::unique_ptr<DeviceFeed> feed_;
  size_t next_ = 0;
  bool failed_ = false;
};

}  // namespace fs
