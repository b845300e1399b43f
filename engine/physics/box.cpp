/*
 * Adapts plain boxes to the oriented overlap test.
 */
#include "engine/physics/box.hpp"

#include "engine/physics/oriented_box.hpp"

namespace eng::physics {

// Both rotations are worked out afresh on each call.
bool overlaps(const Box& a, const Box& b) { return overlaps(orient(a), orient(b)); }

}  // namespace eng::physics
