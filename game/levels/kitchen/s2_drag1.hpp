#pragma once
// The kitchen's tool drag: the room tools' arrows, and the stove, sink and
// plate tools' hint arrows and shower water.
#include "game/levels/frame/room_steps.hpp"

namespace game {

class s2_Drag1 : public RoomToolDrag {
 public:
  static inline LastStartedDrag S2DragInstance;
  static void describe(eng::TypeBuilder<s2_Drag1>& t);

 protected:
  void rememberAsLatest() override { rememberIn(S2DragInstance); }
  std::span<const Reactions> reactions() const override;
};

}  // namespace game
