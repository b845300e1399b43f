#pragma once
// Where cracks burst: a trigger box that takes each crack ("crack1" ...
// "crack11") touching it, and plays that crack's particle effects. Anything
// else touching it, a tool held by the player above all, is only logged and
// left alone: taking it would strand the player without it.
#include "engine/core/component.hpp"

namespace game {

class CollisionScript : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<CollisionScript>& t);

 protected:
  void onTriggerEnter(eng::BoxCollider& other) override;
};

}  // namespace game
