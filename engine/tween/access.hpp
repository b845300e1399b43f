#pragma once
// How tweens reach the objects they animate. The tween library knows objects
// only by id; the engine supplies an Access that reads and writes them.
#include <cstdint>

#include "engine/math/math.hpp"

namespace eng::tween {

// Angles are in degrees and opacity in 0..1; both travel in component x.
enum class Property : uint8_t { Position, LocalPosition, Scale, Rotation, LocalRotation, Alpha };

class Access {
 public:
  virtual ~Access() = default;
  // Called when a tween starts, and on each step of a tween that drives only
  // some axes, for the others. Returning false means the object is gone:
  // its tweens are dropped without running their completion.
  virtual bool read(uint32_t target, Property property, Vec3& out) = 0;
  // Called on every step of a running tween; false, and nothing written,
  // when the object is gone, as for read().
  virtual bool write(uint32_t target, Property property, const Vec3& value) = 0;
};

}  // namespace eng::tween
