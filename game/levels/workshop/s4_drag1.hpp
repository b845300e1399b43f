#pragma once
// The workshop's tool drag: the rubbish points the hint arrow at the basket,
// each tool shows the arrows over the dirt it cleans and the welder those
// over the cracks still open.
#include "game/interaction/drag.hpp"

namespace game {

class s4_Drag1 : public DragBase {
 public:
  static inline LastStartedDrag S4DragInstance;
  static void describe(eng::TypeBuilder<s4_Drag1>& t);

 protected:
  void rememberAsLatest() override { rememberIn(S4DragInstance); }
  std::span<const Reactions> reactions() const override;
};

}  // namespace game
