#pragma once
// Broad phase: buckets the boxes' bounds into square cells sized to the
// boxes, so only boxes sharing a cell are ever compared. Cost grows with the
// number of boxes, not its square, in any layout of the level.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/oriented_box.hpp"

namespace eng::physics {

class UniformGrid {
 public:
  // Rebuilds the grid over `bounds`, which must outlive the pair visits.
  // Storage is reused between calls.
  void build(std::span<const Bounds> bounds);

  // Calls visit(i, j) once for each pair of indices into the last built
  // bounds whose bounds overlap (touching counts).
  template <typename Visit>
  void forEachOverlappingPair(Visit&& visit) const;

  static bool overlap(const Bounds& a, const Bounds& b) {
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
  }

 private:
  struct CellRange {
    int32_t minX, minY, maxX, maxY;  // inclusive
  };

  void chooseCells(std::span<const Bounds> bounds);
  CellRange cellRangeOf(const Bounds& b) const;
  int32_t cellIndex(int32_t x, int32_t y) const { return y * columns_ + x; }
  void fillCells();
  template <typename Visit>
  void visitCell(int32_t x, int32_t y, Visit& visit) const;

  std::span<const Bounds> bounds_;
  float originX_ = 0, originY_ = 0, inverseCellSize_ = 1;
  int32_t columns_ = 1, rows_ = 1;
  std::vector<CellRange> ranges_;      // per box
  std::vector<uint32_t> cellStart_;    // per cell, plus one past the end
  std::vector<uint32_t> cellEntries_;  // box indices, grouped by cell
};

template <typename Visit>
void UniformGrid::forEachOverlappingPair(Visit&& visit) const {
  for (int32_t y = 0; y < rows_; ++y) {
    for (int32_t x = 0; x < columns_; ++x) visitCell(x, y, visit);
  }
}

template <typename Visit>
void UniformGrid::visitCell(int32_t x, int32_t y, Visit& visit) const {
  uint32_t begin = cellStart_[cellIndex(x, y)], end = cellStart_[cellIndex(x, y) + 1];
  for (uint32_t p = begin; p < end; ++p) {
    for (uint32_t q = p + 1; q < end; ++q) {
      uint32_t i = cellEntries_[p], j = cellEntries_[q];
      if (!overlap(bounds_[i], bounds_[j])) continue;
      // Boxes spanning several cells meet in several; only the first shared
      // cell reports them.
      const CellRange &ri = ranges_[i], &rj = ranges_[j];
      if (x == std::max(ri.minX, rj.minX) && y == std::max(ri.minY, rj.minY)) visit(i, j);
    }
  }
}

}  // namespace eng::physics
