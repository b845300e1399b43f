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

// A step where at most this share of the boxes moved looks only for their
// pairs; past it, looking for every pair costs less than sorting out which
// old pairs stand.
constexpr size_t kFewMovedOneIn = 4;

// The two halves of a key, ids or indices.
uint32_t lower(uint64_t key) { return static_cast<uint32_t>(key >> 32); }
uint32_t higher(uint64_t key) { return static_cast<uint32_t>(key); }

}  // namespace

const std::vector<ContactTracker::Contact>& ContactTracker::step(std::span<const Box> boxes) {
  if (sameAsLastStep(boxes)) {
    // The same boxes touch as before, and every pair lasts.
    for (Contact& contact : contacts_) contact.began = false;
    return contacts_;
  }
  if (sameBoxesAsLastStep(boxes)) {
    orientMovedBoxes(boxes);
    grid_.update(bounds_, moved_);
    if (moved_.size() * kFewMovedOneIn <= boxes.size())
      findTouchingPairsOfMoved();
    else
      findAllTouchingPairs();
  } else {
    reserveFor(boxes.size());
    lastBoxes_.assign(boxes.begin(), boxes.end());
    idsAscending_ = std::is_sorted(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.id <= b.id; });
    orientBoxes(boxes);
    grid_.build(bounds_);
    findAllTouchingPairs();
  }
  orderPairs(boxes);
  reportContacts();
  // The buffers keep their storage; each step fills the others.
  lastIndexPairs_.swap(indexPairs_);
  previousPairs_.swap(pairs_);
  return contacts_;
}

void ContactTracker::clear() {
  previousPairs_.clear();
  contactIndices_.clear();
  lastIndexPairs_.clear();
  contacts_.clear();
  lastBoxes_.clear();
}

// Bit for bit, in one comparison: a level standing still costs no more.
bool ContactTracker::sameAsLastStep(std::span<const Box> boxes) const {
  static_assert(sizeof(Box) == 8 * 4, "Box is compared as plain bytes and must have no padding");
  return !boxes.empty() && boxes.size() == lastBoxes_.size() &&
         std::memcmp(boxes.data(), lastBoxes_.data(), boxes.size_bytes()) == 0;
}

// The same boxes in the same order, wherever they are now.
bool ContactTracker::sameBoxesAsLastStep(std::span<const Box> boxes) const {
  if (boxes.empty() || boxes.size() != lastBoxes_.size()) return false;
  for (size_t i = 0; i < boxes.size(); ++i)
    if (boxes[i].id != lastBoxes_[i].id) return false;
  return true;
}

// A level's boxes come in the thousands: the buffers grow once to fit them
// (with room for a few contacts a box), not step by step as contacts begin.
void ContactTracker::reserveFor(size_t boxCount) {
  lastBoxes_.reserve(boxCount);
  oriented_.reserve(boxCount);
  bounds_.reserve(boxCount);
  moved_.reserve(boxCount);
  isMoved_.assign(boxCount, 0);
  bucketEnd_.reserve(boxCount + 1);
  contactIndices_.reserve(2 * boxCount);
  idAndIndexPairs_.reserve(2 * boxCount);
  for (auto* pairs : {&pairs_, &previousPairs_, &indexPairs_, &lastIndexPairs_}) pairs->reserve(2 * boxCount);
  candidates_.reserve(3 * boxCount);
  contacts_.reserve(2 * boxCount);
}

void ContactTracker::orientBoxes(std::span<const Box> boxes) {
  oriented_.resize(boxes.size());
  bounds_.resize(boxes.size());
  for (size_t i = 0; i < boxes.size(); ++i) {
    oriented_[i] = orient(boxes[i]);
    bounds_[i] = conservativeBounds(oriented_[i]);
  }
}

// Bit for bit, so that a box kept gives exactly what working it out again
// would; a box that moved without turning keeps its axes.
void ContactTracker::orientMovedBoxes(std::span<const Box> boxes) {
  moved_.clear();
  for (uint32_t i = 0; i < boxes.size(); ++i) {
    const Box& box = boxes[i];
    Box& last = lastBoxes_[i];
    // A -0 that was +0 counts as moved, which costs one box worked out again.
    if (std::memcmp(&box, &last, sizeof(Box)) == 0) continue;  // NOLINT(bugprone-suspicious-memory-comparison)
    // Worked out in registers and stored whole.
    OrientedBox oriented =
        box.angleDegrees == last.angleDegrees ? withAxis(box.center, oriented_[i].axisX, box.halfSize) : orient(box);
    oriented_[i] = oriented;
    bounds_[i] = conservativeBounds(oriented);
    last = box;
    moved_.push_back(i);
  }
}

