/*
 * Holds evaluate(), easeName() and easeFromName() to references kept here. closedForms() pairs
 * each curve from Linear to InOutBounce with a formula in double, and two tests compare them at
 * different sample points. The flash curves depend on a count as well as on time, so they have a
 * table of their own. allEases() walks the whole enum for rules that hold for every curve, and the
 * name tests check the lookup in both directions.
 */
#include "engine/tween/ease.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace eng::tween {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The textbook closed forms, written out per curve on purpose: the library
// derives Out and InOut from In, so this catches a wrong derivation.
double bounceOut(double t) {
  // Since n is d squared, the first parabola reaches exactly 1 at t = 1/d. The later pieces meet
  // at 1 too: at t = 2/d the second gives 0.25 + 0.75 and the third 0.0625 + 0.9375.
  const double n = 7.5625, d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return n * (t - 1.5 / d) * (t - 1.5 / d) + 0.75;
  if (t < 2.5 / d) return n * (t - 2.25 / d) * (t - 2.25 / d) + 0.9375;
  return n * (t - 2.625 / d) * (t - 2.625 / d) + 0.984375;
}

struct ClosedForm {
  Ease ease;
  std::function<double(double)> f;
};

std::vector<ClosedForm> closedForms() {
  // The lambdas copy these constants because they are called after this function has returned,
  // when a captured reference would dangle.
  const double c1 = 1.70158, c2 = c1 * 1.525, c3 = c1 + 1;
  const double c4 = 2 * kPi / 3, c5 = 2 * kPi / 4.5;
  using std::pow;
  return {
      {Ease::Linear, [](double t) { return t; }},
      {Ease::InSine, [](double t) { return 1 - std::cos(t * kPi / 2); }},
      {Ease::OutSine, [](double t) { return std::sin(t * kPi / 2); }},
      {Ease::InOutSine, [](double t) { return -(std::cos(kPi * t) - 1) / 2; }},
      {Ease::InQuad, [](double t) { return t * t; }},
      {Ease::OutQuad, [](double t) { return 1 - (1 - t) * (1 - t); }},
      {Ease::InOutQuad, [](double t) { return t < 0.5 ? 2 * t * t : 1 - pow(-2 * t + 2, 2) / 2; }},
      {Ease::InCubic, [](double t) { return t * t * t; }},
      {Ease::OutCubic, [](double t) { return 1 - pow(1 - t, 3); }},
      {Ease::InOutCubic, [](double t) { return t < 0.5 ? 4 * t * t * t : 1 - pow(-2 * t + 2, 3) / 2; }},
      {Ease::InQuart, [](double t) { return pow(t, 4); }},
      {Ease::OutQuart, [](double t) { return 1 - pow(1 - t, 4); }},
      {Ease::InOutQuart, [](double t) { return t < 0.5 ? 8 * pow(t, 4) : 1 - pow(-2 * t + 2, 4) / 2; }},
      {Ease::InQuint, [](double t) { return pow(t, 5); }},
      {Ease::OutQuint, [](double t) { return 1 - pow(1 - t, 5); }},
      {Ease::InOutQuint, [](double t) { return t < 0.5 ? 16 * pow(t, 5) : 1 - pow(-2 * t + 2, 5) / 2; }},
      {Ease::InExpo, [](double t) { return t == 0 ? 0 : pow(2, 10 * t - 10); }},
      {Ease::OutExpo, [](double t) { return t == 1 ? 1 : 1 - pow(2, -10 * t); }},
      {Ease::InOutExpo,
       [](double t) {
         // The ends need their own case: at t = 0 the formula leaves 2^-10 / 2, about 0.0005,
         // which is far outside the tests' 1e-5.
         if (t == 0 || t == 1) return t;
         return t < 0.5 ? pow(2, 20 * t - 10) / 2 : (2 - pow(2, -20 * t + 10)) / 2;
       }},
      {Ease::InCirc, [](double t) { return 1 - std::sqrt(1 - t * t); }},
      {Ease::OutCirc, [](double t) { return std::sqrt(1 - (t - 1) * (t - 1)); }},
      {Ease::InOutCirc,
       [](double t) {
         return t < 0.5 ? (1 - std::sqrt(1 - pow(2 * t, 2))) / 2 : (std::sqrt(1 - pow(-2 * t + 2, 2)) + 1) / 2;
       }},
      {Ease::InElastic,
       [c4](double t) {
         if (t == 0 || t == 1) return t;
         return -pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * c4);
       }},
      {Ease::OutElastic,
       [c4](double t) {
         // At t = 1 the sine is still 0.5, so the formula alone would give about 1.0005.
         if (t == 0 || t == 1) return t;
         return pow(2, -10 * t) * std::sin((t * 10 - 0.75) * c4) + 1;
       }},
      {Ease::InOutElastic,
       [c5](double t) {
         if (t == 0 || t == 1) return t;
         return t < 0.5 ? -(pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * c5)) / 2
                        : pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * c5) / 2 + 1;
       }},
      {Ease::InBack, [=](double t) { return c3 * t * t * t - c1 * t * t; }},
      {Ease::OutBack, [=](double t) { return 1 + c3 * pow(t - 1, 3) + c1 * pow(t - 1, 2); }},
      {Ease::InOutBack,
       [=](double t) {
         return t < 0.5 ? pow(2 * t, 2) * ((c2 + 1) * 2 * t - c2) / 2
                        : (pow(2 * t - 2, 2) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
       }},
      {Ease::InBounce, [](double t) { return 1 - bounceOut(1 - t); }},
      {Ease::OutBounce, bounceOut},
      {Ease::InOutBounce,
       [](double t) { return t < 0.5 ? (1 - bounceOut(1 - 2 * t)) / 2 : (1 + bounceOut(2 * t - 1)) / 2; }},
  };
}

