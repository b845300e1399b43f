#include "engine/physics/oriented_box.hpp"

#include <cmath>

namespace eng::physics {

// The local y is the local x turned a quarter: {-sin, cos}, what rotate()
// gives for {0, 1} but for the sign of a zero, which no test here reads.
OrientedBox orient(const Box& box) {
  bool given = box.axisX.x != 0 || box.axisX.y != 0;
  return withAxis(box.center, given ? box.axisX : rotate({1, 0}, box.angleDegrees), box.halfSize);
}

}  // namespace eng::physics
