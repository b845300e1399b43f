#pragma once
// Finds which trigger boxes touch at each fixed step and whether each contact
// is new, so the game can tell "sponge started on the stain" from "sponge is
// still on the stain".
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/physics/box.hpp"
#include "engine/physics/oriented_box.hpp"
#include "engine/physics/uniform_grid.hpp"

namespace eng::physics {

class ContactTracker {
 public:
  struct Contact {
    uint32_t a, b;  // box ids, a < b
    bool began;     // false when the pair was already in contact last step
    friend bool operator==(const Contact&, const Contact&) = default;
  };

  // `boxes` are this step's enabled colliders, ids unique, coordinates finite.
  // A box missing from the list has no contacts; its pairs end silently and
  // begin again if it comes back. The result is sorted by (a, b) so game
  // callbacks always run in the same order, and stays valid until the next
  // call to step() or clear().
  const std::vector<Contact>& step(std::span<const Box> boxes);

  // For each of the last step's contacts, in the same order, where its two
  // boxes were in the list that step was given: a's index in the upper half,
  // b's in the lower. Valid as long as the contacts.
  std::span<const uint64_t> contactIndices() const { return contactIndices_; }

  // Forgets the previous step: every contact found next begins.
  void clear();

  // How many times the broad phase laid its cells out afresh (tests and
  // benchmarks: a steady level does it once).
  uint64_t gridLayouts() const { return grid_.layouts(); }

 private:
  bool sameAsLastStep(std::span<const Box> boxes) const;
  bool sameBoxesAsLastStep(std::span<const Box> boxes) const;
  void orientBoxes(std::span<const Box> boxes);
  void orientMovedBoxes(std::span<const Box> boxes);
  void findAllTouchingPairs();
  void findTouchingPairsOfMoved();
  void orderPairs(std::span<const Box> boxes);
  void sortByLowerIndex(std::span<const Box> boxes);
  void reportContacts();
  void reserveFor(size_t boxCount);

  // Last step's boxes as given, and what was worked out from each: a box
  // that comes back unchanged is not worked out again, and when none
  // changed nothing needs finding again.
  std::vector<Box> lastBoxes_;
  std::vector<OrientedBox> oriented_;
  std::vector<Bounds> bounds_;
  std::vector<uint32_t> moved_;   // indices of this step's changed boxes
  std::vector<uint8_t> isMoved_;  // per box, set only while pairs are found
  // Whether the ids grow along the list, as a world's colliders do: then
  // pairs in index order are in id order too, and sort by buckets.
  bool idsAscending_ = false;
  std::vector<uint32_t> bucketEnd_;
  // This step's contacts as index pairs, in their order (sorted into buckets
  // by the lower index when the ids ascend).
  std::vector<uint64_t> contactIndices_;
  std::vector<std::pair<uint64_t, uint64_t>> idAndIndexPairs_;  // when they do not
  UniformGrid grid_;
  // This step's touching pairs as indices (lower, higher), in no order, and
  // last step's: when only a few boxes moved, the pairs of those that did
  // not are kept.
  std::vector<uint64_t> indexPairs_;
  std::vector<uint64_t> lastIndexPairs_;
  // Kept between steps only to reuse their storage.
  std::vector<uint64_t> candidates_;  // index pairs whose bounds meet
  std::vector<uint64_t> pairs_;
  std::vector<Contact> contacts_;
  // The one piece of state that matters across steps, sorted.
  std::vector<uint64_t> previousPairs_;
};

}  // namespace eng::physics
