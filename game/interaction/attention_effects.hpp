#pragma once
// Small endless motions that tell the player what to use next. Each starts
// one tween on its own object when it starts, with end values worked out from
// where the object is at that moment; removing the component ends the motion
// and leaves the object as it was at that instant.
#include "engine/core/component.hpp"
#include "engine/tween/tweener.hpp"

namespace game {

class AttentionEffect : public eng::Component {
 public:
  // Its motion plays: started, and neither paused nor stopped.
  bool moving() const;
  // Holds the motion where it is, or lets it go on.
  void hold(bool still);

 protected:
  void onDestroy() override;
  void keep(eng::tween::TweenId id) { tween_ = id; }
  // Bobs from where the object is to (x + dx, y + dy, 0) and back, 0.5 s each way.
  void bob(float dx, float dy);

 private:
  eng::tween::TweenId tween_ = eng::tween::kNoTween;
};

// A wobble between +5 and -10 degrees, or with `mine` a horizontal pulse.
class ButtonEffect : public AttentionEffect {
 public:
  bool mine = false;
  static void describe(eng::TypeBuilder<ButtonEffect>& t);

 protected:
  void start() override;
};

// A thing taken in hand keeps still until it is let go: nothing wobbles
// while it is held. Every attention effect on it is held or let go.
void holdWhileHeld(eng::Object& thing, bool held);

// A tool or an item whose job is done loses its wobble (its ButtonEffect) and
// every motion it has: holdStill pauses them, leaving it as it is (an item
// landing, a bottle about to pour); stopWobble stops them and turns it back
// upright, to leave.
void holdStill(eng::Object& thing);
void stopWobble(eng::Object& tool);

// The same as ButtonEffect, for objects set up that way in a scene.
class scaleEffect : public ButtonEffect {
 public:
  static void describe(eng::TypeBuilder<scaleEffect>& t);
};

// A springy pulse of x and y.
class ScaleBtnEffect : public AttentionEffect {
 protected:
  void start() override;
};

// The hint arrow bobbing down ...
class DownArrowEffect : public AttentionEffect {
 protected:
  void start() override;
};

// ... or to the right.
class LeftArrowEffect : public AttentionEffect {
 protected:
  void start() override;
};

}  // namespace game
