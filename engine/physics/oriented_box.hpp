#pragma once
// A Box with its rotation worked out once, so that testing it against many
// neighbours costs no trigonometry.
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

// Separating axis test on the four face normals; touching counts as overlap.
bool overlaps(const OrientedBox& a, const OrientedBox& b);

// An axis-aligned box that surely contains `box`, padded by a hair more than
// float rounding so that a pair the exact test accepts is never culled first.
Bounds conservativeBounds(const OrientedBox& box);

}  // namespace eng::physics
