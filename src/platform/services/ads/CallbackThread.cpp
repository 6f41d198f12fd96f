/*
 * Hands batches of calls from one thread to a worker: RunAndWait stores the batch, sets busy_ and
 * sleeps until Loop has run it and cleared the flag.
 */
#include "platform/services/ads/CallbackThread.h"

#include <exception>

#include "platform/log/Log.h"

namespace fs {

// thread_ is declared last, so the mutex, conditions and flags exist before Loop uses them.
CallbackThread::CallbackThread() : thread_([this] { Loop(); }) {}

CallbackThread::~CallbackThread() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void CallbackThread::RunAndWait(std::vector<std::function<void()>> calls) {
  if (calls.empty()) return;
  std::unique_lock lock(mutex_);
  batch_ = std::move(calls);
  busy_ = true;
  wake_.notify_one();
  done_.wait(lock, [this] { return !busy_; });
}

void CallbackThread::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return busy_ || stop_; });
    if (stop_) return;
    auto calls = std::move(batch_);
    batch_.clear();
    // Released while the handlers run, so the mutex guards the handover and not the calls
    // themselves.
    lock.unlock();
    for (auto& call : calls) {
      try {
        call();
      } catch (const std::exception& e) {
        Log::Tracef("ad service: a handler failed: {}", e.what());
      }
    }
    lock.lock();
    busy_ = false;
    done_.notify_one();
  }
}

}  // namespace fs
