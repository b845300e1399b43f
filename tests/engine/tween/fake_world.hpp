#pragma once
// A stand-in for the scene: objects by id, one value per tweenable property,
// and a count of writes so tests can tell when a tween kept its hands off.
#include <array>
#include <cstdint>
#include <map>

#include "engine/tween/access.hpp"

namespace eng::tween::testing {

class FakeWorld : public Access {
 public:
  // New objects sit at the origin, unscaled, unturned and opaque.
  void add(uint32_t id) {
    Values& values = objects_[id].values;
    values.fill({});
    values[slot(Property::Scale)] = {1, 1, 1};
    values[slot(Property::Alpha)] = {1, 0, 0};
  }
  void remove(uint32_t id) { objects_.erase(id); }
  bool has(uint32_t id) const { return objects_.contains(id); }

  void set(uint32_t id, Property property, Vec3 value) { objects_.at(id).values[slot(property)] = value; }
  Vec3 get(uint32_t id, Property property) const { return objects_.at(id).values[slot(property)]; }
  int writes(uint32_t id) const { return objects_.at(id).writes; }

  bool read(uint32_t target, Property property, Vec3& out) override {
    auto it = objects_.find(target);
    if (it == objects_.end()) return false;
    out = it->second.values[slot(property)];
    return true;
  }

  bool write(uint32_t target, Property property, const Vec3& value) override {
    auto it = objects_.find(target);
    if (it == objects_.end()) return false;
    it->second.values[slot(property)] = value;
    ++it->second.writes;
    return true;
  }

 private:
  using Values = std::array<Vec3, 6>;
  struct Object {
    Values values;
    int writes = 0;
  };
  static size_t slot(Property property) { return static_cast<size_t>(property); }

  std::map<uint32_t, Object> objects_;
};

}  // namespace eng::tween::testing
