/*
 * Supplies the easing curves that evaluate() does not work out inline, and turns eases into names
 * and back. Each family is written once, mostly as an In curve, and evaluateInside() pairs it with
 * a Shape from which shaped() derives the Out and InOut forms. The curves need not hit 0 and 1
 * exactly, since evaluate() answers the endpoints itself. A new ease needs an enumerator, a name
 * at the same position in kNames and a case in the switch.
 */
#include "engine/tween/ease.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace eng::tween {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
// Penner's elastic defaults: amplitude 1, a period of 0.3 of the tween (0.45
// for InOut), the wave phase-shifted by a quarter period.
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = 0.45f;

using detail::Curve;
using detail::quadIn;
using detail::Shape;
using detail::shaped;

float linearIn(float t) { return t; }
float sineIn(float t) { return 1 - std::cos(t * kPi / 2); }
float cubicIn(float t) { return t * t * t; }
float quartIn(float t) { return t * t * t * t; }
float quintIn(float t) { return t * t * t * t * t; }
// The power alone would give 2^-10, about 0.001, at t = 0.
float expoIn(float t) { return t == 0 ? 0 : std::exp2(10 * t - 10); }
float circIn(float t) { return 1 - std::sqrt(1 - t * t); }

float elasticIn(float t, float period) {
  const float u = t - 1;
  // The power swells from about 0.001 to 1 while the sine swings around zero, ending on 1 at u =
  // 0. With a period of 0.3, t = 0.85 gives about -0.35.
  return -std::exp2(10 * u) * std::sin((u - period / 4) * 2 * kPi / period);
}
// Curve takes a single float, so this overload is the one chosen when evaluateInside() passes
// elasticIn by name.
float elasticIn(float t) { return elasticIn(t, kElasticPeriod); }
float elasticInOutHalf(float t) { return elasticIn(t, kElasticInOutPeriod); }

// Negative while t is below overshoot / (overshoot + 1), about 0.63 for InBack, then climbs to 1.
float backIn(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }
float backIn(float t) { return backIn(t, kBackOvershoot); }
float backInOutHalf(float t) { return backIn(t, kBackInOutOvershoot); }

// Bounce is naturally written as the landing (Out): four parabolic hops.
float bounceOut(float t) {
  // This is kSpan squared, so the first parabola reaches 1 exactly at t = 1 / kSpan. Each later
  // hop is centred on its lowest point and raised so that it meets its neighbours at 1: the second
  // spans 0.5 / kSpan either side, adding 0.25 to its 0.75.
  constexpr float kScale = 7.5625f;
  constexpr float kSpan = 2.75f;
  if (t < 1 / kSpan) return kScale * t * t;
  if (t < 2 / kSpan) {
    t -= 1.5f / kSpan;
    return kScale * t * t + 0.75f;
  }
  if (t < 2.5f / kSpan) {
    t -= 2.25f / kSpan;
    return kScale * t * t + 0.9375f;
  }
  t -= 2.625f / kSpan;
  return kScale * t * t + 0.984375f;
}
float bounceIn(float t) { return 1 - bounceOut(1 - t); }

// A flash is one leg from 0 to 1 or back; legs alternate direction, and each
// leg is eased by the variant's shape (plain Flash legs are linear).
float flash(float t, int flashes, Curve leg, Shape shape) {
  // A count of zero or less is treated as one leg.
  const int legs = std::max(flashes, 1);
  const float along = t * static_cast<float>(legs);
  // Rounding can bring a t just under 1 up to a full `legs`, which would start a leg too many.
  // With 3 flashes, t = 0.4 lies 0.2 into leg 1, which runs downwards, so a linear flash gives
  // 0.8.
  const int index = std::min(static_cast<int>(along), legs - 1);
  const float eased = shaped(leg, shape, along - static_cast<float>(index));
  return index % 2 == 0 ? eased : 1 - eased;
}

