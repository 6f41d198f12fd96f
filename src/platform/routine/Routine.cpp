/*
 * Implements how routines nest, wait and finish. Awaiting a child hands control straight to it,
 * and its end hands control back, while the shared task's leaf follows whichever coroutine must be
 * resumed next. Waits only record themselves on the task; the scheduler tests them later.
 */
#include "platform/routine/Routine.h"

#include <exception>

#include "platform/log/Log.h"
#include "platform/routine/RoutineScheduler.h"

namespace fs {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation) {
    // The leaf must point at the parent before it runs, as the child is finished and must not be
    // resumed again.
    if (p.task) p.task->leaf = p.continuation;
    return p.continuation;
  }
  if (p.task) p.task->done = true;
  // With no parent waiting, control returns to whoever resumed the task.
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  // Exceptions do not cross component boundaries: the routine ends here, with a trace line.
  try {
    // Rethrows the current exception to learn its type. Since nothing escapes, the coroutine goes
    // on to its final suspend and an awaiting parent continues normally.
    throw;
  } catch (const std::exception& e) {
    Log::Tracef("routine ended by an exception: {}", e.what());
  } catch (...) {
    Log::Trace("routine ended by an unknown exception");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  promise_type& child = handle_.promise();
  // The child shares its parent's task, so a wait at any depth suspends the whole chain.
  child.task = parent.promise().task;
  child.continuation = parent;
  if (child.task) child.task->leaf = handle_;
  return handle_;
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
  RoutineTask* task = h.promise().task;
  if (!task) return;
  wait_.sinceFrame = RoutineScheduler::Current().time().frameCount;
  task->wait = std::move(wait_);
  task->leaf = h;
}

// The deadline is fixed when the object is built, not when it is awaited.
Seconds::Seconds(double seconds)
    : WaitAwaiter({RoutineWait::Kind::ScaledTime,
                   RoutineScheduler::Current().time().scaledTime + seconds, {}, 0, 0}) {}

RealSeconds::RealSeconds(double seconds)
    : WaitAwaiter({RoutineWait::Kind::RealTime,
                   RoutineScheduler::Current().time().unscaledTime + seconds, {}, 0, 0}) {}

NextFrame::NextFrame() : WaitAwaiter({RoutineWait::Kind::NextFrame, 0, {}, 0, 0}) {}

Until::Until(std::function<bool()> condition)
    : WaitAwaiter({RoutineWait::Kind::Condition, 0, std::move(condition), 0, 0}) {}

WaitFor::WaitFor(RoutineHandle routine)
    : WaitAwaiter({RoutineWait::Kind::Routine, 0, {}, routine.id, 0}) {}

bool RoutineHandle::IsRunning() const { return RoutineScheduler::Current().IsRunning(*this); }

}  // namespace fs
