#pragma once
// Keeps an object in one corner of the screen. Where the screen shows more
// than the play view (a wide phone, a wide window), the object moves out by
// as much as the screen's edge lies past the play view's, staying clear of
// notches and rounded corners; it and its children are then drawn, and
// pressed, beyond the play view. Without a window it stays where its scene
// put it, so headless play is the same on every screen.
#include "engine/core/component.hpp"
#include "engine/math/math.hpp"

namespace eng {

class CornerPin : public Component {
 public:
  bool right = true;  // else the left side
  bool top = true;    // else the bottom

  static void describe(TypeBuilder<CornerPin>& t);

 protected:
  void onEnable() override;
  void start() override;  // children added after it came on are drawn beyond the play view too
  void update() override { follow(); }

 private:
  void follow();
  Vec2 moved_{};  // how far it has been moved from where the scene put it
};

}  // namespace eng
