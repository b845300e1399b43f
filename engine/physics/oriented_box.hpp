#pragma once
// A Box with its rotation worked out once, so that testing it against many
// neighbours costs no trigonometry.
#include <cmath>

#include "engine/physics/box.hpp"

namespace eng::physics {

struct OrientedBox {
  Vec2 center;
  Vec2 axisX;  // unit vector of the box's local x in world space
  Vec2 axisY;  // unit vector of the box's local y in world space
  Vec2 halfSize;
};

struct Bounds {
  float minX, maxX, minY, maxY;
};

OrientedBox orient(const Box& box);

namespace detail {

inline float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Half the length of the box's shadow on a unit axis.
inline float projectedRadius(const OrientedBox& box, Vec2 axis) {
  return box.halfSize.x * std::abs(dot(box.axisX, axis)) + box.halfSize.y * std::abs(dot(box.axisY, axis));
}

inline bool separatedAlong(Vec2 axis, Vec2 offset, const OrientedBox& a, const OrientedBox& b) {
  return std::abs(dot(offset, axis)) > projectedRadius(a, axis) + projectedRadius(b, axis);
}

}  // namespace detail

// Separating axis test on the four face normals; touching counts as overlap.
// Inline: the tracker runs it on every pair whose bounds meet, every step.
inline bool overlaps(const OrientedBox& a, const OrientedBox& b) {
  using detail::separatedAlong;
  Vec2 offset = b.center - a.center;
  // Two upright boxes: the four axes are two, and the test is the same sums.
  if (a.axisX.y == 0 && b.axisX.y == 0 && a.axisX.x == 1 && b.axisX.x == 1)
    return !(std::abs(offset.x) > a.halfSize.x + b.halfSize.x) && !(std::abs(offset.y) > a.halfSize.y + b.halfSize.y);
  return !separatedAlong(a.axisX, offset, a, b) && !separatedAlong(a.axisY, offset, a, b) &&
         !separatedAlong(b.axisX, offset, a, b) && !separatedAlong(b.axisY, offset, a, b);
}

// An axis-aligned box that surely contains `box`, padded by a hair more than
// float rounding so that a pair the exact test accepts is never culled first.
// Inline: the tracker works one out for every box that moved, every step.
inline Bounds conservativeBounds(const OrientedBox& box) {
  // Relative error of the bounds and of the exact test are both a few float
  // ulps of the coordinates involved; this covers them many times over.
  constexpr float kRelativePad = 1e-5f;
  float extentX = box.halfSize.x * std::abs(box.axisX.x) + box.halfSize.y * std::abs(box.axisY.x);
  float extentY = box.halfSize.x * std::abs(box.axisX.y) + box.halfSize.y * std::abs(box.axisY.y);
  float padX = kRelativePad * (std::abs(box.center.x) + extentX);
  float padY = kRelativePad * (std::abs(box.center.y) + extentY);
  extentX += padX;
  extentY += padY;
  return {box.center.x - extentX, box.center.x + extentX, box.center.y - extentY, box.center.y + extentY};
}

}  // namespace eng::physics
