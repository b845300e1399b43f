#pragma once
// Motions a scene puts on its decoration to make a screen feel alive: a
// squeeze, bobs, spins. Like the attention effects, each starts one tween
// on its own object when it starts, with end values worked out from where
// the object is then, and removing the component ends the motion.
//
// Motion belongs on things without a collider: whatever moves and takes a
// touch reads to a player (and to the autoplay bot) as the next thing to use.
#include "game/interaction/attention_effects.hpp"

namespace game {

// A slight sideways squeeze, to 0.98 of its width and back.
class ArrowEffect : public AttentionEffect {
 protected:
  void start() override;
};

// Bobbing up by 0.2 ...
class UpArrowEffect : public AttentionEffect {
 protected:
  void start() override;
};

// ... or to the left by 0.2.
class RightArrowEffect : public AttentionEffect {
 protected:
  void start() override;
};

// A steady clockwise spin at 45 degrees a second, for ever.
class LoopRotate : public AttentionEffect {
 protected:
  void start() override;
};

// A slow clockwise spin at 20 degrees a second over many turns, tipped by
// +5 degrees first; it stops by itself after some twelve minutes.
class Rotation : public AttentionEffect {
 protected:
  void start() override;
};

}  // namespace game