TEST(Ease, MatchesClosedFormsAtSamplePoints) {
  for (const ClosedForm& form : closedForms()) {
    for (float t : {0.f, 0.25f, 0.5f, 0.75f, 1.f}) {
      EXPECT_NEAR(evaluate(form.ease, t), form.f(t), 1e-5) << easeName(form.ease) << " at t=" << t;
    }
  }
}

TEST(Ease, OffSampleValuesMatchClosedFormsToo) {
  // Sample points like 0.5 sit on branch boundaries; in-between values catch
  // a curve that is right only there.
  for (const ClosedForm& form : closedForms()) {
    // 0.45 and 0.55 fall on either side of the InOut switch. For OutBounce the five values reach
    // the first three parabolas, 0.9 lying just short of the third one's end at 2.5 / 2.75, about
    // 0.909.
    for (float t : {0.1f, 0.3f, 0.45f, 0.55f, 0.9f})
      EXPECT_NEAR(evaluate(form.ease, t), form.f(t), 1e-5) << easeName(form.ease) << " at t=" << t;
  }
}

std::vector<Ease> allEases() {
  std::vector<Ease> eases;
  // Relies on the enum running without gaps from 0 to InOutFlash; a curve declared after that one
  // would be left out of every test that uses this list.
  for (int i = 0; i <= static_cast<int>(Ease::InOutFlash); ++i) eases.push_back(static_cast<Ease>(i));
  return eases;
}

// Equality is exact here, with no tolerance. No flash count is passed, so the default must be odd:
// an even one brings a flash curve back to 0 at the end.
TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
  for (Ease ease : allEases()) {
    EXPECT_EQ(evaluate(ease, 0), 0.f) << easeName(ease);
    EXPECT_EQ(evaluate(ease, 1), 1.f) << easeName(ease);
  }
}

TEST(Ease, ClampsOutsideTheUnitInterval) {
  for (Ease ease : allEases()) {
    // Unclamped, a plain square would give 0.25 at -0.5 and 2.25 at 1.5.
    EXPECT_EQ(evaluate(ease, -0.5f), 0.f) << easeName(ease);
    EXPECT_EQ(evaluate(ease, 1.5f), 1.f) << easeName(ease);
  }
}

TEST(Ease, FlashSwingsOneLegPerFlash) {
  // Legs alternate 0->1 and 1->0; In/Out/InOut ease each leg quadratically.
  struct Case {
    Ease ease;
    int flashes;
    // Progress through the whole tween, not through one leg.
    float t;
    float expected;
  };
  // The place is t times flashes. InFlash with 3 at t = 0.5 gives 1.5, halfway down the second
  // leg, so 1 - 0.5 * 0.5 = 0.75. InOutFlash at 1/12 is a quarter into the first leg: 2 * 0.25 *
  // 0.25 = 0.125.
  const Case cases[] = {
      {Ease::Flash, 3, 1.f / 6, 0.5f},  {Ease::Flash, 3, 1.f / 3, 1.f},
      {Ease::Flash, 3, 0.5f, 0.5f},     {Ease::Flash, 3, 2.f / 3, 0.f},
      {Ease::Flash, 2, 0.5f, 1.f},      {Ease::Flash, 2, 1.f, 0.f},
      {Ease::Flash, 4, 0.25f, 1.f},     {Ease::Flash, 4, 1.f, 0.f},
      {Ease::Flash, 1, 0.3f, 0.3f},     {Ease::InFlash, 3, 1.f / 6, 0.25f},
      {Ease::InFlash, 3, 0.5f, 0.75f},  {Ease::OutFlash, 3, 1.f / 6, 0.75f},
      {Ease::OutFlash, 3, 0.5f, 0.25f}, {Ease::InOutFlash, 3, 1.f / 12, 0.125f},
      {Ease::InOutFlash, 2, 1.f, 0.f},  {Ease::InOutFlash, 3, 1.f, 1.f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(evaluate(c.ease, c.t, c.flashes), c.expected, 1e-5)
        << easeName(c.ease) << " x" << c.flashes << " at t=" << c.t;
}

TEST(EaseNames, EveryEaseRoundTripsThroughItsName) {
  for (Ease ease : allEases()) {
    const std::string name(easeName(ease));
    // The lookup returns an optional, and an empty one never equals an ease, so an unknown name
    // fails here without being dereferenced.
    EXPECT_EQ(easeFromName(name), ease) << name;
    EXPECT_EQ(easeFromName("ease" + name), ease) << name;
  }
}

// Case is ignored in the prefix as well as in the name.
TEST(EaseNames, AcceptsTheSpellingsFoundInData) {
  const std::pair<const char*, Ease> spellings[] = {
      {"OutQuad", Ease::OutQuad},
      {"easeOutQuad", Ease::OutQuad},
      {"InOutElastic", Ease::InOutElastic},
      {"easeInOutElastic", Ease::InOutElastic},
      {"Linear", Ease::Linear},
      {"linear", Ease::Linear},
      {"EASEOUTBOUNCE", Ease::OutBounce},
      {"Flash", Ease::Flash},
  };
  for (const auto& [name, ease] : spellings) EXPECT_EQ(easeFromName(name), ease) << name;
}

// Near misses: nothing left after the prefix, half a name, a letter too many, a space inside, the
// prefix twice. Each must give nullopt, not a default curve.
TEST(EaseNames, RejectsUnknownNames) {
  for (const char* name : {"", "ease", "Quad", "OutQuadd", "easeease", "Out Quad", "InOut"})
    EXPECT_EQ(easeFromName(name), std::nullopt) << '"' << name << '"';
}

}  // namespace
}  // namespace eng::tween
