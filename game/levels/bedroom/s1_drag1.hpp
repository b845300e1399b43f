#pragma once
// The bedroom's tool drag: the room tools' mechanics and arrows, nothing more.
#include "game/levels/frame/room_steps.hpp"

namespace game {

class s1_Drag1 : public RoomToolDrag {
 public:
  static void describe(eng::TypeBuilder<s1_Drag1>& t) {
    describeDrag(t);
    describeReactions(t, roomToolTables());
  }
};

}  // namespace game
