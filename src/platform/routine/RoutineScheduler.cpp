/*
 * Keeps the running routines and delayed calls and advances them against the shared clock. A
 * started routine runs at once to its first wait; later passes test that wait and resume the
 * innermost coroutine. Tasks are owned by one list and indexed by id and by owner, and the indexes
 * drop a task as soon as it ends while its memory stays until the list is compacted. Stopping a
 * routine that is executing is therefore only a request, carried out once it suspends.
 */
#include "platform/routine/RoutineScheduler.h"

#include <algorithm>

#include "platform/object/Behaviour.h"
#include "platform/runtime/Runtime.h"

namespace fs {

RoutineScheduler::RoutineScheduler(const TimeState& time) : time_(time) {}

RoutineScheduler::~RoutineScheduler() = default;

RoutineScheduler& RoutineScheduler::Current() { return Runtime::Get().routines(); }

RoutineHandle RoutineScheduler::Start(Behaviour& owner, std::string name, Routine routine) {
  if (!routine.handle_) return {};
  auto task = std::make_unique<RoutineTask>();
  // Incrementing first keeps id 0 free for the empty handle returned above.
  task->id = ++nextId_;
  task->owner = Ref<Behaviour>(owner);
  task->name = std::move(name);
  task->root = std::move(routine);
  // The promise needs its task before the first resume, because waits and nested routines reach
  // the task through it.
  task->root.handle_.promise().task = task.get();
  task->leaf = task->root.handle_;
  RoutineTask& t = *task;
  byId_[t.id] = &t;
  t.ownerKey = OwnerKey(owner);
  byOwner_[t.ownerKey].push_back(&t);
  tasks_.push_back(std::move(task));
  const RoutineHandle handle{t.id};
  // A routine runs at once up to its first wait.
  Resume(t);
  return handle;
}

void RoutineScheduler::Resume(RoutineTask& task) {
  task.running = true;
  task.leaf.resume();
  task.running = false;
  // The running flag is already cleared here, so a stop requested from inside the routine now
  // really ends it.
  if (task.done || task.stopRequested) End(task);
}

void RoutineScheduler::End(RoutineTask& task) {
  // A coroutine frame must not be destroyed while it executes, so a running task is only marked
  // and Resume finishes the job.
  if (task.running) {
    task.stopRequested = true;
    return;
  }
  // Leaving this map is also what releases routines waiting for this one.
  byId_.erase(task.id);
  if (auto it = byOwner_.find(task.ownerKey); it != byOwner_.end()) {
    std::erase(it->second, &task);
    if (it->second.empty()) byOwner_.erase(it);
  }
  task.done = true;
  task.root = Routine();  // frees the frames of the whole nested chain
  compactTasks_ = true;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  auto it = byId_.find(handle.id);
  if (it != byId_.end()) End(*it->second);
}

uint64_t RoutineScheduler::OwnerKey(const Behaviour& owner) {
  // Generation goes in the high half, so handles sharing an index but not a generation get
  // different keys: generation 2, index 5 gives 0x200000005.
  return (uint64_t(owner.handle().generation) << 32) | owner.handle().index;
}

void RoutineScheduler::StopNamed(const Behaviour& owner, std::string_view name) {
  auto it = byOwner_.find(OwnerKey(owner));
  if (it == byOwner_.end()) return;
  const auto tasks = it->second;  // End() edits the list
  for (RoutineTask* t : tasks) {
    if (!t->done && t->name == name) End(*t);
  }
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
  auto it = byOwner_.find(OwnerKey(owner));
  if (it == byOwner_.end()) return;
  const auto tasks = it->second;
  for (RoutineTask* t : tasks) End(*t);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  auto it = byId_.find(handle.id);
  // A task asked to stop counts as not running at once, even while it is still executing.
  return it != byId_.end() && !it->second->stopRequested;
}

bool RoutineScheduler::IsNamedRunning(const Behaviour& owner, std::string_view name) const {
  auto it = byOwner_.find(OwnerKey(owner));
  if (it == byOwner_.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(),
                     [&](const RoutineTask* t) { return !t->done && !t->stopRequested && t->name == name; });
}

bool RoutineScheduler::WaitIsOver(const RoutineTask& task) const {
  const RoutineWait& w = task.wait;
  // Holds each wait over to a later frame, even a zero-second one or a condition that is already
  // true.
  if (time_.frameCount <= w.sinceFrame) return false;
  // Comparisons leave a nanosecond of slack so "3 s" at 60 Hz ends on frame 180, not 181.
  switch (w.kind) {
    case RoutineWait::Kind::NextFrame: return true;
    case RoutineWait::Kind::ScaledTime: return time_.scaledTime + 1e-9 >= w.until;
    case RoutineWait::Kind::RealTime: return time_.unscaledTime + 1e-9 >= w.until;
    case RoutineWait::Kind::Condition: return !w.condition || w.condition();
    // An id that is not in the map counts as ended, so waiting on an empty handle lasts just until
    // the next frame.
    case RoutineWait::Kind::Routine: return !byId_.contains(w.routine);
  }
  return true;
}

void RoutineScheduler::ResumeDue() {
  // Routines started while this runs are appended and first tested next frame.
  const size_t count = tasks_.size();
  for (size_t i = 0; i < count; ++i) {
    // The reference is to the task itself, not to the list's slot, so it survives the list growing
    // when a routine starts another.
    RoutineTask& task = *tasks_[i];
    if (task.done || task.stopRequested || task.running) continue;
    if (!task.owner) {
      End(task);
      continue;
    }
    if (WaitIsOver(task)) Resume(task);
  }
  Compact();
}

void RoutineScheduler::Compact() {
  if (!compactTasks_) return;
  compactTasks_ = false;
  std::erase_if(tasks_, [](const auto& t) { return t->done && !t->running; });
}

void RoutineScheduler::Schedule(Behaviour& owner, std::string name, double delay, double rate,
                                std::function<void()> call) {
  // A negative delay counts as none and a negative rate as a single call. The frame number keeps
  // even a zero delay from firing in the current frame.
  calls_.push_back({Ref<Behaviour>(owner), std::move(name), time_.scaledTime + std::max(0.0, delay),
                    std::max(0.0, rate), time_.frameCount, std::move(call), false});
}

void RoutineScheduler::Cancel(const Behaviour& owner, std::string_view name) {
  for (auto& c : calls_) {
    // Only marked, not erased, because this may be called from a call that RunDueCalls is running,
    // and its indexes must stay put.
    if (c.name == name && c.owner.get() == &owner) c.cancelled = true;
  }
}

void RoutineScheduler::CancelAll(const Behaviour& owner) {
  for (auto& c : calls_) {
    if (c.owner.handle() == owner.handle()) c.cancelled = true;
  }
}

bool RoutineScheduler::IsScheduled(const Behaviour& owner, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& c) {
    return !c.cancelled && c.name == name && c.owner.get() == &owner;
  });
}

void RoutineScheduler::RunDueCalls() {
  const size_t count = calls_.size();
  for (size_t i = 0; i < count; ++i) {
    // Index access: a call may schedule more calls and grow the list.
    if (calls_[i].cancelled) continue;
    if (!calls_[i].owner) {
      calls_[i].cancelled = true;
      continue;
    }
    if (time_.frameCount <= calls_[i].sinceFrame || time_.scaledTime + 1e-9 < calls_[i].due) continue;
    // Runs a copy: if the call schedules another, the list may reallocate and move the stored
    // function while it executes.
    auto call = calls_[i].call;
    // With due 10 and rate 1, running at 10.02 sets the next due time to 11, keeping the rhythm;
    // running at 15.5 sets it to 15.5, dropping the missed repeats.
    if (calls_[i].rate > 0) {
      // A repeating call catches up at most once a frame: a long stall is not replayed.
      calls_[i].due = std::max(calls_[i].due + calls_[i].rate, time_.scaledTime);
    } else {
      // Marked before the call runs, so the callback sees its own name as free and can schedule it
      // again.
      calls_[i].cancelled = true;
    }
    call();
  }
  std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled; });
}

}  // namespace fs
