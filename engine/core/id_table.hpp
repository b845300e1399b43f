#pragma once
// Things found by id, where ids are handed out in rising order and never
// given again, so that a tween or a call aimed at something freed finds
// nothing rather than its successor. Those made since the last scene load
// sit side by side, found by one subtraction; the few made before it that
// still live (what is kept across loads) move to a short sorted list. The
// table is as big as one scene, however many loads came before it: a table
// of every id ever given would grow with each load, and copying it as it
// grew would make each load slower than the last.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace eng {

template <class T>
class IdTable {
 public:
  explicit IdTable(uint32_t firstId) : base_(firstId) {}

  T* at(uint32_t id) const {
    if (id >= base_) {
      size_t i = id - base_;
      return i < recent_.size() ? recent_[i] : nullptr;
    }
    size_t k = olderIndex(id);
    return k < older_.size() ? older_[k].second : nullptr;
  }

  // `id` is above every id added so far.
  void add(uint32_t id, T* thing) {
    size_t i = id - base_;
    if (i >= recent_.size()) recent_.resize(i + 1, nullptr);
    recent_[i] = thing;
  }

  void remove(uint32_t id) {
    if (id >= base_) {
      size_t i = id - base_;
      if (i < recent_.size()) recent_[i] = nullptr;
      return;
    }
    size_t k = olderIndex(id);
    if (k < older_.size()) older_.erase(older_.begin() + ptrdiff_t(k));
  }

  // Ids from `nextId` on are the next scene's. What still lives of the last
  // one goes to the short list, and the side-by-side part is emptied, its
  // room kept, with room for `expected` in all.
  void startScene(uint32_t nextId, size_t expected) {
    for (size_t i = 0; i < recent_.size(); ++i)
      if (recent_[i]) older_.emplace_back(base_ + uint32_t(i), recent_[i]);  // above every older id: still sorted
    recent_.clear();
    recent_.reserve(expected);
    base_ = nextId;
  }

  // What the table holds in memory.
  size_t bytes() const { return recent_.capacity() * sizeof(T*) + older_.capacity() * sizeof(Entry); }

 private:
  using Entry = std::pair<uint32_t, T*>;
  // Where `id` is in the short list, or its size when it is not there.
  size_t olderIndex(uint32_t id) const {
    auto it =
        std::lower_bound(older_.begin(), older_.end(), id, [](const Entry& e, uint32_t v) { return e.first < v; });
    return it != older_.end() && it->first == id ? size_t(it - older_.begin()) : older_.size();
  }

  uint32_t base_;             // the first id of the current scene
  std::vector<T*> recent_;    // by id - base_; null once freed
  std::vector<Entry> older_;  // by id, rising
};

}  // namespace eng
