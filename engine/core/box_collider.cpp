/*
 * Turns a box's local size and offset into a world-space box, cached with the pose version, size
 * and offset it came from. Both getters and the point test go through that cache, so size and
 * offset can be written directly.
 */
#include "engine/core/box_collider.hpp"

#include <cmath>

#include "engine/core/object.hpp"

namespace eng {

void BoxCollider::describe(TypeBuilder<BoxCollider>& t) {
  t.field("size", &BoxCollider::size).field("offset", &BoxCollider::offset).field("isTrigger", &BoxCollider::isTrigger);
}

bool BoxCollider::boxIsCurrent() const {
  return boxPose_ == object().poseVersion() && boxSize_ == size && boxOffset_ == offset;
}

// Keeps what it was worked out from, and returns it for the caller to keep.
physics::Box BoxCollider::workOutBox() const {
  const Object& o = object();
  Vec3 centre = o.toWorld({offset.x, offset.y, 0});
  Vec3 s = o.lossyScale();
  boxPose_ = o.poseVersion();
  boxSize_ = size;
  boxOffset_ = offset;
  // The absolute value keeps half sizes positive on a mirrored object: size.x 2 at scale -3 gives
  // 3.
  return physics::Box{id(),
                      {centre.x, centre.y},
                      {std::abs(size.x * s.x) * 0.5f, std::abs(size.y * s.y) * 0.5f},
                      o.rotation(),
                      o.worldAxisX()};
}

const physics::Box& BoxCollider::worldBox() const {
  if (!boxIsCurrent()) box_ = workOutBox();
  return box_;
}

void BoxCollider::copyWorldBox(physics::Box& out) const {
  if (boxIsCurrent()) {
    out = box_;
    return;
  }
  physics::Box box = workOutBox();
  box_ = box;
  out = box;
}

bool BoxCollider::contains(Vec2 p) const {
  const physics::Box& b = worldBox();
  // Turning the point back by the box's angle leaves a plain comparison per axis; edges count as
  // inside.
  Vec2 local = rotate(p - b.center, -b.angleDegrees);
  return std::abs(local.x) <= b.halfSize.x && std::abs(local.y) <= b.halfSize.y;
}

}  // namespace eng