// The cells give the pairs whose bounds meet, and the exact test then runs
// over them in a loop of its own, where the compiler keeps the boxes in
// registers and the processor overlaps one pair's test with the next.
void ContactTracker::findAllTouchingPairs() {
  candidates_.clear();
  grid_.forEachOverlappingPair([&](uint32_t i, uint32_t j) { candidates_.push_back(uint64_t{i} << 32 | j); });
  indexPairs_.resize(candidates_.size());
  const OrientedBox* oriented = oriented_.data();
  uint64_t* touching = indexPairs_.data();
  size_t count = 0;
  for (uint64_t key : candidates_) {
    touching[count] = key;
    count += overlaps(oriented[lower(key)], oriented[higher(key)]);
  }
  indexPairs_.resize(count);
}

// A pair of boxes that both stood still touches as it did; the pairs of a
// box that moved are looked for again, once each when both moved.
void ContactTracker::findTouchingPairsOfMoved() {
  for (uint32_t i : moved_) isMoved_[i] = 1;
  indexPairs_.clear();
  for (uint64_t key : lastIndexPairs_)
    if (!isMoved_[lower(key)] && !isMoved_[higher(key)]) indexPairs_.push_back(key);
  for (uint32_t i : moved_) {
    grid_.forEachOverlapOf(i, [&](uint32_t j) {
      if (isMoved_[j] && j < i) return;  // found from j
      if (overlaps(oriented_[i], oriented_[j])) indexPairs_.push_back(pairKey(i, j));
    });
  }
  for (uint32_t i : moved_) isMoved_[i] = 0;
}

// Index pairs to id pairs, in the order of the ids.
void ContactTracker::orderPairs(std::span<const Box> boxes) {
  if (idsAscending_) {
    sortByLowerIndex(boxes);
    return;
  }
  idAndIndexPairs_.clear();
  for (uint64_t key : indexPairs_) {
    uint32_t first = boxes[lower(key)].id, second = boxes[higher(key)].id;
    idAndIndexPairs_.emplace_back(pairKey(first, second), first < second ? key : key << 32 | key >> 32);
  }
  std::sort(idAndIndexPairs_.begin(), idAndIndexPairs_.end());
  pairs_.clear();
  contactIndices_.clear();
  for (auto [ids, indices] : idAndIndexPairs_) {
    pairs_.push_back(ids);
    contactIndices_.push_back(indices);
  }
}

// A counting sort of the index pairs by the lower index, then each box's
// few partners in order, then the ids put in. Costs in proportion to the
// pairs and boxes, where a general sort would not.
void ContactTracker::sortByLowerIndex(std::span<const Box> boxes) {
  bucketEnd_.assign(boxes.size() + 1, 0);
  for (uint64_t key : indexPairs_) ++bucketEnd_[lower(key) + 1];
  for (size_t i = 1; i < bucketEnd_.size(); ++i) bucketEnd_[i] += bucketEnd_[i - 1];
  contactIndices_.resize(indexPairs_.size());
  // Each bucket's start moves to its end as it fills.
  for (uint64_t key : indexPairs_) contactIndices_[bucketEnd_[lower(key)]++] = key;
  uint32_t begin = 0;
  for (size_t i = 0; i < boxes.size(); ++i) {
    uint32_t end = bucketEnd_[i];
    for (uint32_t p = begin + 1; p < end; ++p) {
      uint64_t key = contactIndices_[p];
      uint32_t q = p;
      for (; q > begin && contactIndices_[q - 1] > key; --q) contactIndices_[q] = contactIndices_[q - 1];
      contactIndices_[q] = key;
    }
    begin = end;
  }
  pairs_.resize(contactIndices_.size());
  for (size_t k = 0; k < pairs_.size(); ++k) {
    uint64_t key = contactIndices_[k];
    pairs_[k] = uint64_t{boxes[lower(key)].id} << 32 | boxes[higher(key)].id;
  }
}

// Both lists are sorted, so one merge tells new pairs from lasting ones.
void ContactTracker::reportContacts() {
  contacts_.clear();
  auto previous = previousPairs_.begin();
  for (uint64_t key : pairs_) {
    while (previous != previousPairs_.end() && *previous < key) ++previous;
    bool lasting = previous != previousPairs_.end() && *previous == key;
    contacts_.push_back({lower(key), higher(key), !lasting});
  }
}

}  // namespace eng::physics
