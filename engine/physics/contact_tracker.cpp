#include "engine/physics/contact_tracker.hpp"

#include <algorithm>
#include <cstring>

namespace eng::physics {
namespace {

// Ordering the keys orders the pairs by (a, b).
uint64_t pairKey(uint32_t first, uint32_t second) {
  auto [a, b] = std::minmax(first, second);
  return uint64_t{a} << 32 | b;
}

uint32_t lowId(uint64_t key) { return static_cast<uint32_t>(key >> 32); }
uint32_t highId(uint64_t key) { return static_cast<uint32_t>(key); }

}  // namespace

const std::vector<ContactTracker::Contact>& ContactTracker::step(std::span<const Box> boxes) {
  if (sameAsLastStep(boxes)) {
    // The same boxes touch as before, and every pair lasts.
    for (Contact& contact : contacts_) contact.began = false;
    return contacts_;
  }
  lastBoxes_.assign(boxes.begin(), boxes.end());
  orientBoxes(boxes);
  findTouchingPairs(boxes);
  reportContacts();
  // Both buffers keep their storage; each step fills the other.
  previousPairs_.swap(pairs_);
  return contacts_;
}

void ContactTracker::clear() {
  previousPairs_.clear();
  contacts_.clear();
  lastBoxes_.clear();
}

// Bit for bit, so that the shortcut gives exactly what the full step would.
bool ContactTracker::sameAsLastStep(std::span<const Box> boxes) const {
  static_assert(sizeof(Box) == 6 * 4, "Box is compared as plain bytes and must have no padding");
  return !boxes.empty() && boxes.size() == lastBoxes_.size() &&
         std::memcmp(boxes.data(), lastBoxes_.data(), boxes.size_bytes()) == 0;
}

void ContactTracker::orientBoxes(std::span<const Box> boxes) {
  oriented_.resize(boxes.size());
  bounds_.resize(boxes.size());
  for (size_t i = 0; i < boxes.size(); ++i) {
    oriented_[i] = orient(boxes[i]);
    bounds_[i] = conservativeBounds(oriented_[i]);
  }
}

void ContactTracker::findTouchingPairs(std::span<const Box> boxes) {
  pairs_.clear();
  grid_.build(bounds_);
  grid_.forEachOverlappingPair([&](uint32_t i, uint32_t j) {
    if (overlaps(oriented_[i], oriented_[j])) pairs_.push_back(pairKey(boxes[i].id, boxes[j].id));
  });
  std::sort(pairs_.begin(), pairs_.end());
}

// Both lists are sorted, so one merge tells new pairs from lasting ones.
void ContactTracker::reportContacts() {
  contacts_.clear();
  auto previous = previousPairs_.begin();
  for (uint64_t key : pairs_) {
    while (previous != previousPairs_.end() && *previous < key) ++previous;
    bool lasting = previous != previousPairs_.end() && *previous == key;
    contacts_.push_back({lowId(key), highId(key), !lasting});
  }
}

}  // namespace eng::physics
