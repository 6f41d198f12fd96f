/*
 * Hands out slots of one shared table to objects and resolves handles back to them. Freed slots
 * are reused, last freed first, and the generation tells a slot's successive occupants apart.
 */
#include "platform/object/Ref.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/log/Log.h"

namespace fs {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

struct Table {
  std::vector<Slot> slots{Slot{}};  // slot 0 stays empty
  std::vector<uint32_t> free;
  size_t live = 0;
};

Table& table() {
  // Built on first use, so objects constructed during static initialization already find it ready.
  static Table t;
  return t;
}

}  // namespace

Handle ObjectTable::Add(Object* object) {
  Table& t = table();
  uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back({});
  }
  t.slots[index].object = object;
  ++t.live;
  return {index, t.slots[index].generation};
}

void ObjectTable::Remove(Handle handle) {
  Table& t = table();
  if (handle.index == 0 || handle.index >= t.slots.size()) return;
  Slot& slot = t.slots[handle.index];
  // A repeated Remove stops here, so an index cannot enter the free list twice.
  if (slot.generation != handle.generation) return;
  slot.object = nullptr;
  // Handle {5, 1} goes stale here, and the next object placed in slot 5 gets {5, 2}.
  ++slot.generation;
  t.free.push_back(handle.index);
  --t.live;
}

Object* ObjectTable::Get(Handle handle) {
  const Table& t = table();
  if (handle.index == 0 || handle.index >= t.slots.size()) return nullptr;
  const Slot& slot = t.slots[handle.index];
  return slot.generation == handle.generation ? slot.object : nullptr;
}

size_t ObjectTable::LiveCount() { return table().live; }

void RefFailure(const std::type_info& type) {
  Log::Tracef("fatal: use of an empty Ref<{}> (its target was destroyed or never set)", type.name());
  std::fprintf(stderr, "fatal: use of an empty Ref<%s>; test the Ref before using it\n", type.name());
  std::abort();
}

}  // namespace fs
