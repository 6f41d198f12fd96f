#pragma once
// Weak handles to runtime objects.
//
// Every runtime object (scene object or component) owns a slot in one process-wide table; a
// `Handle` is the slot index plus the slot's generation when the object was made. Destroying
// the object bumps the generation, so every handle to it, wherever it is kept, tests false from
// then on. Game code keeps `Ref<T>`, never a raw pointer, across frames.
//
// The contract, in every build (debug, release, sanitizers alike):
//   - testing is always safe: `if (ref)`, `ref.get()` (nullptr when empty), `ref == nullptr`;
//   - using an empty or stale `Ref` through `->` or `*` is a bug, never undefined behaviour:
//     it writes a "fatal: use of an empty Ref<T>" line to the debug log and to stderr, naming
//     the type, and aborts the program. It is not a logged no-op in release: carrying on with
//     a target that is gone would turn one missing object into wrong game state further on
//     (a kill counted twice, a mission ended by nobody), which is harder to find than a stop.
// So code that may find its target gone (an optional scene reference, a target destroyed by
// another component, a static `instance` of a scene not loaded) tests the `Ref` first and
// skips; only code for which an empty `Ref` is a broken invariant dereferences it directly.
#include <cstdint>
#include <functional>
#include <typeinfo>

namespace fs {

class Object;

struct Handle {
  uint32_t index = 0;
  uint32_t generation = 0;
  friend bool operator==(Handle, Handle) = default;
};

/// The table of live objects. Slot 0 is never used, so a default `Handle` is always empty.
class ObjectTable {
 public:
  static Handle Add(Object* object);
  static void Remove(Handle handle);
  /// The live object of a handle, or nullptr when it is empty or stale.
  static Object* Get(Handle handle);
  static size_t LiveCount();
};

/// Reports the use of an empty `Ref` and stops the program, in release builds too (see the
/// contract above): a dangling reference is a bug that must be found, not a value to carry on
/// with.
[[noreturn]] void RefFailure(const std::type_info& type);

/// Base of everything a `Ref` can point at.
class Object {
 public:
  Object() : handle_(ObjectTable::Add(this)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { ObjectTable::Remove(handle_); }
  Handle handle() const { return handle_; }

 private:
  Handle handle_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : handle_(target ? static_cast<const Object*>(target)->handle() : Handle{}) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  /// The target, or nullptr once it has been destroyed or its scene unloaded.
  T* get() const { return static_cast<T*>(ObjectTable::Get(handle_)); }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return checked(); }
  T& operator*() const { return *checked(); }

  /// The target as a more derived type, or an empty Ref when it is not one.
  template <class U>
  Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(get())); }

  void Reset() { handle_ = {}; }
  Handle handle() const { return handle_; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.handle_ == b.handle_; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  T* checked() const {
    T* p = get();
    if (!p) RefFailure(typeid(T));
    return p;
  }
  Handle handle_;
};

}  // namespace fs

template <class T>
struct std::hash<fs::Ref<T>> {
  size_t operator()(const fs::Ref<T>& r) const {
    return (size_t(r.handle().generation) << 32) ^ r.handle().index;
  }
};
