#pragma once
// The thread a service reports on, as an outside service does from its own threads.
//
// The simulated network hands each frame's reports to this thread in one batch and waits for
// the batch to be delivered, so a run on the fixed clock stays deterministic while every
// handler still runs off the main thread (and must marshal what it touches).
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace fs {

class CallbackThread {
 public:
  CallbackThread();
  ~CallbackThread();
  CallbackThread(const CallbackThread&) = delete;
  CallbackThread& operator=(const CallbackThread&) = delete;

  /// Runs `calls` in order on the thread and returns when all have run. A call that throws is
  /// ended with a trace line; the rest still run. Must not be called from the thread itself.
  void RunAndWait(std::vector<std::function<void()>> calls);
  std::thread::id id() const { return thread_.get_id(); }

 private:
  void Loop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::vector<std::function<void()>> batch_;
  bool busy_ = false;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace fs
