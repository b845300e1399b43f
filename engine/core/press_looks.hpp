#pragma once
// How a button answers a finger the moment it lands: its pictures, its own
// and its children's, are drawn a shade darker and dipped a little by every
// drawing backend, while no transform changes, so nothing a level tweens on
// the button is disturbed. The look lasts while the finger is down and a
// moment after it lifts; a button that its own tap switched off keeps it
// longer, for as long as a level takes to answer a tap (a tool called in a
// second later), or until it is switched on again: a tap taken reads as
// taken while nothing else has moved yet.
#include <cstdint>
#include <limits>
#include <vector>

namespace eng {

class Object;

class PressLooks {
 public:
  static constexpr float kShade = 0.72f;          // of each colour channel
  static constexpr float kDip = 0.08f;            // world units, downwards
  static constexpr double kLingerSeconds = 0.15;  // real time after the finger lifts
  static constexpr double kTakenSeconds = 1.2;    // after a tap that switched its button off
  static constexpr double kForever = std::numeric_limits<double>::infinity();

  // `button` shows pressed until real time `until` (kForever: until stop()).
  void show(const Object& button, double until, double now);
  void stop(const Object& button);
  // Every look goes, as a scene does; the list keeps its room.
  void clear() { looks_.clear(); }
  // Whether `o`'s pictures show pressed at real time `now`: it or an
  // ancestor is a button that shows pressed.
  bool shows(const Object& o, double now) const;
  // Whether any does: most frames, none, and a drawing backend asks no more.
  bool any(double now) const;

 private:
  struct Look {
    uint32_t object;  // by id: ids are never given twice, so a look outlives its button harmlessly
    double until;
  };
  std::vector<Look> looks_;
};

}  // namespace eng
