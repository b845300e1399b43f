#pragma once
// Easing curves for tweens, by the names level and UI data use.
#include <optional>
#include <string_view>

namespace eng::tween {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  Flash, InFlash, OutFlash, InOutFlash,
};

// A tween that names no easing decelerates into place, which reads as
// "settling" for the pieces the player drags and drops.
constexpr Ease kDefaultEase = Ease::OutQuad;

// The Flash family swings between 0 and 1 `flashes` times: an odd count
// ends on 1, an even count returns to 0, which is what a blink wants.
constexpr int kDefaultFlashes = 3;

// Eased progress for t in [0, 1] (t is clamped). Every curve gives exactly 0
// at t = 0 and exactly 1 at t = 1, except Flash with an even count, which
// ends on 0. Back and Elastic leave [0, 1] in between.
float evaluate(Ease ease, float t, int flashes = kDefaultFlashes);

// Accepts "OutQuad" and "easeOutQuad", in any letter case.
std::optional<Ease> easeFromName(std::string_view name);
std::string_view easeName(Ease ease);

}  // namespace eng::tween
