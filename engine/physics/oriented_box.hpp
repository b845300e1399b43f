#pragma once
// A Box with its rotation worked out once, so that testing it against many
// neighbours costs no trigonometry.
#include <cmath>

#include "engine/physics/box.hpp"

namespace eng::physics {

// Its local y is its local x turned a quarter, {-axisX.y, axisX.x}, so one
// axis says both.
struct OrientedBox {
  Vec2 center;
  Vec2 axisX;  // unit vector of the box's local x in world space
  Vec2 halfSize;
  // The box's half size times its axis's squared length, which rounding
  // leaves a hair off 1: the shadow's half length on each of its own axes.
  Vec2 reach;
};

struct Bounds {
  float minX, maxX, minY, maxY;
};

OrientedBox orient(const Box& box);

// A box with the given axis, as orient() makes it.
inline OrientedBox withAxis(Vec2 center, Vec2 axisX, Vec2 halfSize) {
  float lengthSquared = axisX.x * axisX.x + axisX.y * axisX.y;
  return {center, axisX, halfSize, {halfSize.x * lengthSquared, halfSize.y * lengthSquared}};
}

// Separating axis test on the four face normals; touching counts as overlap.
// Each box's y axis is its x axis turned a quarter, so the other box's axes
// cast on one box's four axes take two products between them, c and s, and
// each box's shadow on its own axes is its reach: the sums are those of the
// sixteen products written out, to the last bit, at a third of the work. All
// four axes are tried, without a branch that a processor would guess wrong
// about a third of the time.
// Inline: the tracker runs it on every pair whose bounds meet, every step.
inline bool overlaps(const OrientedBox& a, const OrientedBox& b) {
  Vec2 offset = b.center - a.center;
  Vec2 u = a.axisX, v = b.axisX;
  // Two upright boxes: the four axes are two, and the test is the same sums.
  if (u.y == 0 && v.y == 0 && u.x == 1 && v.x == 1)
    return !(std::abs(offset.x) > a.halfSize.x + b.halfSize.x) && !(std::abs(offset.y) > a.halfSize.y + b.halfSize.y);
  float c = std::abs(u.x * v.x + u.y * v.y);  // a's x on b's x, and a's y on b's y
  float s = std::abs(u.x * v.y - u.y * v.x);  // a's x on b's y, and a's y on b's x
  bool apart = std::abs(offset.x * u.x + offset.y * u.y) > a.reach.x + (b.halfSize.x * c + b.halfSize.y * s);
  apart |= std::abs(offset.y * u.x - offset.x * u.y) > a.reach.y + (b.halfSize.x * s + b.halfSize.y * c);
  apart |= std::abs(offset.x * v.x + offset.y * v.y) > (a.halfSize.x * c + a.halfSize.y * s) + b.reach.x;
  apart |= std::abs(offset.y * v.x - offset.x * v.y) > (a.halfSize.x * s + a.halfSize.y * c) + b.reach.y;
  return !apart;
}

// An axis-aligned box that surely contains `box`, padded by a hair more than
// float rounding so that a pair the exact test accepts is never culled first.
// Inline: the tracker works one out for every box that moved, every step.
inline Bounds conservativeBounds(const OrientedBox& box) {
  // Relative error of the bounds and of the exact test are both a few float
  // ulps of the coordinates involved; this covers them many times over.
  constexpr float kRelativePad = 1e-5f;
  float extentX = box.halfSize.x * std::abs(box.axisX.x) + box.halfSize.y * std::abs(box.axisX.y);
  float extentY = box.halfSize.x * std::abs(box.axisX.y) + box.halfSize.y * std::abs(box.axisX.x);
  float padX = kRelativePad * (std::abs(box.center.x) + extentX);
  float padY = kRelativePad * (std::abs(box.center.y) + extentY);
  extentX += padX;
  extentY += padY;
  return {box.center.x - extentX, box.center.x + extentX, box.center.y - extentY, box.center.y + extentY};
}

}  // namespace eng::physics
