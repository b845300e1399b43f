#include "engine/physics/uniform_grid.hpp"

#include <algorithm>
#include <cmath>

namespace eng::physics {
namespace {

// Bounds how many cells a sparse level may ask for.
constexpr double kMaxCellsPerBox = 4;
// Boxes up to this many times the mean size are filed in the cells; larger
// ones are kept apart.
constexpr double kLargestFiledInMeans = 2;
// Cells are wider than the largest box filed in them, so that boxes may
// grow a little (a pulse, a turn) before the cells are laid out again.
constexpr double kRoomToGrow = 1.1;
// A filed box is a little narrower than a cell, so that the rounding of a
// corner's cell never puts two overlapping boxes two cells apart.
constexpr double kCellOverBox = 1.01;
// The rounding of a corner's cell is a few float ulps of the coordinates,
// about 5e-7 of them in cells: cells of at least this share of the largest
// coordinate keep it well below the spare hundredth above.
constexpr double kCellOverMagnitude = 2.5e-4;

struct Spread {
  Bounds all;       // union of every box's bounds
  double meanSize;  // mean of each box's larger side
  double largest;   // the largest side of any box
};

double sideOf(const Bounds& b) { return std::max(b.maxX - b.minX, b.maxY - b.minY); }

Spread measure(std::span<const Bounds> bounds) {
  Spread spread = {bounds[0], 0, 0};
  Bounds& all = spread.all;
  for (const Bounds& b : bounds) {
    all = {std::min(all.minX, b.minX), std::max(all.maxX, b.maxX), std::min(all.minY, b.minY),
           std::max(all.maxY, b.maxY)};
    spread.meanSize += sideOf(b);
    spread.largest = std::max(spread.largest, sideOf(b));
  }
  spread.meanSize /= double(bounds.size());
  return spread;
}

}  // namespace

void UniformGrid::build(std::span<const Bounds> bounds) {
  ++layouts_;
  bounds_ = bounds;
  chooseCells(bounds);
  cellOfBox_.resize(bounds.size());
  slot_.resize(bounds.size());
  for (size_t i = 0; i < bounds.size(); ++i) {
    slot_[i] = isLarge(bounds[i]) ? kLarge : 0;
    cellOfBox_[i] = cellOf(bounds[i]);
  }
  pack();
}

void UniformGrid::update(std::span<const Bounds> bounds, std::span<const uint32_t> moved) {
  bounds_ = bounds;
  for (uint32_t i : moved)
    if (!suits(i, bounds[i])) return build(bounds);
  bool crossed = false;  // a box moved into another cell: sort them again
  for (uint32_t i : moved) {
    if (slot_[i] == kLarge) continue;  // read where it is, not filed
    uint32_t now = cellOf(bounds[i]);
    if (now != cellOfBox_[i]) {
      cellOfBox_[i] = now;
      crossed = true;
    } else if (!crossed) {
      entries_[slot_[i]] = entryOf(bounds[i]);  // moved within its cell: most moves are small
    }
  }
  if (crossed) pack();
}

// Cells as wide as the boxes, bar the few much larger than the rest; a
// level that is mostly empty space gets larger cells so that their number
// stays in proportion to the boxes. A margin of a cell all round lets boxes
// wander a little without the cells being laid out again, and gives every
// filed box neighbouring cells to look in.
void UniformGrid::chooseCells(std::span<const Bounds> bounds) {
  if (bounds.empty()) {
    columns_ = rows_ = 3;
    fitting_ = 0;
    return;
  }
  Spread spread = measure(bounds);
  double width = double(spread.all.maxX) - spread.all.minX;
  double height = double(spread.all.maxY) - spread.all.minY;
  double maxCells = kMaxCellsPerBox * double(bounds.size());
  double filed = std::min(spread.largest, kLargestFiledInMeans * spread.meanSize);
  // Far from the origin floats are coarse: cells stay wide enough that the
  // rounding of where a corner falls is a small part of one.
  double magnitude = std::max(
      {std::abs(spread.all.minX), std::abs(spread.all.maxX), std::abs(spread.all.minY), std::abs(spread.all.maxY)});
  double cellSize =
      std::max({filed * kRoomToGrow, std::sqrt(width * height / maxCells), magnitude * kCellOverMagnitude, 1e-30});

  originX_ = float(spread.all.minX - cellSize);
  originY_ = float(spread.all.minY - cellSize);
  inverseCellSize_ = float(1 / cellSize);
  fitting_ = float(cellSize / kCellOverBox);
  // Capped for levels that are long and flat, where the area says nothing:
  // boxes past the last cell are filed in it, which stays correct.
  columns_ = int32_t(std::min(width / cellSize + 2, maxCells)) + 2;
  rows_ = int32_t(std::min(height / cellSize + 2, maxCells)) + 2;
}

// Filed boxes stay filed and within a cell of the area; large ones stay
// large. Outside that the cells would still find every pair, but slowly.
bool UniformGrid::suits(uint32_t box, const Bounds& b) const {
  if (isLarge(b) != (slot_[box] == kLarge)) return false;
  if (slot_[box] == kLarge) return true;
  float x = column(b.minX), y = row(b.minY);
  return x >= 0 && x < float(columns_) && y >= 0 && y < float(rows_);
}

// The cell of the lower left corner, within the margin. Clamping keeps the
// order of corners, so boxes that overlap stay in neighbouring cells even
// when one is clamped; clamped while still a float, so that far outliers do
// not overflow the cast.
uint32_t UniformGrid::cellOf(const Bounds& b) const {
  int32_t x = int32_t(std::clamp(column(b.minX), 1.0f, float(columns_ - 2)));
  int32_t y = int32_t(std::clamp(row(b.minY), 1.0f, float(rows_ - 2)));
  return uint32_t(y * columns_ + x);
}

// The cells where a box overlapping `b` may be filed: its corner is at most
// a filed box's side below and left of b's.
UniformGrid::CellRange UniformGrid::cellsUnder(const Bounds& b) const {
  auto at = [](float v, int32_t count) { return int32_t(std::clamp(v, 1.0f, float(count - 2))); };
  return {std::max(at(column(b.minX), columns_) - 1, 1), std::max(at(row(b.minY), rows_) - 1, 1),
          at(column(b.maxX), columns_), at(row(b.maxY), rows_)};
}

// A counting sort of the filed boxes into cells.
void UniformGrid::pack() {
  large_.clear();
  cellStart_.assign(size_t(columns_) * size_t(rows_) + 1, 0);
  for (uint32_t i = 0; i < slot_.size(); ++i) {
    if (slot_[i] == kLarge)
      large_.push_back(i);
    else
      ++cellStart_[cellOfBox_[i] + 1];
  }
  for (size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
  size_t filed = slot_.size() - large_.size();
  entries_.resize(filed);
  entryBox_.resize(filed);
  // Each cell's start moves to its end as it fills, and then back.
  for (uint32_t i = 0; i < slot_.size(); ++i) {
    if (slot_[i] == kLarge) continue;
    uint32_t slot = cellStart_[cellOfBox_[i]]++;
    entries_[slot] = entryOf(bounds_[i]);
    entryBox_[slot] = i;
    slot_[i] = slot;
  }
  for (size_t c = cellStart_.size() - 1; c > 0; --c) cellStart_[c] = cellStart_[c - 1];
  cellStart_[0] = 0;
}

}  // namespace eng::physics
