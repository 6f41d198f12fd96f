#pragma once
// Routines: C++20 coroutines owned by a behaviour, resumed by the runtime once per frame
// (step 4 of the frame, after Update).
//
//   Routine Reload() {
//     co_await Seconds(2.5f);        // scaled time: never ends while the time scale is 0
//     co_await RealSeconds(4);       // real time
//     co_await NextFrame();
//     co_await Until([&] { return ready; });
//     co_await Blink();              // runs another routine to its end, then goes on
//   }
//   StartRoutine("Reload", Reload());
//
// A wait never ends in the frame it began; it is tested from the next frame on.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace fs {

class Behaviour;
struct RoutineTask;

/// Names a started routine; stays valid (and reports not running) after the routine ends.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  /// True while the routine has not finished and has not been stopped.
  bool IsRunning() const;
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

/// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { NextFrame, ScaledTime, RealTime, Condition, Routine };
  Kind kind = Kind::NextFrame;
  double until = 0;             // ScaledTime / RealTime: the clock value to reach, in seconds
  std::function<bool()> condition;
  uint64_t routine = 0;         // Routine: id of the task to wait for
  int64_t sinceFrame = 0;       // frame in which the wait began
};

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineTask* task = nullptr;
    std::coroutine_handle<> continuation;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  // Awaiting a routine runs it nested inside the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  friend struct RoutineTask;
  friend class RoutineScheduler;
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

/// Base of the wait awaitables: records the wait on the routine's task.
class WaitAwaiter {
 public:
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}

 protected:
  explicit WaitAwaiter(RoutineWait wait) : wait_(std::move(wait)) {}
  RoutineWait wait_;
};

/// Waits `seconds` of scaled game time.
struct Seconds : WaitAwaiter {
  explicit Seconds(double seconds);
};
/// Waits `seconds` of real (unscaled) time.
struct RealSeconds : WaitAwaiter {
  explicit RealSeconds(double seconds);
};
/// Waits until the next frame.
struct NextFrame : WaitAwaiter {
  NextFrame();
};
/// Waits until `condition` holds; tested once a frame.
struct Until : WaitAwaiter {
  explicit Until(std::function<bool()> condition);
};
/// Waits until a routine started elsewhere has ended.
struct WaitFor : WaitAwaiter {
  explicit WaitFor(RoutineHandle routine);
};

}  // namespace fs
