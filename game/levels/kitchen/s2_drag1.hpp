#pragma once
// The kitchen's tool drag. Its room tools share the bedroom's tool and spot
// arrows; the stove, sink and plate tools add their reactions with those steps.
#include "game/levels/frame/room_steps.hpp"

namespace game {

class s2_Drag1 : public RoomToolDrag {
 public:
  static inline LastStartedDrag S2DragInstance;
  static void describe(eng::TypeBuilder<s2_Drag1>& t) { describeDrag(t); }

 protected:
  void rememberAsLatest() override { rememberIn(S2DragInstance); }
};

}  // namespace game
