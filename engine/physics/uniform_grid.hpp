#pragma once
// Broad phase: square cells at least as wide as the boxes, each box filed
// in the one cell that holds its lower left corner, so that two boxes whose
// bounds overlap sit in the same cell or in neighbouring ones. Cost grows
// with the number of boxes, not its square, in any layout of the level.
//
// Each cell keeps copies of its boxes' bounds side by side, so a search
// walks the cells in order and reads memory in a few streams, not box by
// box wherever the boxes happen to be in the level's list. The few boxes
// much larger than the rest are kept apart, in a list of their own, and
// compared with what lies under them: one room-sized trigger does not make
// every cell as large as the room.
//
// The cells outlive a step: when the same boxes come back with some moved,
// those that stayed in their cells are updated where they are, and the
// entries are sorted into cells again only when one crossed into another.
// All cells share one array, in the cells' order with no gaps, so that a
// box's partners are in two runs of it; a steady level costs no allocation.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "engine/physics/oriented_box.hpp"

namespace eng::physics {

class UniformGrid {
 public:
  // Lays the cells out afresh over `bounds`, which must outlive the pair
  // visits. Storage is reused between calls.
  void build(std::span<const Bounds> bounds);

  // The same boxes as the last build or update, in the same order, with
  // those at `moved` changed: files only those again. Lays the cells out
  // afresh instead when a moved box no longer suits them (it left the area
  // they cover by more than a cell, or changed between small and large).
  void update(std::span<const Bounds> bounds, std::span<const uint32_t> moved);

  // Calls visit(i, j), i < j, once for each pair of indices into the last
  // given bounds whose bounds overlap (touching counts).
  template <typename Visit>
  void forEachOverlappingPair(Visit&& visit) const;

  // Calls visit(other) once for each other box whose bounds overlap those
  // of `box`.
  template <typename Visit>
  void forEachOverlapOf(uint32_t box, Visit&& visit) const;

  static bool overlap(const Bounds& a, const Bounds& b) {
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
  }

  // How many times the cells were laid out afresh (tests and benchmarks).
  uint64_t layouts() const { return layouts_; }

 private:
  static constexpr uint32_t kLarge = ~uint32_t{0};  // the slot of a box kept apart

  // A filed box's bounds as its cell keeps them: the lower corner, and the
  // upper one negated, in that order (see visitEntries).
  struct Entry {
    float minX, minY, negativeMaxX, negativeMaxY;
  };
  static Entry entryOf(const Bounds& b) { return {b.minX, b.minY, -b.maxX, -b.maxY}; }

  struct CellRange {
    int32_t minX, minY, maxX, maxY;  // inclusive
  };

  void chooseCells(std::span<const Bounds> bounds);
  bool isLarge(const Bounds& b) const { return b.maxX - b.minX > fitting_ || b.maxY - b.minY > fitting_; }
  bool suits(uint32_t box, const Bounds& b) const;
  float column(float x) const { return (x - originX_) * inverseCellSize_; }
  float row(float y) const { return (y - originY_) * inverseCellSize_; }
  uint32_t cellOf(const Bounds& b) const;
  CellRange cellsUnder(const Bounds& b) const;
  void pack();

  template <typename Visit>
  void visitCellPairs(uint32_t cell, Visit& visit) const;
  template <typename Visit>
  void visitEntries(const Bounds& b, uint32_t from, uint32_t to, Visit& visit) const;
  // The cells from `first` to `last` along one row, in one run.
  template <typename Visit>
  void visitCells(const Bounds& b, uint32_t first, uint32_t last, Visit& visit) const {
    visitEntries(b, cellStart_[first], cellStart_[last + 1], visit);
  }
  template <typename Visit>
  void visitCellsUnder(const Bounds& b, Visit& visit) const;

