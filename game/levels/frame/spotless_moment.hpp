#pragma once
// The "spotless" moment of a finished level: a band of light sweeps across
// the room, the room twinkles and a chime rings, while the Next button grows
// in. It sits on the shared frame's glint band, which sweeps the whole
// screen, past the play view's sides; the sparkles (which stay over the
// room as the band goes by) and the chime are found by name.
#include "engine/core/component.hpp"

namespace game {

class SpotlessMoment : public eng::Component {
 public:
  float from = -10, to = 10;  // the band's local x at the start and the end of its sweep
  float seconds = 1.1f;
  float brightest = 0.85f;  // the band's opacity in the middle of the sweep

  void Play();
  bool played() const { return plays_ > 0; }
  int plays() const { return plays_; }

  static void describe(eng::TypeBuilder<SpotlessMoment>& t);

 private:
  int plays_ = 0;
};

}  // namespace game
