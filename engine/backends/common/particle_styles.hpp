#pragma once
// How each particle style looks at a moment of its play: a pure function of
// the effect's settings, its play count (the seed, so a replay looks alike
// and the next play differs) and the seconds since it was played.
//   burst    a ring of stars and confetti bursting out and fading (hits)
//   sparkle  twinkling stars rising over the spot (a task completed)
//   spray    a steady cone of droplets, downwards (showers, spray cans)
//   sparks   hot streaks thrown up and falling (welding)
//   smoke    soft puffs rising and spreading
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/math.hpp"

namespace eng {

enum class ParticleShape { Dot, Star, Confetti, Drop, Streak, Puff };

struct Particle {
  ParticleShape shape = ParticleShape::Dot;
  Vec2 offset;        // world units from the effect, in the effect's own space
  float size = 0.1f;  // world units across (the short side of drops and streaks)
  float stretch = 1;  // length over width, along `angle`
  float angle = 0;    // degrees, counter-clockwise
  float alpha = 1;
  float glow = 0;  // opacity of a soft halo behind it, relative to its own
  Color tint;      // multiplied with the effect's colour
};

struct EffectMoment {
  std::string_view style;
  int count = 24;
  float duration = 1;
  float lifetime = 0.8f;
  float radius = 1;
  bool loop = false;
  uint32_t playCount = 1;
  double elapsed = 0;
};

// Replaces `out` with the particles alive at that moment.
void particlesAt(const EffectMoment& moment, std::vector<Particle>& out);

}  // namespace eng
