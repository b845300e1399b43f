#include "engine/physics/oriented_box.hpp"

#include <cmath>

namespace eng::physics {
namespace {

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Half the length of the box's shadow on a unit axis.
float projectedRadius(const OrientedBox& box, Vec2 axis) {
  return box.halfSize.x * std::abs(dot(box.axisX, axis)) +
         box.halfSize.y * std::abs(dot(box.axisY, axis));
}

bool separatedAlong(Vec2 axis, Vec2 offset, const OrientedBox& a, const OrientedBox& b) {
  return std::abs(dot(offset, axis)) > projectedRadius(a, axis) + projectedRadius(b, axis);
}

}  // namespace

// The local y is the local x turned a quarter: {-sin, cos}, what rotate()
// gives for {0, 1} but for the sign of a zero, which no test here reads.
OrientedBox orient(const Box& box) {
  bool given = box.axisX.x != 0 || box.axisX.y != 0;
  Vec2 x = given ? box.axisX : rotate({1, 0}, box.angleDegrees);
  return {box.center, x, {-x.y, x.x}, box.halfSize};
}

bool overlaps(const OrientedBox& a, const OrientedBox& b) {
  Vec2 offset = b.center - a.center;
  // Two upright boxes: the four axes are two, and the test is the same sums.
  if (a.axisX.y == 0 && b.axisX.y == 0 && a.axisX.x == 1 && b.axisX.x == 1)
    return !(std::abs(offset.x) > a.halfSize.x + b.halfSize.x) && !(std::abs(offset.y) > a.halfSize.y + b.halfSize.y);
  return !separatedAlong(a.axisX, offset, a, b) && !separatedAlong(a.axisY, offset, a, b) &&
         !separatedAlong(b.axisX, offset, a, b) && !separatedAlong(b.axisY, offset, a, b);
}

}  // namespace eng::physics
