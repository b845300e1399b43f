#include "engine/physics/uniform_grid.hpp"

#include <algorithm>
#include <cmath>

namespace eng::physics {
namespace {

// Bounds how many cells a sparse level may ask for.
constexpr double kMaxCellsPerBox = 4;
// A box may grow to this many cells across before the cells are laid out
// again to suit it.
constexpr float kLargestBoxInCells = 4;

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
  ++layouts_;
  bounds_ = bounds;
  chooseCells(bounds);
  ranges_.resize(bounds.size());
  for (size_t i = 0; i < bounds.size(); ++i) ranges_[i] = cellRangeOf(bounds[i]);
  pack(false);
}

void UniformGrid::update(std::span<const Bounds> bounds, std::span<const uint32_t> moved) {
  bounds_ = bounds;
  for (uint32_t i : moved)
    if (!fits(bounds[i])) return build(bounds);
  bool full = false;  // a cell ran out of room: repack them all
  for (uint32_t i : moved) {
    CellRange now = cellRangeOf(bounds[i]);
    CellRange& was = ranges_[i];
    if (now == was) continue;  // moved within its cells: most moves are small
    if (!full) {
      erase(i, was, now);
      full = !insert(i, now, was);
    }
    was = now;
  }
  if (full) pack(true);
}

// Cells as wide as the average box keep each box in about four cells and
// each cell holding a handful of boxes; a level that is mostly empty space
// gets larger cells so that their number stays in proportion to the boxes.
// A margin of a cell all round lets boxes wander a little without the cells
// being laid out again.
void UniformGrid::chooseCells(std::span<const Bounds> bounds) {
  if (bounds.empty()) {
    columns_ = rows_ = 1;
    area_ = {};
    largestFitting_ = 0;
    return;
  }
  Spread spread = measure(bounds);
  double width = double(spread.all.maxX) - spread.all.minX;
  double height = double(spread.all.maxY) - spread.all.minY;
  double maxCells = kMaxCellsPerBox * double(bounds.size());
  double cellSize = std::max({spread.meanSize, std::sqrt(width * height / maxCells), 1e-30});

  originX_ = float(spread.all.minX - cellSize);
  originY_ = float(spread.all.minY - cellSize);
  inverseCellSize_ = float(1 / cellSize);
  area_ = {originX_, float(spread.all.maxX + cellSize), originY_, float(spread.all.maxY + cellSize)};
  largestFitting_ = float(kLargestBoxInCells * cellSize);
  // Capped for levels that are long and flat, where the area says nothing.
  columns_ = int32_t(std::min(width / cellSize + 2, maxCells)) + 1;
  rows_ = int32_t(std::min(height / cellSize + 2, maxCells)) + 1;
}

bool UniformGrid::fits(const Bounds& b) const {
  return b.minX >= area_.minX && b.maxX <= area_.maxX && b.minY >= area_.minY && b.maxY <= area_.maxY &&
         b.maxX - b.minX <= largestFitting_ && b.maxY - b.minY <= largestFitting_;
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

namespace {

bool within(int32_t x, int32_t y, const auto& r) { return x >= r.minX && x <= r.maxX && y >= r.minY && y <= r.maxY; }

// Room for a box or two more than a cell holds, so that boxes moving over
// to it seldom make the cells be packed again.
uint32_t roomFor(uint32_t count) { return count + count / 2 + 2; }

}  // namespace

// Counting sort of the boxes into cells, each with room to spare. Packed
// again in the same layout, a cell keeps the room it had if that is more:
// boxes swaying to and fro fill each cell up to a most, and then fit.
void UniformGrid::pack(bool sameLayout) {
  size_t cellCount = size_t(columns_) * size_t(rows_);
  if (sameLayout) {
    for (Cell& cell : cells_) cell.count = 0;
  } else {
    cells_.assign(cellCount, Cell{0, 0, 0});
  }
  for (const CellRange& r : ranges_) {
    for (int32_t y = r.minY; y <= r.maxY; ++y) {
      for (int32_t x = r.minX; x <= r.maxX; ++x) ++cells_[size_t(cellIndex(x, y))].count;
    }
  }
  uint32_t start = 0;
  for (Cell& cell : cells_) {
    cell.start = start;
    cell.room = std::max(cell.room, roomFor(cell.count));
    cell.count = 0;
    start += cell.room;
  }
  entries_.resize(start);
  for (uint32_t i = 0; i < ranges_.size(); ++i) {
    const CellRange& r = ranges_[i];
    for (int32_t y = r.minY; y <= r.maxY; ++y) {
      for (int32_t x = r.minX; x <= r.maxX; ++x) {
        Cell& cell = cells_[size_t(cellIndex(x, y))];
        entries_[cell.start + cell.count++] = i;
      }
    }
  }
}

// Into each cell of `r` but those of `skip`, where it already is; false
// when a cell had no room left.
bool UniformGrid::insert(uint32_t box, const CellRange& r, const CellRange& skip) {
  for (int32_t y = r.minY; y <= r.maxY; ++y) {
    for (int32_t x = r.minX; x <= r.maxX; ++x) {
      if (within(x, y, skip)) continue;
      Cell& cell = cells_[size_t(cellIndex(x, y))];
      if (cell.count == cell.room) return false;
      entries_[cell.start + cell.count++] = box;
    }
  }
  return true;
}

// Out of each cell of `r` but those of `keep`.
void UniformGrid::erase(uint32_t box, const CellRange& r, const CellRange& keep) {
  for (int32_t y = r.minY; y <= r.maxY; ++y) {
    for (int32_t x = r.minX; x <= r.maxX; ++x) {
      if (within(x, y, keep)) continue;
      Cell& cell = cells_[size_t(cellIndex(x, y))];
      uint32_t* first = entries_.data() + cell.start;
      uint32_t* last = first + cell.count - 1;
      *std::find(first, last, box) = *last;
      --cell.count;
    }
  }
}

}  // namespace eng::physics