  std::span<const Bounds> bounds_;
  float originX_ = 0, originY_ = 0, inverseCellSize_ = 1;
  // The largest box side the cells are filed for; larger boxes are kept apart.
  float fitting_ = 0;
  int32_t columns_ = 3, rows_ = 3;
  uint64_t layouts_ = 0;
  // Where each cell's entries start, and one past the last cell's end.
  std::vector<uint32_t> cellStart_;
  // Per box: its cell, and where its entry is (kLarge for one kept apart).
  std::vector<uint32_t> cellOfBox_;
  std::vector<uint32_t> slot_;
  // The entries, grouped by cell, in no particular order within one: a copy
  // of each box's bounds, and which box it is.
  std::vector<Entry> entries_;
  std::vector<uint32_t> entryBox_;
  std::vector<uint32_t> large_;
};

// Every entry in [from, to) is compared, and those that overlap visited
// after: a test whose outcome no branch waits on costs a few instructions,
// one the processor must guess costs many when it guesses wrong, and here
// it would, a third of the time. An entry keeps its upper corner negated, so
// that the four comparisons are one of four lanes where the processor has
// them, and the same four comparisons one after another where not.
template <typename Visit>
void UniformGrid::visitEntries(const Bounds& b, uint32_t from, uint32_t to, Visit& visit) const {
  constexpr uint32_t kChunk = 32;
  const Entry* entries = entries_.data();
  uint32_t hits[kChunk];
#if defined(__SSE__)
  const __m128 query = _mm_setr_ps(b.maxX, b.maxY, -b.minX, -b.minY);
#endif
  while (from < to) {
    uint32_t end = std::min(to, from + kChunk), count = 0;
    for (uint32_t q = from; q < end; ++q) {
      const Entry& e = entries[q];
      hits[count] = q;
#if defined(__SSE__)
      count += unsigned(_mm_movemask_ps(_mm_cmple_ps(_mm_loadu_ps(&e.minX), query)) == 0xF);
#else
      count += unsigned(e.minX <= b.maxX) & unsigned(e.minY <= b.maxY) & unsigned(e.negativeMaxX <= -b.minX) &
               unsigned(e.negativeMaxY <= -b.minY);
#endif
    }
    for (uint32_t k = 0; k < count; ++k) visit(entryBox_[hits[k]]);
    from = end;
  }
}

// A box's partners lie in its own cell, after it, in the next cell along,
// and in the three cells above: each pair is met once, from its lower cell.
template <typename Visit>
void UniformGrid::visitCellPairs(uint32_t cell, Visit& visit) const {
  uint32_t above = cell + uint32_t(columns_);
  for (uint32_t p = cellStart_[cell]; p < cellStart_[cell + 1]; ++p) {
    const Entry& e = entries_[p];
    Bounds b{e.minX, -e.negativeMaxX, e.minY, -e.negativeMaxY};
    uint32_t box = entryBox_[p];
    auto pair = [&](uint32_t other) { visit(std::min(box, other), std::max(box, other)); };
    visitEntries(b, p + 1, cellStart_[cell + 2], pair);
    visitCells(b, above - 1, above + 1, pair);
  }
}

template <typename Visit>
void UniformGrid::visitCellsUnder(const Bounds& b, Visit& visit) const {
  CellRange r = cellsUnder(b);
  for (int32_t y = r.minY; y <= r.maxY; ++y)
    visitCells(b, uint32_t(y * columns_ + r.minX), uint32_t(y * columns_ + r.maxX), visit);
}

template <typename Visit>
void UniformGrid::forEachOverlappingPair(Visit&& visit) const {
  // Boxes are filed in the cells within the margin only.
  for (int32_t y = 1; y + 1 < rows_; ++y)
    for (int32_t x = 1; x + 1 < columns_; ++x) visitCellPairs(uint32_t(y * columns_ + x), visit);
  for (size_t k = 0; k < large_.size(); ++k) {
    uint32_t box = large_[k];
    const Bounds& b = bounds_[box];
    auto pair = [&](uint32_t other) { visit(std::min(box, other), std::max(box, other)); };
    visitCellsUnder(b, pair);
    for (size_t l = k + 1; l < large_.size(); ++l)
      if (overlap(b, bounds_[large_[l]])) pair(large_[l]);
  }
}

template <typename Visit>
void UniformGrid::forEachOverlapOf(uint32_t box, Visit&& visit) const {
  const Bounds& b = bounds_[box];
  auto other = [&](uint32_t j) {
    if (j != box) visit(j);
  };
  if (slot_[box] == kLarge) {
    visitCellsUnder(b, other);
  } else {
    uint32_t cell = cellOfBox_[box];
    for (uint32_t row : {cell - uint32_t(columns_), cell, cell + uint32_t(columns_)})
      visitCells(b, row - 1, row + 1, other);
  }
  for (uint32_t j : large_)
    if (overlap(b, bounds_[j])) other(j);
}

}  // namespace eng::physics
