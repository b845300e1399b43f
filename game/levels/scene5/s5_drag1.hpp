#pragma once
// The fifth level's tool drag: a held tool points the hint arrow at the sink,
// and the shiner sparkles while it is held.
#include "game/interaction/drag.hpp"

namespace game {

class s5_Drag1 : public DragBase {
 public:
  static inline LastStartedDrag S5DragInstance;
  static void describe(eng::TypeBuilder<s5_Drag1>& t);

 protected:
  void rememberAsLatest() override { rememberIn(S5DragInstance); }
  std::span<const Reactions> reactions() const override;
};

}  // namespace game