// A name's index is its enum value in both directions, so the order must follow Ease. The
// assertion below checks only the count: two swapped names would still compile.
constexpr std::array kNames = {
    "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce", "Flash",        "InFlash",   "OutFlash",   "InOutFlash",
};
static_assert(kNames.size() == static_cast<size_t>(Ease::InOutFlash) + 1,
              "every ease needs a name, in declaration order");

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  // Sizes are compared first because std::equal reads as many characters of b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // std::tolower is undefined for negative values, which a plain char may hold, hence the
           // casts.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

// Covers the eases evaluate() handles inline too, so the switch has no default and a compiler can
// warn of an enumerator left out.
float detail::evaluateInside(Ease ease, float t, int flashes) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return shaped(sineIn, Shape::In, t);
    case Ease::OutSine: return shaped(sineIn, Shape::Out, t);
    case Ease::InOutSine: return shaped(sineIn, Shape::InOut, t);
    case Ease::InQuad: return shaped(quadIn, Shape::In, t);
    case Ease::OutQuad: return shaped(quadIn, Shape::Out, t);
    case Ease::InOutQuad: return shaped(quadIn, Shape::InOut, t);
    case Ease::InCubic: return shaped(cubicIn, Shape::In, t);
    case Ease::OutCubic: return shaped(cubicIn, Shape::Out, t);
    case Ease::InOutCubic: return shaped(cubicIn, Shape::InOut, t);
    case Ease::InQuart: return shaped(quartIn, Shape::In, t);
    case Ease::OutQuart: return shaped(quartIn, Shape::Out, t);
    case Ease::InOutQuart: return shaped(quartIn, Shape::InOut, t);
    case Ease::InQuint: return shaped(quintIn, Shape::In, t);
    case Ease::OutQuint: return shaped(quintIn, Shape::Out, t);
    case Ease::InOutQuint: return shaped(quintIn, Shape::InOut, t);
    case Ease::InExpo: return shaped(expoIn, Shape::In, t);
    case Ease::OutExpo: return shaped(expoIn, Shape::Out, t);
    case Ease::InOutExpo: return shaped(expoIn, Shape::InOut, t);
    case Ease::InCirc: return shaped(circIn, Shape::In, t);
    case Ease::OutCirc: return shaped(circIn, Shape::Out, t);
    case Ease::InOutCirc: return shaped(circIn, Shape::InOut, t);
    case Ease::InElastic: return shaped(elasticIn, Shape::In, t);
    case Ease::OutElastic: return shaped(elasticIn, Shape::Out, t);
    case Ease::InOutElastic: return shaped(elasticInOutHalf, Shape::InOut, t);
    case Ease::InBack: return shaped(backIn, Shape::In, t);
    case Ease::OutBack: return shaped(backIn, Shape::Out, t);
    case Ease::InOutBack: return shaped(backInOutHalf, Shape::InOut, t);
    case Ease::InBounce: return shaped(bounceIn, Shape::In, t);
    case Ease::OutBounce: return shaped(bounceIn, Shape::Out, t);
    case Ease::InOutBounce: return shaped(bounceIn, Shape::InOut, t);
    case Ease::Flash: return flash(t, flashes, linearIn, Shape::In);
    case Ease::InFlash: return flash(t, flashes, quadIn, Shape::In);
    case Ease::OutFlash: return flash(t, flashes, quadIn, Shape::Out);
    case Ease::InOutFlash: return flash(t, flashes, quadIn, Shape::InOut);
  }
  // Reached only by a value outside the enum, which then moves linearly.
  return t;
}

std::optional<Ease> easeFromName(std::string_view name) {
  constexpr std::string_view kPrefix = "ease";
  // The prefix goes only when something follows it: "easeOutQuad" becomes "OutQuad", while a bare
  // "ease" stays whole and matches no name.
  if (name.size() > kPrefix.size() && equalIgnoringCase(name.substr(0, kPrefix.size()), kPrefix))
    name.remove_prefix(kPrefix.size());
  for (size_t i = 0; i < kNames.size(); ++i)
    if (equalIgnoringCase(name, kNames[i])) return static_cast<Ease>(i);
  return std::nullopt;
}

// Does no range check, so `ease` must be one of the enumerators.
std::string_view easeName(Ease ease) { return kNames[static_cast<size_t>(ease)]; }

}  // namespace eng::tween
