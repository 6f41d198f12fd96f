#pragma once
// An ordered list of listeners, set by scene builders and invoked in the order they were added.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace fs {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = uint32_t;

  /// Adds a listener at the end of the list; the id removes it again.
  ListenerId AddListener(Listener listener) {
    listeners_.push_back({++lastId_, std::move(listener)});
    return lastId_;
  }
  void RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t ListenerCount() const { return listeners_.size(); }

  /// Calls every listener in order. A listener added or removed while the event is being
  /// invoked takes effect from the next call on.
  void Invoke(Args... args) const {
    const auto snapshot = listeners_;
    for (const auto& e : snapshot) e.listener(args...);
  }

 private:
  struct Entry {
    ListenerId id;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  ListenerId lastId_ = 0;
};

}  // namespace fs
