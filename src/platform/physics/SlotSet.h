#pragma once
// A set of small indices (places in a list) kept as bits, walked in ascending order: a pass
// over the members of a long list that moved meets them in the list's order at a cost that
// follows how many moved, plus a word per 64 places. Internal to the physics facility.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fs {

class SlotSet {
 public:
  static constexpr size_t kNone = ~size_t(0);

  void Insert(size_t slot) {
    if (slot / 64 >= words_.size()) words_.resize(slot / 64 + 1, 0);
    words_[slot / 64] |= uint64_t(1) << (slot % 64);
  }
  void Erase(size_t slot) {
    if (slot / 64 < words_.size()) words_[slot / 64] &= ~(uint64_t(1) << (slot % 64));
  }
  bool Contains(size_t slot) const {
    return slot / 64 < words_.size() && (words_[slot / 64] >> (slot % 64)) & 1;
  }
  /// The least member no smaller than `slot`, or kNone.
  size_t NextFrom(size_t slot) const {
    size_t w = slot / 64;
    if (w >= words_.size()) return kNone;
    uint64_t bits = words_[w] & (~uint64_t(0) << (slot % 64));
    while (bits == 0) {
      if (++w == words_.size()) return kNone;
      bits = words_[w];
    }
    return w * 64 + static_cast<size_t>(std::countr_zero(bits));
  }

 private:
  std::vector<uint64_t> words_;
};

}  // namespace fs
