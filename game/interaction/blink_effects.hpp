#pragma once
// Lights that blink: a sprite shown and hidden by a timed sequence that
// starts again by itself and ends only with the component.
#include "engine/core/component.hpp"
#include "engine/core/sequence.hpp"

namespace game {

// On and off for 0.2 s each, steadily.
class ReadyEffect : public eng::Component {
 protected:
  void start() override;

 private:
  eng::Sequence blink();
};

// Off, then on, each for a random time under a second: a twinkle. A phase
// may come out shorter than a frame; the star then flashes for that one frame.
class BlinkEffect : public eng::Component {
 public:
  float time = 0;  // the length of the current phase, seconds

 protected:
  void start() override;

 private:
  eng::Sequence twinkle();
};

}  // namespace game
