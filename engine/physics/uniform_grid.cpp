#include "engine/physics/uniform_grid.hpp"

#include <algorithm>
#include <cmath>

namespace eng::physics {
namespace {

// Bounds how many cells a sparse level may ask for.
constexpr double kMaxCellsPerBox = 4;

struct Spread {
  Bounds all;       // union of every box's bounds
  double meanSize;  // mean of each box's larger side
};

Spread measure(std::span<const Bounds> bounds) {
  Spread spread = {bounds[0], 0};
  Bounds& all = spread.all;
  for (const Bounds& b : bounds) {
    all = {std::min(all.minX, b.minX), std::max(all.maxX, b.maxX), std::min(all.minY, b.minY),
           std::max(all.maxY, b.maxY)};
    spread.meanSize += std::max(b.maxX - b.minX, b.maxY - b.minY);
  }
  spread.meanSize /= double(bounds.size());
  return spread;
}

}  // namespace

void UniformGrid::build(std::span<const Bounds> bounds) {
  bounds_ = bounds;
  chooseCells(bounds);
  ranges_.clear();
  for (const Bounds& b : bounds) ranges_.push_back(cellRangeOf(b));
  fillCells();
}

// Cells as wide as the average box keep each box in about four cells and
// each cell holding a handful of boxes; a level that is mostly empty space
// gets larger cells so that their number stays in proportion to the boxes.
void UniformGrid::chooseCells(std::span<const Bounds> bounds) {
  if (bounds.empty()) {
    columns_ = rows_ = 1;
    return;
  }
  Spread spread = measure(bounds);
  double width = double(spread.all.maxX) - spread.all.minX;
  double height = double(spread.all.maxY) - spread.all.minY;
  double maxCells = kMaxCellsPerBox * double(bounds.size());
  double cellSize = std::max({spread.meanSize, std::sqrt(width * height / maxCells), 1e-30});

  originX_ = spread.all.minX;
  originY_ = spread.all.minY;
  inverseCellSize_ = float(1 / cellSize);
  // Capped for levels that are long and flat, where the area says nothing.
  columns_ = int32_t(std::min(width / cellSize, maxCells)) + 1;
  rows_ = int32_t(std::min(height / cellSize, maxCells)) + 1;
}

// Monotone in each coordinate, so boxes whose bounds overlap always share
// the cell at the larger of their minimum corners.
UniformGrid::CellRange UniformGrid::cellRangeOf(const Bounds& b) const {
  // Clamped while still a float: far outliers would overflow the cast.
  auto column = [&](float x) {
    return int32_t(std::clamp((x - originX_) * inverseCellSize_, 0.0f, float(columns_ - 1)));
  };
  auto row = [&](float y) {
    return int32_t(std::clamp((y - originY_) * inverseCellSize_, 0.0f, float(rows_ - 1)));
  };
  return {column(b.minX), row(b.minY), column(b.maxX), row(b.maxY)};
}

// Counting sort of the boxes into cells: no per-cell containers to allocate.
void UniformGrid::fillCells() {
  cellStart_.assign(size_t(columns_) * rows_ + 1, 0);
  for (const CellRange& r : ranges_) {
    for (int32_t y = r.minY; y <= r.maxY; ++y) {
      for (int32_t x = r.minX; x <= r.maxX; ++x) ++cellStart_[cellIndex(x, y) + 1];
    }
  }
  for (size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
  cellEntries_.resize(cellStart_.back());
  for (uint32_t i = 0; i < ranges_.size(); ++i) {
    const CellRange& r = ranges_[i];
    for (int32_t y = r.minY; y <= r.maxY; ++y) {
      for (int32_t x = r.minX; x <= r.maxX; ++x) cellEntries_[cellStart_[cellIndex(x, y)]++] = i;
    }
  }
  // The fill advanced each start to the next cell's; shift back.
  std::copy_backward(cellStart_.begin(), cellStart_.end() - 1, cellStart_.end());
  cellStart_[0] = 0;
}

}  // namespace eng::physics
