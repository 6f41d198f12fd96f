#pragma once
// Brings work from a service's threads onto the main thread: anything posted runs on the main
// thread in the next frame, at frame step 3 just before the behaviours' Update, in the order it
// was posted. (After step 1, so the services have read that frame's clock by then.)
#include <functional>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

#include "platform/runtime/System.h"

namespace fs {

class MainThreadQueue : public System {
 public:
  MainThreadQueue();

  /// Safe from any thread. Work posted while the queue is being run waits for the next frame.
  void Post(std::function<void()> call);

  /// Wraps `call` so that calling the result from any thread posts the call, with its
  /// arguments, to the main thread: `queue.Marshal<int>([](int n) { ... })`.
  template <class... Args>
  std::function<void(Args...)> Marshal(std::type_identity_t<std::function<void(Args...)>> call) {
    return [this, call = std::move(call)](Args... args) {
      Post([call, ... args = std::move(args)]() mutable { call(std::move(args)...); });
    };
  }

  bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }

  /// Runs what was posted before this frame's step 3.
  void PreUpdate(float dt) override;

 private:
  const std::thread::id mainThread_;
  std::mutex mutex_;
  std::vector<std::function<void()>> posted_;
};

}  // namespace fs
