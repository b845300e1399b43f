#pragma once
// A knob the player turns with a finger: pressed anywhere on it, it turns
// with the finger about its centre, the grip point staying under the finger.
#include "engine/core/component.hpp"

namespace game {

class RotateAxix : public eng::Component {
 public:
  float baseAngle = 0;  // degrees: the finger's angle at the press, less the knob's own

 protected:
  void onPointerDown() override;
  void onPointerDrag() override;

 private:
  float fingerAngle() const;  // degrees, of the finger seen from the knob's centre
};

}  // namespace game
