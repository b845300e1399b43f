#pragma once
// This level's tool drag: the shared mechanics, remembered as the latest
// of its kind for the contact rules. Its own reactions come with the
// level's steps.
#include "game/interaction/drag.hpp"

namespace game {

class s4_Drag1 : public DragBase {
 public:
  static inline LastStartedDrag S4DragInstance;
  static void describe(eng::TypeBuilder<s4_Drag1>& t) { describeDrag(t); }

 protected:
  void rememberAsLatest() override { rememberIn(S4DragInstance); }
};

}  // namespace game
