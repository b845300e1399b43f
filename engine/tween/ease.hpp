#pragma once
// Easing curves for tweens, by the names level and UI data use.
#include <cstdint>
#include <optional>
#include <string_view>

namespace eng::tween {

enum class Ease : uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  Flash,
  InFlash,
  OutFlash,
  InOutFlash,
};

// A tween that names no easing decelerates into place, which reads as
// "settling" for the pieces the player drags and drops.
constexpr Ease kDefaultEase = Ease::OutQuad;

// The Flash family swings between 0 and 1 `flashes` times: an odd count
// ends on 1, an even count returns to 0, which is what a blink wants.
constexpr int kDefaultFlashes = 3;

namespace detail {

// Every family is defined by its In curve; Out is the In curve played
// backwards and upside down, InOut is In for the first half and Out for the
// second, each squeezed into half the time.
enum class Shape { In, Out, InOut };
using Curve = float (*)(float);

inline float shaped(Curve in, Shape shape, float t) {
  switch (shape) {
    case Shape::In: return in(t);
    case Shape::Out: return 1 - in(1 - t);
    case Shape::InOut: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
  return t;
}

inline float quadIn(float t) { return t * t; }

inline bool isFlash(Ease ease) {
  return ease == Ease::Flash || ease == Ease::InFlash || ease == Ease::OutFlash || ease == Ease::InOutFlash;
}

// The curves not worked out inline, for 0 < t < 1.
float evaluateInside(Ease ease, float t, int flashes);

}  // namespace detail

// Eased progress for t in [0, 1] (t is clamped). Every curve gives exactly 0
// at t = 0 and exactly 1 at t = 1, except Flash with an even count, which
// ends on 0. Back and Elastic leave [0, 1] in between. The eases most tweens
// use are worked out inline, as this runs for every tween on every step.
inline float evaluate(Ease ease, float t, int flashes = kDefaultFlashes) {
  using detail::quadIn;
  using detail::Shape;
  using detail::shaped;
  // Exact endpoints, so a finished tween sits precisely on its end value.
  if (!(t > 0)) return 0;
  if (t >= 1) return detail::isFlash(ease) && flashes % 2 == 0 ? 0 : 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return shaped(quadIn, Shape::In, t);
    case Ease::OutQuad: return shaped(quadIn, Shape::Out, t);
    case Ease::InOutQuad: return shaped(quadIn, Shape::InOut, t);
    default: return detail::evaluateInside(ease, t, flashes);
  }
}

// Accepts "OutQuad" and "easeOutQuad", in any letter case.
std::optional<Ease> easeFromName(std::string_view name);
std::string_view easeName(Ease ease);

}  // namespace eng::tween
