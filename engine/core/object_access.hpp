#pragma once
// Lets the tween library read and write the objects it animates, by id.
#include "engine/tween/access.hpp"

namespace eng {

class World;

class ObjectAccess : public tween::Access {
 public:
  explicit ObjectAccess(World& world) : world_(world) {}
  bool read(uint32_t target, tween::Property property, Vec3& out) override;
  bool write(uint32_t target, tween::Property property, const Vec3& value) override;

 private:
  World& world_;
};

}  // namespace eng
