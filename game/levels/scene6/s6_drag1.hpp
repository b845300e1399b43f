#pragma once
// The sixth level's tool drag: a held tool points the hint arrow at the car;
// the shower runs its water and the shiner sparkles while they are held.
#include "game/interaction/drag.hpp"

namespace game {

class s6_Drag1 : public DragBase {
 public:
  static inline LastStartedDrag S6DragInstance;
  static void describe(eng::TypeBuilder<s6_Drag1>& t);

 protected:
  void rememberAsLatest() override { rememberIn(S6DragInstance); }
  std::span<const Reactions> reactions() const override;
};

}  // namespace game
