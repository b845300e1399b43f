#pragma once
// Runs the fixed physics steps that are due and tells both objects of each
// touching pair: contact began, or contact persists.
#include <vector>

#include "engine/physics/contact_tracker.hpp"

namespace eng {

class World;
class BoxCollider;

class Triggers {
 public:
  explicit Triggers(World& world) : world_(world) {}
  // Runs as many 0.02 s steps as `gameSeconds` (plus what was left over) holds.
  void advance(double gameSeconds);
  void step();

 private:
  void notify(BoxCollider* self, BoxCollider* other, bool began);

  World& world_;
  physics::ContactTracker tracker_;
  std::vector<physics::Box> boxes_;
  std::vector<BoxCollider*> boxColliders_;  // whose each box is
  double carried_ = 0;
};

}  // namespace eng
