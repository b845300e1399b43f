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

// Separating axis test on the four face normals; touching counts as overlap.
bool overlaps(const OrientedBox& a, const OrientedBox& b);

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
