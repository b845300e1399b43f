#pragma once
// Broad phase: buckets the boxes' bounds into square cells sized to the
// boxes, so only boxes sharing a cell are ever compared. Cost grows with the
// number of boxes, not its square, in any layout of the level.
//
// The cells outlive a step: when the same boxes come back having moved a
// little, only those whose cells changed are taken out and put back. All
// cells share one array, each with a little room to spare, so a steady
// level costs no allocation and a box moving over costs no repacking.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/oriented_box.hpp"

namespace eng::physics {

class UniformGrid {
 public:
  // Lays the cells out afresh over `bounds`, which must outlive the pair
  // visits. Storage is reused between calls.
  void build(std::span<const Bounds> bounds);

  // The same boxes as the last build or update, in the same order, with
  // those at `moved` changed: moves only those between cells. Lays the
  // cells out afresh instead when a moved box no longer fits them (it left
  // the area they cover, or grew much larger than a cell).
  void update(std::span<const Bounds> bounds, std::span<const uint32_t> moved);

  // Calls visit(i, j) once for each pair of indices into the last given
  // bounds whose bounds overlap (touching counts).
  template <typename Visit>
  void forEachOverlappingPair(Visit&& visit) const;

  static bool overlap(const Bounds& a, const Bounds& b) {
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
  }

  // How many times the cells were laid out afresh (tests and benchmarks).
  uint64_t layouts() const { return layouts_; }

 private:
  struct CellRange {
    int32_t minX, minY, maxX, maxY;  // inclusive
    friend bool operator==(const CellRange&, const CellRange&) = default;
  };

  void chooseCells(std::span<const Bounds> bounds);
  bool fits(const Bounds& b) const;
  CellRange cellRangeOf(const Bounds& b) const;
  int32_t cellIndex(int32_t x, int32_t y) const { return y * columns_ + x; }
  void pack(bool sameLayout);
  bool insert(uint32_t box, const CellRange& r, const CellRange& skip);
  void erase(uint32_t box, const CellRange& r, const CellRange& keep);
  template <typename Visit>
  void visitCell(int32_t x, int32_t y, Visit& visit) const;

  std::span<const Bounds> bounds_;
  float originX_ = 0, originY_ = 0, inverseCellSize_ = 1;
  // The area the cells cover, and the largest box side they are meant for.
  Bounds area_{};
  float largestFitting_ = 0;
  int32_t columns_ = 1, rows_ = 1;
  uint64_t layouts_ = 0;
  struct Cell {
    uint32_t start, count, room;  // its slice of entries_: [start, start + room)
  };
  std::vector<CellRange> ranges_;  // per box
  std::vector<Cell> cells_;
  std::vector<uint32_t> entries_;  // box indices, grouped by cell, in no particular order within one
};

template <typename Visit>
void UniformGrid::forEachOverlappingPair(Visit&& visit) const {
  for (int32_t y = 0; y < rows_; ++y) {
    for (int32_t x = 0; x < columns_; ++x) visitCell(x, y, visit);
  }
}

template <typename Visit>
void UniformGrid::visitCell(int32_t x, int32_t y, Visit& visit) const {
  const Cell& cell = cells_[size_t(cellIndex(x, y))];
  const uint32_t* entries = entries_.data() + cell.start;
  size_t count = cell.count;
  for (size_t p = 0; p + 1 < count; ++p) {
    uint32_t i = entries[p];
    const Bounds& bi = bounds_[i];
    const CellRange& ri = ranges_[i];
    for (size_t q = p + 1; q < count; ++q) {
      uint32_t j = entries[q];
      if (!overlap(bi, bounds_[j])) continue;
      // Boxes spanning several cells meet in several; only the first shared
      // cell reports them.
      const CellRange& rj = ranges_[j];
      if (x == std::max(ri.minX, rj.minX) && y == std::max(ri.minY, rj.minY)) visit(std::min(i, j), std::max(i, j));
    }
  }
}

}  // namespace eng::physics
