#pragma once
// Runs the routines and the named delayed calls of every behaviour.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/routine/Routine.h"
#include "platform/time/Time.h"

namespace fs {

class Behaviour;

struct RoutineTask {
  uint64_t id = 0;
  Ref<Behaviour> owner;
  uint64_t ownerKey = 0;  // the owner's handle, kept for bookkeeping after it is gone
  std::string name;
  Routine root;
  std::coroutine_handle<> leaf;  // the innermost routine, the one to resume
  RoutineWait wait;
  bool done = false;
  bool running = false;        // somewhere on the call stack right now
  bool stopRequested = false;  // stopped while running; ended once it suspends
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const TimeState& time);
  ~RoutineScheduler();

  /// The scheduler of the current runtime (waits record themselves on it).
  static RoutineScheduler& Current();
  const TimeState& time() const { return time_; }

  RoutineHandle Start(Behaviour& owner, std::string name, Routine routine);
  void Stop(RoutineHandle handle);
  void StopNamed(const Behaviour& owner, std::string_view name);
  void StopAll(const Behaviour& owner);
  bool IsRunning(RoutineHandle handle) const;
  bool IsNamedRunning(const Behaviour& owner, std::string_view name) const;
  size_t RunningCount() const { return byId_.size(); }

  /// Resumes every routine whose wait is over (frame step 4).
  void ResumeDue();

  void Schedule(Behaviour& owner, std::string name, double delay, double rate,
                std::function<void()> call);
  void Cancel(const Behaviour& owner, std::string_view name);
  void CancelAll(const Behaviour& owner);
  bool IsScheduled(const Behaviour& owner, std::string_view name) const;
  /// Runs the delayed calls that are due (frame step 4, before routines).
  void RunDueCalls();

 private:
  struct DelayedCall {
    Ref<Behaviour> owner;
    std::string name;
    double due = 0;
    double rate = 0;  // 0: once
    int64_t sinceFrame = 0;
    std::function<void()> call;
    bool cancelled = false;
  };

  bool WaitIsOver(const RoutineTask& task) const;
  void Resume(RoutineTask& task);
  void End(RoutineTask& task);
  void Compact();

  const TimeState& time_;
  uint64_t nextId_ = 0;
  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  std::unordered_map<uint64_t, RoutineTask*> byId_;
  // Live tasks by owner, so stopping one behaviour's routines does not scan them all.
  std::unordered_map<uint64_t, std::vector<RoutineTask*>> byOwner_;
  static uint64_t OwnerKey(const Behaviour& owner);
  std::vector<DelayedCall> calls_;
  bool compactTasks_ = false;
};

}  // namespace fs
